#pragma once
#include <cstdint>

namespace ts {

// The program's seeded random generator. Every consumer gets its generator
// passed in (never a hidden global), so a test fixes the seed and replays the
// same draws. xoshiro256** seeded through splitmix64: fast, and good enough
// for the Monte Carlo deals that draw from it millions of times.
class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  // Same seed, same sequence, on every platform and build.
  void Seed(uint64_t seed);

  // A number in [0, 1), like the old runtime's Rnd: never 1.0 exactly, so
  // Int(Next() * n) + 1 always lies in 1..n.
  double Next();

  // A whole number in [0, n) without the bias of a modulo; n must be > 0.
  uint32_t Below(uint32_t n);

  uint64_t NextBits();

 private:
  uint64_t s_[4];
};

// A seed from the clock and the process, for the programs' one start-up seeding.
uint64_t MakeTimeSeed();

}  // namespace ts
