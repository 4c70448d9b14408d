// Fixtures of the window tests: a private configuration directory, a table window with a
// fixed clock, answers for the modal boxes it opens, and pixel helpers for the canvas.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tform1.h"

namespace flopwright::testing {

// Answers the modal windows the code under test opens, one action per window, in order.
// It watches from a timer that is running before any blocking call; a window nobody
// expected is rejected (so no test hangs) and recorded.
class ModalAnswers : public QObject {
 public:
  struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
  };
  using Action = std::function<void(QWidget* modal)>;

  ModalAnswers();
  void Then(Action action) { actions_.push_back(std::move(action)); }
  void ThenClick(QMessageBox::StandardButton button);

  std::vector<Seen> seen;
  int unexpected = 0;
  bool AllUsed() const { return actions_.empty(); }

 private:
  void Poll();

  QTimer timer_;
  std::deque<Action> actions_;
};

// A private XDG_CONFIG_HOME for one test, removed with it.
class ConfigHome {
 public:
  ConfigHome();
  ~ConfigHome();
  QString SettingsPath() const;
  void WriteSettings(const QByteArray& contents) const;
  int32_t Read(const char* section, const char* key, int32_t fallback = -99999) const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};

inline constexpr uint32_t kFixedSeed = 20260101;

class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds and shows the table window; the settings file may be written before.
  void Open();

  QImage Grab() const;  // the canvas as shown, in device pixels
  qreal Ratio() const;

  ConfigHome config;
  ModalAnswers answers;
  std::unique_ptr<TForm1> form;
};

// The picture file the current scale calls for, read straight from the resources.
QImage CardFile(int32_t picture, qreal ratio);
QImage TileFile(int32_t choice, qreal ratio);

using Skip = std::function<bool(QPoint)>;

// Device pixels of `shown` inside the logical rectangle `where` that differ from
// `expected` (same scale) laid with its top-left corner at the logical point `origin`;
// with `repeat`, `expected` is a tile repeated from `origin`. Logical points for which
// `skip` holds are not compared.
int CountDifferences(const QImage& shown, const QRect& where, const QImage& expected, QPoint origin,
                     bool repeat = false, const Skip& skip = {});

// Device pixels inside the logical rectangle `where` that are not `color`.
int CountNotColor(const QImage& shown, const QRect& where, QRgb color, const Skip& skip = {});

// Logical points covered by a visible child widget (labels, buttons, the options panel).
Skip UnderChildWidgets(const QWidget* canvas);

}  // namespace flopwright::testing
