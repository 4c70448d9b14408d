// SPDX-License-Identifier: GPL-3.0-or-later
// The picture lists of the table: card faces and backs, background tiles. The files come
// in two scales; the list hands out the one that matches the device pixel ratio, with the
// ratio set on the pixmap so it covers the same logical size.
#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdint>

namespace flopwright {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kCardPictureCount = 54;
inline constexpr int kBackgroundChoiceCount = 4;

class TablePictures {
 public:
  // Picture n of the card list (faces 0..51, backs 52 and 53); a null pixmap when n is
  // outside the list or its file is missing.
  QPixmap Card(int32_t n, qreal device_pixel_ratio);
  // The tile of a background choice: 0 the casino felt, 1..3 the tiles of the same
  // number; null outside 0..3 or when the file is missing.
  QPixmap BackgroundTile(int32_t choice, qreal device_pixel_ratio);

  static QString CardPath(int32_t n, bool double_scale);
  static QString BackgroundTilePath(int32_t choice, bool double_scale);

 private:
  using PathOf = QString (*)(int32_t n, bool double_scale);
  // Picture `picture` of both lists (cards first, then tiles), from path_of(n, ...).
  QPixmap Load(int picture, PathOf path_of, int32_t n, qreal device_pixel_ratio);

  QHash<int, QPixmap> cache_;
};

// The program's icon: the icon theme's `theme_name` where it is installed in a form this
// machine can draw, else the PNGs compiled in (16 to 256 pixels, each with its @2x file),
// which need no SVG plugin.
QIcon ApplicationIcon(const QString& theme_name);
QIcon BuiltInApplicationIcon();

}  // namespace flopwright
