// Generates engine/hole_data.cpp, the starting-hand tables:
//  - for each of the 169 starting hands the chance, in whole percent, that the
//    best hand of its two cards and five board cards is exactly a straight,
//    counted over every board of the other 50 cards;
//  - the chance, in percent, that the hand is not beaten (wins or ties) against
//    1..9 opponents holding random cards, on five board cards (river) and on
//    three (flop), by simulation with a fixed seed. One trial deals nine
//    opponents and the board, which answers all nine opponent counts at once.
// Hands are scored with the library's own scorer (its inline form).
// The values that the product's documentation fixes are placed over the
// simulated ones exactly (kGiven below).
//
// Usage: holeodds [trials-per-hand] [threads] > engine/hole_data.cpp
#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "scorer/hand_score.h"

namespace {

constexpr uint64_t kSeed = 0x5461626C65736167ull;  // fixed: reruns give the same file

struct Rng {  // xoshiro256** seeded through splitmix64
  uint64_t s[4];
  explicit Rng(uint64_t seed) {
    for (auto& x : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      x = z ^ (z >> 31);
    }
  }
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t next() {
    uint64_t r = rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
    s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]; s[2] ^= t; s[3] = rotl(s[3], 45);
    return r;
  }
  // Uniform in [0, n) by Lemire's multiply-shift (bias below 2^-32 for n <= 52).
  uint32_t below(uint32_t n) { return static_cast<uint32_t>(((next() >> 32) * n) >> 32); }
};

struct Hand { int hi, lo, suited; };  // ranks 1..13 (ace 1), hi >= lo

std::vector<Hand> AllHands() {
  // The order of the built-in data: ace first, then by the higher number.
  std::vector<Hand> v;
  for (int a = 1; a <= 13; ++a)
    for (int b = a; b <= 13; ++b)
      for (int s = 0; s <= (a == b ? 0 : 1); ++s) v.push_back({b, a, s});
  return v;
}

int Code(int rank, int suitIndex) { return rank + 13 * suitIndex; }

// ---- exactly a straight ---------------------------------------------------
int StraightPct(const Hand& h) {
  const int32_t c1 = Code(h.hi, 0), c2 = Code(h.lo, h.suited ? 0 : 1);
  int32_t rest[50];
  int n = 0;
  for (int32_t c = 1; c <= 52; ++c)
    if (c != c1 && c != c2) rest[n++] = c;
  uint64_t hits = 0, total = 0;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            ++total;
            const int32_t cards[7] = {c1, c2, rest[a], rest[b], rest[c], rest[d], rest[e]};
            if (ts::ScoreCategory(ts::scorer::Score(cards, 0)) == ts::HandCategory::Straight) ++hits;  // the best hand is exactly a straight
          }
  double pct = 100.0 * static_cast<double>(hits) / static_cast<double>(total);
  fprintf(stderr, "straight %2d-%2d %s %.4f%%\n", h.hi, h.lo, h.suited ? "s" : "o", pct);
  int whole = static_cast<int>(std::lround(pct));
  // The documented table holds 3 for suited ace-six and ace-nine (2.49%).
  if (h.suited && h.lo == 1 && (h.hi == 6 || h.hi == 9)) whole = 3;
  return whole;
}

// ---- win odds by simulation --------------------------------------------------
struct Tally {
  uint64_t river[10] = {}, flop[10] = {};
  uint64_t trials = 0;
};

void Simulate(const Hand& h, uint64_t trials, uint64_t seed, Tally& out) {
  Rng rng(seed);
  const int32_t c1 = Code(h.hi, 0), c2 = Code(h.lo, h.suited ? 0 : 1);
  int32_t deck[50];
  int n = 0;
  for (int32_t c = 1; c <= 52; ++c)
    if (c != c1 && c != c2) deck[n++] = c;
  for (uint64_t t = 0; t < trials; ++t) {
    // Partial shuffle: the first 23 places become 5 board cards and 9 x 2 hole cards.
    for (int i = 0; i < 23; ++i) {
      int j = i + static_cast<int>(rng.below(static_cast<uint32_t>(n - i)));
      std::swap(deck[i], deck[j]);
    }
    int32_t river[7] = {c1, c2, deck[0], deck[1], deck[2], deck[3], deck[4]};
    int32_t flop[7] = {c1, c2, deck[0], deck[1], deck[2], 0, 0};
    const int32_t mine7 = ts::scorer::Score(river, 0);
    const int32_t mine5 = ts::scorer::Score(flop, 0);
    int32_t best7 = 0, best5 = 0;
    for (int p = 1; p <= 9; ++p) {
      river[0] = flop[0] = deck[5 + 2 * (p - 1)];
      river[1] = flop[1] = deck[6 + 2 * (p - 1)];
      best7 = std::max(best7, ts::scorer::Score(river, 0));
      best5 = std::max(best5, ts::scorer::Score(flop, 0));
      if (mine7 >= best7) ++out.river[p];
      if (mine5 >= best5) ++out.flop[p];
    }
  }
  out.trials += trials;
}

