// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "settings/settings_file.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_pictures.h"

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

ConfigHome::ConfigHome()
    : previous_(qgetenv("XDG_CONFIG_HOME")), previous_data_(qgetenv("XDG_DATA_HOME")) {
  qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/data")).toLocal8Bit());
}

ConfigHome::~ConfigHome() {
  qputenv("XDG_CONFIG_HOME", previous_);
  qputenv("XDG_DATA_HOME", previous_data_);
}

QString ConfigHome::StatisticsPath() const {
  return dir_.path() + QStringLiteral("/data/flopwright/statistics.txt");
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
  return SettingsFile(QFile::encodeName(SettingsPath()).toStdString())
      .ReadInteger(section, key, fallback);
}

void TableWindowTest::SetUp() {}

void TableWindowTest::TearDown() {
  form.reset();
  EXPECT_EQ(answers.unexpected, 0) << "a modal window opened that the test did not expect";
  EXPECT_TRUE(answers.AllUsed()) << "an expected modal window did not open";
}

void TableWindowTest::Open() {
  form = std::make_unique<TableWindow>([] { return kFixedSeed; });
  // The table as the game draws it, each click shown at once; the tests of the play-back
  // and of the bets on the table set their own.
  form->SetPace(Pace::Instant);
  form->SetBetsShown(false);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void ShowLabelText(TableWindow& window, Label label, std::string_view text) {
  TableFrame frame = window.shownFrame();
  frame.text[static_cast<size_t>(label)] = text;
  window.ShowFrame(frame);
}

void ShowLabelColor(TableWindow& window, Label label, LabelColor color) {
  TableFrame frame = window.shownFrame();
  frame.color[static_cast<size_t>(label)] = color;
  window.ShowFrame(frame);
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

QImage InDevicePixels(QImage image, qreal ratio) {
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  return image;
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

QImage Resampled(const QImage& file_any, const QRect& where, qreal ratio) {
  const QImage file = file_any.convertToFormat(QImage::Format_RGB32);
  const QPoint first(DeviceEdge(where.left(), ratio), DeviceEdge(where.top(), ratio));
  const QPoint end(DeviceEdge(where.left() + where.width(), ratio),
                   DeviceEdge(where.top() + where.height(), ratio));
  QImage out(end.x() - first.x(), end.y() - first.y(), QImage::Format_RGB32);
  // Source coordinates of a device pixel's centre, measured from the unrounded logical
  // corner, so a card that starts half a device pixel in is sampled as it is drawn.
  const double step_x = file.width() / (where.width() * ratio);
  const double step_y = file.height() / (where.height() * ratio);
  const auto clamped = [](int i, int size) { return std::clamp(i, 0, size - 1); };
  for (int j = 0; j < out.height(); ++j) {
    const double v = (first.y() + j + 0.5 - where.top() * ratio) * step_y - 0.5;
    const int v0 = static_cast<int>(std::floor(v));
    const double fy = v - v0;
    const auto* upper =
        reinterpret_cast<const QRgb*>(file.constScanLine(clamped(v0, file.height())));
    const auto* lower =
        reinterpret_cast<const QRgb*>(file.constScanLine(clamped(v0 + 1, file.height())));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(j));
    for (int i = 0; i < out.width(); ++i) {
      const double u = (first.x() + i + 0.5 - where.left() * ratio) * step_x - 0.5;
      const int u0 = static_cast<int>(std::floor(u));
      const double fx = u - u0;
      const int a = clamped(u0, file.width());
      const int b = clamped(u0 + 1, file.width());
      const auto channel = [&](int (*get)(QRgb)) {
        const double top = get(upper[a]) * (1 - fx) + get(upper[b]) * fx;
        const double bottom = get(lower[a]) * (1 - fx) + get(lower[b]) * fx;
        return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
      };
      row[i] = qRgb(channel(qRed), channel(qGreen), channel(qBlue));
    }
  }
  out.setDevicePixelRatio(ratio);
  return out;
}

Expected ExpectedCard(int32_t picture, qreal ratio, QPoint at) {
  const QImage file = CardFile(picture, ratio);
  if (file.isNull() || file.devicePixelRatio() == ratio) return {file, 0};
  // The same cards lie at the same places in many checks.
  static QHash<QString, QImage> made;
  const QString key = QStringLiteral("%1 %2 %3 %4").arg(picture).arg(ratio).arg(at.x()).arg(at.y());
  auto it = made.find(key);
  if (it == made.end()) {
    it = made.insert(key, Resampled(file, QRect(at, QSize(kCardWidth, kCardHeight)), ratio));
  }
  // The paint engine's bilinear filter keeps to within 2 levels of the exact one; a wrong
  // picture, file or position is off by far more.
  return {*it, 4};
}

Expected ExpectedTile(int32_t choice, qreal ratio) {
  QImage file = TileFile(choice, ratio);
  if (file.isNull() || file.devicePixelRatio() == ratio) return {file, 0};
  // Scaled as a 3 x 3 block and cut from the middle, so the edges of the tile see their
  // neighbours across the seam as the repeated brush does.
  const QSize logical = (QSizeF(file.size()) / file.devicePixelRatio()).toSize();
  const QSize device = (QSizeF(logical) * ratio).toSize();
  file.setDevicePixelRatio(1.0);
  QImage block(file.size() * 3, QImage::Format_RGB32);
  QPainter painter(&block);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawImage(column * file.width(), row * file.height(), file);
    }
  }
  painter.end();
  const QImage scaled = block.scaled(device * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return {
      InDevicePixels(scaled.copy(QRect(QPoint(device.width(), device.height()), device)), ratio),
      0};
}

int DeviceEdge(int logical, qreal ratio) {
  return qRound(logical * ratio);
}

namespace {
// Visits every device pixel of the logical rectangle `where` that lies inside `shown`
// and whose logical point is not skipped.
template <typename Visit>
void ForEachDevicePixel(const QImage& shown, const QRect& where, const Skip& skip, Visit visit) {
  const qreal ratio = shown.devicePixelRatio();
  const QRect logical =
      where.intersected(QRect(QPoint(0, 0), (QSizeF(shown.size()) / ratio).toSize()));
  for (int ly = logical.top(); ly <= logical.bottom(); ++ly) {
    const int y_end = std::min(DeviceEdge(ly + 1, ratio), shown.height());
    for (int lx = logical.left(); lx <= logical.right(); ++lx) {
      if (skip && skip(QPoint(lx, ly))) continue;
      const int x_end = std::min(DeviceEdge(lx + 1, ratio), shown.width());
      for (int y = DeviceEdge(ly, ratio); y < y_end; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = DeviceEdge(lx, ratio); x < x_end; ++x) visit(x, y, row[x]);
      }
    }
  }
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Visits each compared device pixel with the expected pixel laid over it, or with
// nothing where `expected` does not reach.
template <typename Visit>
void ForEachPair(const QImage& shown_any, const QRect& where, const QImage& expected_any,
                 QPoint origin, bool repeat, const Skip& skip, Visit visit) {
  const QImage shown = shown_any.convertToFormat(QImage::Format_RGB32);
  const QImage expected = expected_any.convertToFormat(QImage::Format_RGB32);
  const qreal ratio = shown.devicePixelRatio();
  const QPoint device_origin(DeviceEdge(origin.x(), ratio), DeviceEdge(origin.y(), ratio));
  ForEachDevicePixel(shown, where, skip, [&](int x, int y, QRgb pixel) {
    int ex = x - device_origin.x();
    int ey = y - device_origin.y();
    if (repeat) {
      ex = ((ex % expected.width()) + expected.width()) % expected.width();
      ey = ((ey % expected.height()) + expected.height()) % expected.height();
    }
    if (ex < 0 || ey < 0 || ex >= expected.width() || ey >= expected.height()) {
      visit(pixel, nullptr);
    } else {
      visit(pixel, &reinterpret_cast<const QRgb*>(expected.constScanLine(ey))[ex]);
    }
  });
}
}  // namespace

int CountDifferences(const QImage& shown, const QRect& where, const QImage& expected, QPoint origin,
                     bool repeat, const Skip& skip, int tolerance) {
  int differences = 0;
  ForEachPair(shown, where, expected, origin, repeat, skip, [&](QRgb pixel, const QRgb* want) {
    if (want == nullptr || ChannelDistance(pixel, *want) > tolerance) ++differences;
  });
  return differences;
}

int CountDifferences(const QImage& shown, const QRect& where, const Expected& expected,
                     QPoint origin, bool repeat, const Skip& skip) {
  return CountDifferences(shown, where, expected.image, origin, repeat, skip, expected.tolerance);
}

double MeanDifference(const QImage& shown, const QRect& where, const QImage& expected,
                      QPoint origin, const Skip& skip) {
  double sum = 0;
  int compared = 0;
  ForEachPair(shown, where, expected, origin, false, skip, [&](QRgb pixel, const QRgb* want) {
    sum += want == nullptr ? 255 : ChannelDistance(pixel, *want);
    ++compared;
  });
  return compared == 0 ? 0.0 : sum / compared;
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
  // Looked up once per compared logical point, so kept as a mask of the canvas.
  const QSize size = canvas->size();
  auto covered = std::make_shared<std::vector<bool>>(
      static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()), false);
  for (const QObject* child : canvas->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || !widget->isVisible()) continue;
    const QRect r = widget->geometry().intersected(QRect(QPoint(0, 0), size));
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        (*covered)[static_cast<size_t>(y) * static_cast<size_t>(size.width()) +
                   static_cast<size_t>(x)] = true;
      }
    }
  }
  return [covered, size](QPoint p) {
    if (p.x() < 0 || p.y() < 0 || p.x() >= size.width() || p.y() >= size.height()) return false;
    return static_cast<bool>(
        (*covered)[static_cast<size_t>(p.y()) * static_cast<size_t>(size.width()) +
                   static_cast<size_t>(p.x())]);
  };
}

double Luminance(QRgb rgb) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double ContrastOfLuminances(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Contrast(QRgb a, QRgb b) {
  return ContrastOfLuminances(Luminance(a), Luminance(b));
}

}  // namespace flopwright::testing
