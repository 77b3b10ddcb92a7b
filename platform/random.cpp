/*
 * Implements a seeded xoshiro256** generator. Seed spreads one 64-bit value through splitmix64
 * into the four state words. NextBits derives its output from the second word, then mixes all
 * four. Next and Below turn those bits into a fraction or a bounded whole number.
 */
#include "platform/random.h"

#include <chrono>

namespace ts {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
}

uint64_t Random::NextBits() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double Random::Next() {
  // 53 random bits scaled into [0, 1): exact in a double, never reaches 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

uint32_t Random::Below(uint32_t n) {
  // Lemire's multiply-and-reject: unbiased for every n.
  uint64_t m = static_cast<uint64_t>(static_cast<uint32_t>(NextBits() >> 32)) * n;
  uint32_t low = static_cast<uint32_t>(m);
  // Only a low half below n can bias the result. The threshold is 2^32 mod n, and draws whose low
  // half lies under it are redrawn. For n = 3, that is 1, so only a low half of 0 is rejected.
  if (low < n) {
    const uint32_t threshold = static_cast<uint32_t>(-n) % n;
    while (low < threshold) {
      m = static_cast<uint64_t>(static_cast<uint32_t>(NextBits() >> 32)) * n;
      low = static_cast<uint32_t>(m);
    }
  }
  // The high half of a 32-bit draw times n is always below n.
  return static_cast<uint32_t>(m >> 32);
}

uint64_t MakeTimeSeed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  uint64_t x = static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(wall) << 1);
  return SplitMix(x);
}

}  // namespace ts
