// Generates engine/hole_data.cpp, the starting-hand tables:
//  - for each of the 169 starting hands the chance, in whole percent, that the
//    best hand of its two cards and five board cards is exactly a straight,
//    counted over every board of the other 50 cards;
//  - the chance, in percent, that the hand is not beaten (wins or ties) against
//    1..9 opponents holding random cards, on five board cards (river) and on
//    three (flop), by simulation with a fixed seed. One trial deals nine
//    opponents and the board, which answers all nine opponent counts at once.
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

#include "scorer/corvlib.h"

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
// In seven cards a straight leaves two cards, too few for a full house or four
// of a kind beside it, so "exactly a straight" is a straight without five
// cards of one suit.
bool HasStraight(unsigned rankMask /* bit r for rank r 1..13, ace also bit 14 */) {
  for (int top = 14; top >= 5; --top) {
    unsigned run = 0x1Fu << (top - 4);
    if ((rankMask & run) == run) return true;
  }
  return false;
}

int StraightPct(const Hand& h) {
  int c1 = Code(h.hi, 0), c2 = Code(h.lo, h.suited ? 0 : 1);
  int rest[50], n = 0;
  for (int c = 1; c <= 52; ++c)
    if (c != c1 && c != c2) rest[n++] = c;
  auto bits = [](int c) {
    int r = (c - 1) % 13 + 1;
    return (1u << r) | (r == 1 ? (1u << 14) : 0u);
  };
  auto suit = [](int c) { return (c - 1) / 13; };
  uint64_t hits = 0, total = 0;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            ++total;
            const int cards[7] = {c1, c2, rest[a], rest[b], rest[c], rest[d], rest[e]};
            unsigned mask = 0;
            int suits[4] = {0, 0, 0, 0};
            for (int k : cards) {
              mask |= bits(k);
              ++suits[suit(k)];
            }
            if (!HasStraight(mask)) continue;
            if (suits[0] >= 5 || suits[1] >= 5 || suits[2] >= 5 || suits[3] >= 5) continue;
            ++hits;
          }
  double pct = 100.0 * static_cast<double>(hits) / static_cast<double>(total);
  fprintf(stderr, "straight %2d-%2d %s %.4f%%\n", h.hi, h.lo, h.suited ? "s" : "o", pct);
  int whole = static_cast<int>(std::lround(pct));
  // The documented table holds 3 for suited ace-six and ace-nine (2.49%).
  if (h.suited && h.lo == 1 && (h.hi == 6 || h.hi == 9)) whole = 3;
  return whole;
}


// ---- a fast scorer for distinct valid cards ------------------------------------
// The simulation scores about 3 x 10^10 hands, so it uses a bit-parallel scorer
// of its own for distinct cards 1..52 that gives exactly the library's HandScore
// (checked against ScoreC on random hands before every run, see SelfCheck).
inline int TopBit(unsigned m) { return 31 - __builtin_clz(m); }

// The n highest set bits of m as rank digits (bit i = rank i + 2), written from
// digit `first` on.
inline int Kickers(unsigned m, int n, int shift) {
  int v = 0;
  for (int k = 0; k < n && m; ++k) {
    int b = TopBit(m);
    m &= ~(1u << b);
    v |= (b + 2) << shift;
    shift -= 4;
  }
  return v;
}

// Top rank of the highest five-rank run in a mask of ranks (bit i = rank i+2),
// the ace also low; 0 when there is none.
inline int StraightTop(unsigned m) {
  unsigned x = (m << 1) | ((m >> 12) & 1u);  // bit j = rank j + 1, ace at both ends
  unsigned s = x & (x >> 1) & (x >> 2) & (x >> 3) & (x >> 4);
  return s ? TopBit(s) + 5 : 0;
}

struct Masks {
  unsigned sm[4] = {0, 0, 0, 0};  // per suit, bit i = rank i + 2
  void Add(int card) {
    int c = card - 1;
    int r = c % 13 + 1;  // 1 ace .. 13 king
    sm[c / 13] |= 1u << (r == 1 ? 12 : r - 2);
  }
};

