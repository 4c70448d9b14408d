// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/assetgen.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "tools/assetgen/draw.h"

namespace assetgen {

// Renders the card, tile and icon pictures at 1x and 2x and lays them out on sheets for viewing.
// Drawing code makes a canvas with NewCanvas, paints in 1x coordinates through BeginLogical, and
// can have FinishCardEdge redraw a card's border in whole pixels. RenderAll pairs each picture
// with its file name, while the sheet functions render the same pictures again into one image.
QImage NewCanvas(int w, int h, int scale, QColor fill) {
  QImage image(w * scale, h * scale, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// After this the caller draws in 1x coordinates: at scale 2 the point (3, 5) lands on pixel (6,
// 10). The pen is off, so shapes get no outline unless the caller sets one.
void BeginLogical(QPainter& p, QImage& image, int scale) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(scale, scale);
  p.setPen(Qt::NoPen);
}

void FillPath(QPainter& p, const QPainterPath& path, QColor color) {
  p.fillPath(path, color);
}

// Blends each channel on its own and rounds to the nearest value: 0 and 255 at t = 0.5 give 128. t
// is held to 0..1, so a channel cannot leave its range, and the result is opaque whatever the
// alpha of a and b.
QColor Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// Overwrites the outermost pixels, so it belongs after the card's own drawing. It sets pixels
// directly, which keeps the border free of antialiasing, and expects image sides that are
// multiples of scale.
void FinishCardEdge(QImage& image, int scale, CornerStyle style) {
  const int w = image.width() / scale;
  const int h = image.height() / scale;
  // Fills one 1x pixel as a scale by scale square: at scale 2, (1, 0) covers x 2 to 3 and y 0 to
  // 1.
  auto block = [&](int lx, int ly, QRgb c) {
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        image.setPixel(lx * scale + dx, ly * scale + dy, c);
      }
    }
  };
  const QRgb black = qRgb(0, 0, 0);
  // The first and last two places of each side are left to the corners: with w = 10 the line runs
  // from 2 to 7.
  for (int x = 2; x < w - 2; ++x) {
    block(x, 0, black);
    block(x, h - 1, black);
  }
  for (int y = 2; y < h - 2; ++y) {
    block(0, y, black);
    block(w - 1, y, black);
  }
  const QRgb white = qRgb(255, 255, 255);
  const QRgb edge = style == CornerStyle::kWhiteMargin ? qRgb(0xBD, 0xBD, 0xBD) : white;
  const QRgb diagonal = style == CornerStyle::kWhiteMargin ? qRgb(0x7B, 0x7B, 0x7B) : black;
  // Each corner as (corner x, corner y, step x, step y) towards the inside.
  const int corners[4][4] = {
      {0, 0, 1, 1}, {w - 1, 0, -1, 1}, {0, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}};
  // For the top right corner the steps are -1 and 1: white at (w - 1, 0), edge at (w - 2, 0) and
  // (w - 1, 1), diagonal at (w - 2, 1).
  for (const auto& c : corners) {
    block(c[0], c[1], white);
    block(c[0] + c[2], c[1], edge);
    block(c[0], c[1] + c[3], edge);
    block(c[0] + c[2], c[1] + c[3], diagonal);
  }
}

