// SPDX-License-Identifier: GPL-3.0-or-later
// Background tiles: plain textures that repeat edge to edge. Every term below is
// periodic over exactly one tile (noise lattices wrap, stripes have whole periods),
// which is what makes them seamless at both scales.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/noise.h"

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
  auto f = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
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

// Red bricks in running bond: ten courses of 11 pixels (9 of brick, 2 of mortar) and four
// bricks of 35 pixels to a course, every other course shifted by half a brick. The colours
// stay dark enough for white and yellow label text to read on any part of the wall.
constexpr int kCourses = 10;
constexpr double kCourseHeight = 11;
constexpr double kBrickLength = 35;
constexpr double kJoint = 2;
static_assert(kCourses * kCourseHeight == kTileHeight && kCourses % 2 == 0);

QImage Bricks(int scale) {
  const QColor mortar(0x4E, 0x49, 0x42);
  const QColor deep(0x6E, 0x22, 0x14);
  const QColor warm(0x9A, 0x3E, 0x24);
  const QColor brown(0x76, 0x3A, 0x22);
  return Paint(kTileWidth, kTileHeight, scale, [&](double lx, double ly, int gx, int gy) {
    const int course = static_cast<int>(ly / kCourseHeight);
    const double v = ly - course * kCourseHeight;
    const double shift = (course % 2) * 18;
    const double u = std::fmod(lx - shift + kTileWidth, kTileWidth);
    const int brick = static_cast<int>(u / kBrickLength);
    const double du = u - brick * kBrickLength;
    const double grain = HashUnit(0xB41C, gx, gy);
    const double blotch =
        PeriodicFbm(0xB41D, lx / kTileWidth * 14, ly / kTileHeight * 11, 14, 11, 3);
    if (v >= kCourseHeight - kJoint || du >= kBrickLength - kJoint) {
      // Mortar, in shadow just under a brick's lower edge.
      double k = 0.92 + 0.25 * (blotch - 0.5) + 0.12 * (grain - 0.5);
      if (v >= kCourseHeight - kJoint && v < kCourseHeight - kJoint + 1) k *= 0.72;
      return Scale(mortar, k);
    }
    const auto id = static_cast<std::int64_t>(course * 8 + brick);
    const double tone = HashUnit(0xB41E, id, 0);
    const double hue = HashUnit(0xB41F, id, 1);
    QColor c = Mix(deep, warm, 0.25 + 0.6 * tone);
    c = Mix(c, brown, 0.5 * hue);
    const double speck = PeriodicNoise(0xB420, lx / kTileWidth * 70, ly / kTileHeight * 55, 70, 55);
    double k = 0.9 + 0.35 * (blotch - 0.5) + 0.18 * (speck - 0.5) + 0.1 * (grain - 0.5);
    // Worn edges: the brick darkens within a pixel of its joints, lit a little from above.
    const double edge = std::min({du, kBrickLength - kJoint - du, kCourseHeight - kJoint - v});
    k *= 0.8 + 0.2 * Smoothstep(0, 1.5, edge);
    if (v < 1) k *= 1.08;
    return Scale(c, k);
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
// gently bent by noise, with long fine streaks along the grain. A dark stained wood, so
// white and yellow label text reads on it.
QImage WoodGrain(int scale) {
  const QColor light(0x8E, 0x56, 0x2C);
  const QColor dark(0x42, 0x22, 0x0E);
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

QImage RenderTile(int choice, int scale) {
  switch (choice) {
    case 1:
      return Bricks(scale);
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
