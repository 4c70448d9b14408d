// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/noise.h"

#include <cmath>

namespace assetgen {

namespace {

// Every step can be undone, so different inputs give different outputs. Zero maps to zero.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The remainder in C++ takes the sign of v, so negative cells need the correction: with period 5,
// -1 gives -1 and then 4. The period must be positive.
std::int64_t Wrap(std::int64_t v, int period) {
  const std::int64_t m = v % period;
  return m < 0 ? m + period : m;
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring noise cells join
// without visible creases.
double Fade(double t) {
  return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

std::uint64_t Rng::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  return Mix(state_);
}

double Rng::Unit() {
  // Keeps the top 53 bits, as many as a double holds exactly; the largest result is therefore just
  // below 1.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Rng::Range(int lo, int hi) {
  // Needs lo <= hi, since a span of zero would divide by zero. Range(1, 6) has span 6 and adds
  // 0..5 to 1.
  const auto span = static_cast<std::uint64_t>(hi - lo + 1);
  return lo + static_cast<int>(Next() % span);
}

double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y) {
  std::uint64_t h = Mix(seed ^ 0x632BE59BD9B4E019ULL);
  h = Mix(h ^ static_cast<std::uint64_t>(x));
  h = Mix(h ^ (static_cast<std::uint64_t>(y) * 0x9E3779B97F4A7C15ULL));
  return static_cast<double>(h >> 11) * 0x1.0p-53;
}

double PeriodicNoise(std::uint64_t seed, double x, double y, int period_x, int period_y) {
  // Floor, unlike a cast, rounds down for negatives too: -0.25 lies in cell -1 at fraction 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = Fade(x - fx);
  const double ty = Fade(y - fy);
  const std::int64_t x0 = Wrap(ix, period_x);
  // The last cell's far corner wraps to the first column, which closes the seam: with period 5,
  // cell 4 blends towards column 0.
  const std::int64_t x1 = Wrap(ix + 1, period_x);
  const std::int64_t y0 = Wrap(iy, period_y);
  const std::int64_t y1 = Wrap(iy + 1, period_y);
  const double a = HashUnit(seed, x0, y0);
  const double b = HashUnit(seed, x1, y0);
  const double c = HashUnit(seed, x0, y1);
  const double d = HashUnit(seed, x1, y1);
  const double top = a + (b - a) * tx;
  const double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double PeriodicFbm(std::uint64_t seed, double x, double y, int period_x, int period_y,
                   int octaves) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int o = 0; o < octaves; ++o) {
    // Coordinates and periods grow together, so each octave still wraps over the same tile.
    const int scale = 1 << o;
    sum += weight * PeriodicNoise(seed + static_cast<std::uint64_t>(o) * 7919U, x * scale,
                                  y * scale, period_x * scale, period_y * scale);
    total += weight;
    weight *= 0.5;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the result in range. At least
  // one octave is needed, or this is 0/0.
  return sum / total;
}

}  // namespace assetgen