QImage RenderIcon(int pixels) {
  // The SVG is compiled into this library, so the pictures need no path to the sources.
  QImageReader reader(QStringLiteral(":/assetgen/flopwright.svg"), "svg");
  // Set before read(), so the vector drawing is rendered at this size rather than enlarged as a
  // bitmap.
  reader.setScaledSize(QSize(pixels, pixels));
  QImage image = reader.read();
  // A failed read is handed on as a null image for the caller to check.
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<Picture> RenderAll() {
  std::vector<Picture> out;
  for (int scale : {1, 2}) {
    const QString suffix = scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    for (int n = 0; n < kCardCount; ++n) {
      out.push_back({QStringLiteral("cards/card-%1").arg(n, 2, 10, QLatin1Char('0')) + suffix,
                     RenderCard(n, scale)});
    }
    for (int n = kFirstTile; n <= kLastTile; ++n) {
      out.push_back({QStringLiteral("tiles/backs-%1").arg(n) + suffix, RenderTile(n, scale)});
    }
    out.push_back({QStringLiteral("tiles/casino-0") + suffix, RenderCasinoTile(scale)});
    // The name keeps the 1x size while the picture has pixels * scale, so an @2x file is twice as
    // wide as its name says.
    for (int pixels : kIconSizes) {
      out.push_back(
          {QStringLiteral("icons/flopwright-%1").arg(pixels) + suffix, RenderIcon(pixels * scale)});
    }
  }
  return out;
}

namespace {

// The cards in rows of thirteen, with `gap` device pixels around each, from `top`.
void DrawCardRows(QPainter& p, int scale, int gap, int top) {
  const int cw = kCardWidth * scale;
  const int ch = kCardHeight * scale;
  for (int n = 0; n < kCardCount; ++n) {
    // Card 27 goes to column 1 of row 2. Numbers from 52 on fill the fifth row from the left, so
    // 53 is in column 1.
    const int col = n < 52 ? n % 13 : n - 52;
    const int row = n < 52 ? n / 13 : 4;
    p.drawImage(gap + col * (cw + gap), top + row * (ch + gap), RenderCard(n, scale));
  }
}

}  // namespace

QImage RenderCardSheet(int scale) {
  const int gap = 6 * scale;
  QImage sheet(gap + 13 * (kCardWidth * scale + gap), gap + 5 * (kCardHeight * scale + gap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0x0C, 0x5A, 0x26));
  QPainter p(&sheet);
  DrawCardRows(p, scale, gap, gap);
  return sheet;
}

QImage RenderIconSheet() {
  // Each size at 1x, then its @2x file, on a light and on a dark ground.
  const int gap = 12;
  int width = gap;
  // Per size: the 1x icon, a gap, the 2x icon and a gap, so 16 takes 16 + 12 + 32 + 12 = 72. The
  // step of x below must stay the same sum.
  for (int pixels : kIconSizes) width += 3 * pixels + 2 * gap;
  // Takes the last entry of kIconSizes as the largest; a larger one earlier in the list would not
  // fit its band.
  const int band = 2 * kIconSizes[std::size(kIconSizes) - 1] + 2 * gap;
  QImage sheet(width, 2 * band, QImage::Format_RGB32);
  sheet.fill(QColor(0xF2, 0xF2, 0xF2));
  QPainter p(&sheet);
  p.fillRect(QRect(0, band, width, band), QColor(0x30, 0x30, 0x30));
  for (int ground = 0; ground < 2; ++ground) {
    int x = gap;
    for (int pixels : kIconSizes) {
      // Both icons of a pair stand on this line, so different heights align at the foot.
      const int bottom = ground * band + band - gap;
      p.drawImage(x, bottom - pixels, RenderIcon(pixels));
      p.drawImage(x + pixels + gap, bottom - 2 * pixels, RenderIcon(2 * pixels));
      x += 3 * pixels + 2 * gap;
    }
  }
  return sheet;
}

QImage RenderContactSheet(int scale) {
  const int gap = 6 * scale;
  const int cw = kCardWidth * scale;
  const int ch = kCardHeight * scale;
  const int card_rows = 5;  // four suits, then the backs
  std::vector<QImage> tiles;
  for (int n = kFirstTile; n <= kLastTile; ++n) tiles.push_back(RenderTile(n, scale));
  tiles.push_back(RenderCasinoTile(scale));
  // Each tile is shown repeated 2 x 2, so a seam would show.
  int tiles_width = gap;
  for (const QImage& t : tiles) tiles_width += 2 * t.width() + gap;
  // Either the thirteen cards or the row of doubled tiles may be wider; the sheet takes the
  // larger.
  const int width = std::max(gap + 13 * (cw + gap), tiles_width);
  const int height = gap + card_rows * (ch + gap) + 2 * kTileHeight * scale + gap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0, 0, 0));
  QPainter p(&sheet);
  DrawCardRows(p, scale, gap, gap);
  // Starts the tiles just below the five card rows, matching the terms used for height above.
  const int top = gap + card_rows * (ch + gap);
  int x = gap;
  for (const QImage& t : tiles) {
    for (int ty = 0; ty < 2; ++ty) {
      for (int tx = 0; tx < 2; ++tx) p.drawImage(x + tx * t.width(), top + ty * t.height(), t);
    }
    x += 2 * t.width() + gap;
  }
  return sheet;
}

}  // namespace assetgen
