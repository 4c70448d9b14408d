// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace assetgen {

// Our own fixed-seed generator (SplitMix64), so every picture comes out the same on
// every run and every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in [0, 1).
  double Unit();
  // Uniform integer in [lo, hi].
  int Range(int lo, int hi);

 private:
  std::uint64_t state_;
};

// A stateless hash of a lattice point, uniform in [0, 1).
double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y);

// Value noise on a lattice that wraps after `period_x` by `period_y` cells, so a picture
// sampled over exactly one period repeats edge to edge without a seam. Coordinates are
// in lattice cells; the result lies in [0, 1].
double PeriodicNoise(std::uint64_t seed, double x, double y, int period_x, int period_y);

// Several octaves of PeriodicNoise, each twice as fine as the one before; the base
// lattice has `period_x` by `period_y` cells over one period. Result in [0, 1].
double PeriodicFbm(std::uint64_t seed, double x, double y, int period_x, int period_y, int octaves);

}  // namespace assetgen
