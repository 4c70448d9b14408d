// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/table_pictures.h"

#include "assets/packed_pictures.h"

namespace flopwright {

namespace {
QString WithScale(const QString& base, bool double_scale) {
  return base + (double_scale ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// The packed pixels of the file (a copy, no decoding); null for a file not packed.
QPixmap Read(const QString& path, qreal device_pixel_ratio) {
  QImage image = PackedPicture(path);
  // Set on the image, so the pixmap takes the packed pixels over without copying them.
  if (!image.isNull()) image.setDevicePixelRatio(device_pixel_ratio);
  return QPixmap::fromImage(image);
}
}  // namespace

QString TablePictures::CardPath(int32_t n, bool double_scale) {
  return WithScale(QStringLiteral(":/cards/card-%1").arg(n, 2, 10, QLatin1Char('0')), double_scale);
}

QString TablePictures::BackgroundTilePath(int32_t choice, bool double_scale) {
  if (choice == 0) return WithScale(QStringLiteral(":/tiles/casino-0"), double_scale);
  return WithScale(QStringLiteral(":/tiles/backs-%1").arg(choice), double_scale);
}

QPixmap TablePictures::Card(int32_t n, qreal device_pixel_ratio) {
  if (n < 0 || n >= kCardPictureCount) return {};
  return Load(n, &CardPath, n, device_pixel_ratio);
}

QPixmap TablePictures::BackgroundTile(int32_t choice, qreal device_pixel_ratio) {
  if (choice < 0 || choice >= kBackgroundChoiceCount) return {};
  return Load(kCardPictureCount + choice, &BackgroundTilePath, choice, device_pixel_ratio);
}

QPixmap TablePictures::Load(int picture, PathOf path_of, int32_t n, qreal device_pixel_ratio) {
  // Above scale 1 the double-size file is sharper even when it is scaled down a little;
  // a set without it still shows the single-size one.
  const bool want_2x = device_pixel_ratio > 1.0;
  // Keyed by number: a table draws dozens of cards, and their paths need not be made each time.
  const int key = picture * 2 + (want_2x ? 1 : 0);
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
  QPixmap pixmap = Read(path_of(n, want_2x), want_2x ? 2.0 : 1.0);
  if (pixmap.isNull() && want_2x) pixmap = Read(path_of(n, false), 1.0);
  cache_.insert(key, pixmap);
  return pixmap;
}

QIcon BuiltInApplicationIcon() {
  // Each size once: QIcon adds the file's @2x neighbour itself above scale 1.
  static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  for (int size : kSizes) icon.addFile(QStringLiteral(":/icons/flopwright-%1.png").arg(size));
  return icon;
}

QIcon ApplicationIcon(const QString& theme_name) {
  // fromTheme skips an SVG it has no plugin for, so an icon theme that holds only the
  // scalable icon gives no sizes here and the built-in one stands in.
  return QIcon::fromTheme(theme_name, BuiltInApplicationIcon());
}

}  // namespace flopwright
