// Background tiles: plain textures that repeat edge to edge. Every term below is
// periodic over exactly one tile (noise lattices wrap, stripes have whole periods),
// which is what makes them seamless at both scales.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assetgen.h"
#include "draw.h"
#include "noise.h"

namespace assetgen {

namespace {

// Sample a colour function at the centre of every device pixel, in logical coordinates;
// (gx, gy) is the device pixel, for per-pixel grain.
using Texel = std::function<QColor(double lx, double ly, int gx, int gy)>;

QImage Paint(int w, int h, int scale, const Texel& texel) {
  QImage image(w * scale, h * scale, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      line[x] = texel((x + 0.5) / scale, (y + 0.5) / scale, x, y).rgb();
    }
  }
  return image;
}

double Smoothstep(double a, double b, double x) {
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

QColor Scale(QColor c, double k) {
  auto f = [k](int v) { return std::clamp(static_cast<int>(v * k + 0.5), 0, 255); };
  return QColor(f(c.red()), f(c.green()), f(c.blue()));
}

// Green felt: soft clouding, short fibres and a fine grain.
QImage Felt(int w, int h, int scale, std::uint64_t seed) {
  const int cx = std::max(1, w / 20), cy = std::max(1, h / 20);
  const int fx = w / 2, fy = h / 2;
  return Paint(w, h, scale, [=](double lx, double ly, int gx, int gy) {
    const double broad = PeriodicFbm(seed, lx / w * cx, ly / h * cy, cx, cy, 3);
    const double fibre = PeriodicNoise(seed + 1, lx / w * fx, ly / h * fy, fx, fy);
    const double grain = HashUnit(seed + 2, gx, gy);
    const double t = 0.5 + 0.5 * (broad - 0.5) + 0.45 * (fibre - 0.5) + 0.35 * (grain - 0.5);
    return Mix(QColor(0x0C, 0x5A, 0x26), QColor(0x2A, 0x94, 0x4C), t);
  });
}

// Weathered wooden shingles in five staggered rows.
struct Shingle {
  double start;
  double width;
  double tone;   // -1 .. 1, darker to paler
  double crack;  // position of a crack from the left edge, or < 0 for none
  double butt;   // how far the lower end falls short of the row's bottom
};

struct ShingleRow {
  double offset;
  std::vector<Shingle> shingles;
};

constexpr int kShingleRows = 5;
constexpr double kRowHeight = 22;  // five rows fill the 110 pixels of a tile
constexpr double kRowShift = 7;    // rows start 7 pixels below the tile's top edge

std::vector<ShingleRow> LayShingles() {
  Rng rng(0x5817AB1E);
  std::vector<ShingleRow> rows;
  for (int r = 0; r < kShingleRows; ++r) {
    ShingleRow row;
    row.offset = rng.Range(0, kTileWidth - 1);
    double x = 0;
    while (x < kTileWidth) {
      double width = rng.Range(16, 30);
      const double rest = kTileWidth - x - width;
      if (rest < 16) width = kTileWidth - x;
      if (width > 34) width = std::floor(width / 2);
      Shingle s;
      s.start = x;
      s.width = width;
      s.tone = rng.Unit() * 2 - 1;
      s.crack = rng.Unit() < 0.35 ? 4 + rng.Unit() * (width - 8) : -1;
      s.butt = rng.Range(0, 2);
      row.shingles.push_back(s);
      x += width;
    }
    rows.push_back(row);
  }
  return rows;
}

QImage Shingles(int scale) {
  const std::vector<ShingleRow> rows = LayShingles();
  const QColor wood(0x86, 0x78, 0x68);
  const QColor grey(0xAE, 0xA9, 0xA0);
  const QColor gap(0x26, 0x21, 0x1C);
  return Paint(kTileWidth, kTileHeight, scale, [&](double lx, double ly, int gx, int gy) {
    double yy = std::fmod(ly - kRowShift + kTileHeight, kTileHeight);
    const int r = static_cast<int>(yy / kRowHeight);
    const double v = yy - r * kRowHeight;
    const ShingleRow& row = rows[r];
    const double u = std::fmod(lx - row.offset + kTileWidth, kTileWidth);
    std::size_t k = 0;
    while (k + 1 < row.shingles.size() && u >= row.shingles[k + 1].start) ++k;
    const Shingle& s = row.shingles[k];
    const double du = u - s.start;
    if (du < 1.0) return gap;
    // Below the shorter end of a shingle the dark row beneath shows through.
    if (v >= kRowHeight - s.butt) return Scale(gap, 1.3);
    const std::uint64_t seed = 0x5400U + static_cast<std::uint64_t>(r * 64 + k);
    const double grain = PeriodicNoise(seed, lx / kTileWidth * 70, ly / kTileHeight * 5, 70, 5);
    const double fine = HashUnit(seed, gx, gy);
    const double weather = PeriodicFbm(77, lx / kTileWidth * 7, ly / kTileHeight * 5, 7, 5, 3);
    QColor c = Mix(wood, grey, 0.45 + 0.3 * s.tone * 0.5 + 0.8 * (weather - 0.5));
    double shade = 0.82 + 0.28 * grain + 0.08 * (fine - 0.5);
    // The row above overlaps the top of this one and casts a shadow.
    shade *= 0.55 + 0.45 * Smoothstep(0, 4, v);
    // The lower end catches the light.
    if (v >= kRowHeight - s.butt - 1) shade *= 1.12;
    if (s.crack >= 0 && std::abs(du - s.crack) < 0.5 && v > 9) shade *= 0.55;
    return Scale(c, shade);
  });
}

// Dark blue denim: a 3/2 twill of indigo warp over a paler weft, five pixels per repeat
// so that it divides both sides of the tile.
QImage Denim(int scale) {
  const QColor indigo(0x17, 0x23, 0x44);
  const QColor weft(0x4C, 0x58, 0x75);
  return Paint(kTileWidth, kTileHeight, scale, [&](double lx, double ly, int gx, int gy) {
    const int ix = static_cast<int>(lx);
    const int iy = static_cast<int>(ly);
    const int phase = (ix + iy) % 5;
    const double fx = lx - ix, fy = ly - iy;
    const double fade = PeriodicFbm(91, lx / kTileWidth * 5, ly / kTileHeight * 4, 5, 4, 3);
    const double grain = HashUnit(92, gx, gy);
    if (phase < 3) {
      const double thread = HashUnit(93, ix, 0);
      const double slub = PeriodicNoise(94, ix, ly / kTileHeight * 22, kTileWidth, 22);
      double k = 0.85 + 0.2 * thread + 0.15 * slub + 0.5 * (fade - 0.5);
      k *= phase == 1 ? 1.08 : 0.96;
      k *= 0.88 + 0.12 * std::sin(M_PI * fx);
      k += 0.06 * (grain - 0.5);
      return Scale(indigo, k);
    }
    const double thread = HashUnit(95, 0, iy);
    double k = 0.8 + 0.2 * thread + 0.4 * (fade - 0.5);
    k *= 0.88 + 0.12 * std::sin(M_PI * fy);
    k += 0.06 * (grain - 0.5);
    return Scale(weft, k);
  });
}

// Brown wood grain: nearly straight rings across the tile, each of its own strength,
// gently bent by noise, with long fine streaks along the grain.
QImage WoodGrain(int scale) {
  const QColor light(0xB0, 0x76, 0x40);
  const QColor dark(0x5A, 0x31, 0x15);
  constexpr int kRings = 9;
  return Paint(kTileWidth, kTileHeight, scale, [&](double lx, double ly, int gx, int gy) {
    const double bend = PeriodicFbm(31, lx / kTileWidth * 3, ly / kTileHeight * 4, 3, 4, 2);
    const double spacing = PeriodicFbm(34, 0.0, ly / kTileHeight * 6, 1, 6, 2);
    const double t = ly / kTileHeight * kRings + (bend - 0.5) * 0.9 + (spacing - 0.5) * 1.6;
    const double ring_index = std::floor(t);
    const double ring = t - ring_index;
    const int wrapped = ((static_cast<int>(ring_index) % kRings) + kRings) % kRings;
    const double strength = 0.45 + 0.55 * HashUnit(35, wrapped, 0);
    const double late = strength * Smoothstep(0.72, 0.9, ring) * (1 - Smoothstep(0.93, 1.0, ring));
    const double streak = PeriodicNoise(32, lx / kTileWidth * 3, ly / kTileHeight * 55, 3, 55);
    const double fibre = PeriodicNoise(36, lx / kTileWidth * 7, ly / kTileHeight * 110, 7, 110);
    const double grain = HashUnit(33, gx, gy);
    const double k =
        0.22 + 0.55 * late + 0.3 * (streak - 0.5) + 0.2 * (fibre - 0.5) + 0.06 * (grain - 0.5);
    return Mix(light, dark, k);
  });
}

}  // namespace

QImage RenderTile(int index, int scale) {
  switch (index) {
    case 0:
      return Felt(kTileWidth, kTileHeight, scale, 0xFE17);
    case 1:
      return Shingles(scale);
    case 2:
      return Denim(scale);
    default:
      return WoodGrain(scale);
  }
}

QImage RenderCasinoTile(int scale) {
  return Felt(kCasinoSize, kCasinoSize, scale, 0xCA51);
}

}  // namespace assetgen