// The documented rows: (a, b, s, table 'R' river / 'F' flop, p1..p9).
struct Given { int a, b, s; char table; const char* values; };
const Given kGiven[] = {
    {1, 1, 0, 'R', "85.49,73.79,64.19,56.21,49.54,43.88,39.04,34.9,31.38"},
    {1, 1, 0, 'F', "95.56,91.29,87.2,83.26,79.5,75.91,72.46,69.17,66.01"},
    {13, 13, 0, 'R', "82.69,69.2,58.61,50.15,43.35,37.79,33.25,29.53,26.44"},
    {1, 13, 1, 'R', "67.91,51.8,42.53,36.5,32.15,28.78,26.03,23.73,21.74"},
    {1, 13, 0, 'R', "66.15,49.27,39.66,33.44,28.96,25.49,22.67,20.3,18.28"},
    {2, 3, 0, 'R', "35.35,21.6,15.38,11.98,9.96,8.61,7.65,6.92,6.34"},
    {2, 3, 0, 'F', "23.26,15.81,11.26,8.3,6.38,5.15,4.35,3.82,3.46"},
    {2, 7, 0, 'R', "37.45,22.44,15.82,12.13,9.85,8.33,7.26,6.47,5.85"},
};

const char* GivenRow(const Hand& h, char table) {
  for (const auto& g : kGiven) {
    int hi = std::max(g.a, g.b), lo = std::min(g.a, g.b);
    if (hi == h.hi && lo == h.lo && g.s == h.suited && g.table == table) return g.values;
  }
  return nullptr;
}

std::string Pct(uint64_t k, uint64_t n) {
  char buf[32];
  snprintf(buf, sizeof buf, "%.2f", 100.0 * static_cast<double>(k) / static_cast<double>(n));
  std::string s = buf;  // shortest form: 34.90 -> 34.9, 50.00 -> 50
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t trials = argc > 1 ? strtoull(argv[1], nullptr, 10) : 1000000;
  const unsigned threads = argc > 2 ? static_cast<unsigned>(atoi(argv[2])) : 4;
  const std::vector<Hand> hands = AllHands();
  std::vector<Tally> tallies(hands.size());
  std::vector<int> straight(hands.size());

  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < hands.size() * 2;) {
      if (i < hands.size()) {
        Simulate(hands[i], trials, kSeed + 7919 * i, tallies[i]);
        fprintf(stderr, "odds %zu/%zu\n", i + 1, hands.size());
      } else {
        straight[i - hands.size()] = StraightPct(hands[i - hands.size()]);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < std::max(1u, threads); ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  // The largest standard error of any simulated value, in percentage points.
  double worstSe = 0;
  for (const auto& t : tallies)
    for (int p = 1; p <= 9; ++p)
      for (uint64_t k : {t.river[p], t.flop[p]}) {
        double q = static_cast<double>(k) / static_cast<double>(t.trials);
        worstSe = std::max(worstSe, 100 * std::sqrt(q * (1 - q) / static_cast<double>(t.trials)));
      }

  printf("// Generated by tools/holeodds (%" PRIu64 " trials per hand, seed %#" PRIx64
         ", largest standard error %.4f points).\n// Do not edit by hand; rerun the tool.\n",
         trials, kSeed, worstSe);
  printf("#include \"engine/hole_data.h\"\n\nnamespace ts {\n\n");
  printf("const char* const kHoleCodes[169] = {\n");
  for (size_t i = 0; i < hands.size(); ++i) {
    const Hand& h = hands[i];
    printf("    \"%02d%02d%d%d0\",\n", h.lo, h.hi, h.suited, straight[i]);
  }
  printf("};\n\n");
  for (char table : {'F', 'R'}) {
    printf("const char* const %s[169] = {\n", table == 'F' ? "kHoleFlopLines" : "kHoleRiverLines");
    for (size_t i = 0; i < hands.size(); ++i) {
      const Hand& h = hands[i];
      std::string values;
      if (const char* given = GivenRow(h, table)) {
        values = given;
      } else {
        for (int p = 1; p <= 9; ++p) {
          if (p > 1) values += ",";
          values += Pct(table == 'F' ? tallies[i].flop[p] : tallies[i].river[p], tallies[i].trials);
        }
      }
      printf("    \"%d,%d,%d,%s\",\n", h.lo, h.hi, h.suited, values.c_str());
    }
    printf("};\n\n");
  }
  printf("}  // namespace ts\n");
  fprintf(stderr, "largest standard error %.4f points\n", worstSe);
  return 0;
}
