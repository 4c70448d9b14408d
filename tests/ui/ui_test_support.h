// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "tests/game/street_numbers.h"
#include "ui/app/table_window.h"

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

// A private XDG_CONFIG_HOME for one test, removed with it, and a private XDG_DATA_HOME in
// it for the statistics.
class ConfigHome {
 public:
  ConfigHome();
  ~ConfigHome();
  QString SettingsPath() const;
  QString StatisticsPath() const;
  void WriteSettings(const QByteArray& contents) const;
  int32_t Read(const char* section, const char* key, int32_t fallback = -99999) const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  QByteArray previous_data_;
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
  std::unique_ptr<TableWindow> form;
};

// The picture file the current scale calls for, read straight from the resources, with
// the file's own ratio (1 or 2) set.
QImage CardFile(int32_t picture, qreal ratio);
QImage TileFile(int32_t choice, qreal ratio);

// A picture as the canvas should show it, in device pixels, and how far (per channel)
// a shown pixel may be from it. Where the ratio is the file's own the file is shown
// pixel for pixel and the tolerance is 0; elsewhere the file has to be scaled when
// drawn, and the image is made here from the file, independently of the canvas.
struct Expected {
  QImage image;
  int tolerance = 0;
};
// The card drawn with its top-left corner at the logical point `at` (needed where the
// ratio puts that corner between device pixels).
Expected ExpectedCard(int32_t picture, qreal ratio, QPoint at);
// The tile the background repeats; the canvas samples it without filtering.
Expected ExpectedTile(int32_t choice, qreal ratio);
// A picture file (of either scale) scaled bilinearly onto the device pixels that the
// logical rectangle `where` covers at `ratio`, as a smooth pixmap transform draws it.
QImage Resampled(const QImage& file, const QRect& where, qreal ratio);

// The first device pixel of the logical coordinate `logical`: the raster engine rounds
// logical edges to device pixels, so at a ratio such as 1.5 logical pixels are one or two
// device pixels wide.
int DeviceEdge(int logical, qreal ratio);

using Skip = std::function<bool(QPoint)>;

// Device pixels of `shown` inside the logical rectangle `where` that differ from
// `expected` (in device pixels of the same ratio) laid with its top-left corner at the
// logical point `origin`; with `repeat`, `expected` is a tile repeated from `origin`.
// Logical points for which `skip` holds are not compared. A pixel differs when one of
// its channels is more than `tolerance` away.
int CountDifferences(const QImage& shown, const QRect& where, const QImage& expected, QPoint origin,
                     bool repeat = false, const Skip& skip = {}, int tolerance = 0);
int CountDifferences(const QImage& shown, const QRect& where, const Expected& expected,
                     QPoint origin, bool repeat = false, const Skip& skip = {});

// The mean over the compared device pixels of the largest channel difference, laid out
// as for CountDifferences.
double MeanDifference(const QImage& shown, const QRect& where, const QImage& expected,
                      QPoint origin, const Skip& skip = {});

// Device pixels inside the logical rectangle `where` that are not `color`.
int CountNotColor(const QImage& shown, const QRect& where, QRgb color, const Skip& skip = {});

// Logical points covered by a visible child widget (labels, buttons, the options panel).
Skip UnderChildWidgets(const QWidget* canvas);

// A frame of the table as it is shown, with one label's text or colour changed, painted:
// what the window shows of a label the game writes.
void ShowLabelText(TableWindow& window, Label label, std::string_view text);
void ShowLabelColor(TableWindow& window, Label label, LabelColor color);

// Relative luminance of an sRGB colour, and the contrast ratio of two luminances or two
// colours, as the contrast of legible text and of a focus ring is defined (WCAG 2.2).
double Luminance(QRgb rgb);
double ContrastOfLuminances(double a, double b);
double Contrast(QRgb a, QRgb b);

}  // namespace flopwright::testing
