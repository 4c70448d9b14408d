#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "settings_file.h"
#include "table_canvas.h"
#include "table_pictures.h"

namespace flopwright::testing {

ModalAnswers::ModalAnswers() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalAnswers::Poll);
  timer_.start();
}

void ModalAnswers::ThenClick(QMessageBox::StandardButton button) {
  Then([button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "expected a message box";
    ASSERT_NE(box->button(button), nullptr) << "the box has no such button";
    box->button(button)->click();
  });
}

void ModalAnswers::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.push_back(
        {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()});
  } else {
    seen.push_back({modal->windowTitle(), QString(), QMessageBox::NoIcon, {}});
  }
  if (actions_.empty()) {
    ++unexpected;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return;
  }
  Action action = std::move(actions_.front());
  actions_.pop_front();
  action(modal);
}

ConfigHome::ConfigHome() : previous_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

ConfigHome::~ConfigHome() {
  qputenv("XDG_CONFIG_HOME", previous_);
}

QString ConfigHome::SettingsPath() const {
  return dir_.path() + QStringLiteral("/flopwright/omaha.ini");
}

void ConfigHome::WriteSettings(const QByteArray& contents) const {
  QDir().mkpath(dir_.path() + QStringLiteral("/flopwright"));
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(contents);
}

int32_t ConfigHome::Read(const char* section, const char* key, int32_t fallback) const {
  return SettingsFile(SettingsPath()).ReadInteger(section, key, fallback);
}

void TableWindowTest::SetUp() {}

void TableWindowTest::TearDown() {
  form.reset();
  EXPECT_EQ(answers.unexpected, 0) << "a modal window opened that the test did not expect";
  EXPECT_TRUE(answers.AllUsed()) << "an expected modal window did not open";
}

void TableWindowTest::Open() {
  form = std::make_unique<TForm1>([] { return kFixedSeed; });
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

QImage TableWindowTest::Grab() const {
  return form->canvas()->grab().toImage();
}

qreal TableWindowTest::Ratio() const {
  return form->canvas()->devicePixelRatioF();
}

namespace {
QImage FromFile(const QString& path_1x, const QString& path_2x, qreal ratio) {
  QImage image(ratio > 1.0 ? path_2x : path_1x);
  if (!image.isNull()) image.setDevicePixelRatio(ratio > 1.0 ? 2.0 : 1.0);
  return image.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

QImage CardFile(int32_t picture, qreal ratio) {
  return FromFile(TablePictures::CardPath(picture, false), TablePictures::CardPath(picture, true),
                  ratio);
}

QImage TileFile(int32_t choice, qreal ratio) {
  return FromFile(TablePictures::BackgroundTilePath(choice, false),
                  TablePictures::BackgroundTilePath(choice, true), ratio);
}

namespace {
// Visits every device pixel of the logical rectangle `where` that lies inside `shown`
// and whose logical point is not skipped.
template <typename Visit>
void ForEachDevicePixel(const QImage& shown, const QRect& where, const Skip& skip, Visit visit) {
  const int scale = qRound(shown.devicePixelRatio());
  const QRect logical = where.intersected(QRect(QPoint(0, 0), shown.size() / scale));
  for (int ly = logical.top(); ly <= logical.bottom(); ++ly) {
    for (int lx = logical.left(); lx <= logical.right(); ++lx) {
      if (skip && skip(QPoint(lx, ly))) continue;
      for (int y = ly * scale; y < (ly + 1) * scale; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = lx * scale; x < (lx + 1) * scale; ++x) visit(x, y, row[x]);
      }
    }
  }
}
}  // namespace

int CountDifferences(const QImage& shown_any, const QRect& where, const QImage& expected_any,
                     QPoint origin, bool repeat, const Skip& skip) {
  const QImage shown = shown_any.convertToFormat(QImage::Format_RGB32);
  const QImage expected = expected_any.convertToFormat(QImage::Format_RGB32);
  const int scale = qRound(shown.devicePixelRatio());
  int differences = 0;
  ForEachDevicePixel(shown, where, skip, [&](int x, int y, QRgb pixel) {
    int ex = x - origin.x() * scale;
    int ey = y - origin.y() * scale;
    if (repeat) {
      ex = ((ex % expected.width()) + expected.width()) % expected.width();
      ey = ((ey % expected.height()) + expected.height()) % expected.height();
    }
    if (ex < 0 || ey < 0 || ex >= expected.width() || ey >= expected.height() ||
        (pixel & 0xFFFFFF) !=
            (reinterpret_cast<const QRgb*>(expected.constScanLine(ey))[ex] & 0xFFFFFF)) {
      ++differences;
    }
  });
  return differences;
}

int CountNotColor(const QImage& shown_any, const QRect& where, QRgb color, const Skip& skip) {
  const QImage shown = shown_any.convertToFormat(QImage::Format_RGB32);
  int differences = 0;
  ForEachDevicePixel(shown, where, skip, [&](int, int, QRgb pixel) {
    if ((pixel & 0xFFFFFF) != (color & 0xFFFFFF)) ++differences;
  });
  return differences;
}

Skip UnderChildWidgets(const QWidget* canvas) {
  std::vector<QRect> covered;
  for (const QObject* child : canvas->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget != nullptr && widget->isVisible()) covered.push_back(widget->geometry());
  }
  return [covered](QPoint p) {
    for (const QRect& r : covered) {
      if (r.contains(p)) return true;
    }
    return false;
  };
}

}  // namespace flopwright::testing