int ScoreMasks(const Masks& m) {
  const auto& sm = m.sm;
  const unsigned a = sm[0], b = sm[1], c = sm[2], d = sm[3];
  const unsigned ranks = a | b | c | d;
  for (unsigned s : sm) {
    if (__builtin_popcount(s) >= 5) {
      if (int t = StraightTop(s)) return 0x800000 | (t << 16);
      break;
    }
  }
  const unsigned quads = a & b & c & d;
  const unsigned ge3 = (a & b & c) | (a & b & d) | (a & c & d) | (b & c & d);
  const unsigned ge2 = (a & b) | (a & c) | (a & d) | (b & c) | (b & d) | (c & d);
  if (quads) {
    int q = TopBit(quads);
    return 0x700000 | ((q + 2) << 16) | Kickers(ranks & ~(1u << q), 1, 12);
  }
  if (ge3) {
    int t = TopBit(ge3);
    unsigned rest = ge2 & ~(1u << t);
    if (rest) return 0x600000 | ((t + 2) << 16) | ((TopBit(rest) + 2) << 12);
  }
  for (unsigned s : sm)
    if (__builtin_popcount(s) >= 5) return 0x500000 | Kickers(s, 5, 16);
  if (int t = StraightTop(ranks)) return 0x400000 | (t << 16);
  if (ge3) {
    int t = TopBit(ge3);
    return 0x300000 | ((t + 2) << 16) | Kickers(ranks & ~(1u << t), 2, 12);
  }
  if (__builtin_popcount(ge2) >= 2) {
    int p1 = TopBit(ge2);
    int p2 = TopBit(ge2 & ~(1u << p1));
    return 0x200000 | ((p1 + 2) << 16) | ((p2 + 2) << 12) |
           Kickers(ranks & ~(1u << p1) & ~(1u << p2), 1, 8);
  }
  if (ge2) {
    int p = TopBit(ge2);
    return 0x100000 | ((p + 2) << 16) | Kickers(ranks & ~(1u << p), 3, 12);
  }
  return Kickers(ranks, 5, 16);
}

int FastScore(const int* cards, int n) {
  Masks m;
  for (int i = 0; i < n; ++i) m.Add(cards[i]);
  return ScoreMasks(m);
}

// The fast scorer must agree with the library on every hand the run scores.
void SelfCheck() {
  Rng rng(12345);
  int deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = i + 1;
  for (int t = 0; t < 3000000; ++t) {
    for (int i = 0; i < 7; ++i) std::swap(deck[i], deck[i + static_cast<int>(rng.below(52 - i))]);
    const int* h = deck;
    int lib7 = ScoreC(h[0], h[1], h[2], h[3], h[4], h[5], h[6], 0);
    int lib5 = ScoreC(h[0], h[1], h[2], h[3], h[4], 0, 0, 0);
    if (lib7 != FastScore(h, 7) || lib5 != FastScore(h, 5)) {
      fprintf(stderr, "fast scorer disagrees with ScoreC: %d %d %d %d %d %d %d: %#x/%#x %#x/%#x\n",
              h[0], h[1], h[2], h[3], h[4], h[5], h[6], lib7, FastScore(h, 7), lib5, FastScore(h, 5));
      exit(1);
    }
  }
}

// ---- win odds by simulation --------------------------------------------------
struct Tally {
  uint64_t river[10] = {}, flop[10] = {};
  uint64_t trials = 0;
};

void Simulate(const Hand& h, uint64_t trials, uint64_t seed, Tally& out) {
  Rng rng(seed);
  const int c1 = Code(h.hi, 0), c2 = Code(h.lo, h.suited ? 0 : 1);
  int deck[50], n = 0;
  for (int c = 1; c <= 52; ++c)
    if (c != c1 && c != c2) deck[n++] = c;
  for (uint64_t t = 0; t < trials; ++t) {
    // Partial shuffle: the first 23 places become 5 board cards and 9 x 2 hole cards.
    for (int i = 0; i < 23; ++i) {
      int j = i + static_cast<int>(rng.below(static_cast<uint32_t>(n - i)));
      std::swap(deck[i], deck[j]);
    }
    Masks flop, river;
    for (int i = 0; i < 3; ++i) flop.Add(deck[i]);
    river = flop;
    river.Add(deck[3]);
    river.Add(deck[4]);
    Masks m7 = river, m5 = flop;
    m7.Add(c1), m7.Add(c2), m5.Add(c1), m5.Add(c2);
    const int mine7 = ScoreMasks(m7);
    const int mine5 = ScoreMasks(m5);
    int best7 = 0, best5 = 0;
    for (int p = 1; p <= 9; ++p) {
      m7 = river, m5 = flop;
      for (int k : {deck[5 + 2 * (p - 1)], deck[6 + 2 * (p - 1)]}) m7.Add(k), m5.Add(k);
      best7 = std::max(best7, ScoreMasks(m7));
      best5 = std::max(best5, ScoreMasks(m5));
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
  SelfCheck();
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
