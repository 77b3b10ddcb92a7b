// The scorer against the reference scorer: every set of two to six cards
// with the bonus on and off, random seven-card hands, and random argument
// vectors full of ends, repeated codes and codes outside 1..52.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "scorer/corvlib.h"
#include "scorer/hand_score.h"
#include "scorer/tests/combinations.h"
#include "scorer/tests/reference_scorer.h"

namespace ts::scorer_test {
namespace {

// Stops a run at the first few differences instead of printing millions.
class Mismatches {
 public:
  bool Check(const int32_t (&a)[7], int32_t bonus, int32_t got, int32_t want, const char* what) {
    if (got == want) return true;
    if (++count_ <= 10)
      ADD_FAILURE() << std::hex << what << " of {" << std::dec << a[0] << ',' << a[1] << ',' << a[2] << ','
                    << a[3] << ',' << a[4] << ',' << a[5] << ',' << a[6] << "} bonus " << bonus << std::hex
                    << ": 0x" << got << ", reference 0x" << want;
    return false;
  }
  bool TooMany() const { return count_ > 10; }

 private:
  int count_ = 0;
};

int32_t CallScoreC(const int32_t (&a)[7], int32_t bonus) {
  return ScoreC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], bonus);
}

// {cards, part}: the six-card sets are checked in four interleaved parts so
// that the sanitizer build can run them side by side.
struct SetRun {
  int cards;
  int part;
  int parts;
};

void PrintTo(const SetRun& r, std::ostream* os) { *os << r.cards << " cards, part " << r.part + 1 << "/" << r.parts; }

class EverySet : public ::testing::TestWithParam<SetRun> {};

TEST_P(EverySet, MatchesReferenceWithAndWithoutBonus) {
  const SetRun run = GetParam();
  Mismatches bad;
  uint64_t sets = 0;
  ForEachCombination(run.cards, [&](const int32_t (&args)[7]) {
    if (sets++ % static_cast<uint64_t>(run.parts) != static_cast<uint64_t>(run.part)) return true;
    for (int32_t bonus : {0, 1}) {
      const int32_t want = ReferenceScore(args, bonus);
      bad.Check(args, bonus, CallScoreC(args, bonus), want, "ScoreC");
    }
    return !bad.TooMany();
  });
  EXPECT_EQ(sets, Binomial(52, run.cards));
}

INSTANTIATE_TEST_SUITE_P(Scorer, EverySet,
                         ::testing::Values(SetRun{2, 0, 1}, SetRun{3, 0, 1}, SetRun{4, 0, 1}, SetRun{5, 0, 1},
                                           SetRun{6, 0, 4}, SetRun{6, 1, 4}, SetRun{6, 2, 4}, SetRun{6, 3, 4}),
                         [](const ::testing::TestParamInfo<SetRun>& i) {
                           return std::to_string(i.param.cards) + "cards_part" + std::to_string(i.param.part + 1) +
                                  "of" + std::to_string(i.param.parts);
                         });

// Distinct valid cards also through the slow path, which otherwise only sees
// odd input: it must agree on ordinary hands too.
TEST(ScorerRandom, SevenDistinctCardsBothPaths) {
  std::mt19937_64 rng(20261214);
  Mismatches bad;
  for (int i = 0; i < 3'000'000 && !bad.TooMany(); ++i) {
    int32_t args[7];
    uint64_t used = 0;
    for (int k = 0; k < 7; ++k) {
      int32_t c;
      do c = static_cast<int32_t>(rng() % 52 + 1);
      while (used >> c & 1);
      used |= uint64_t{1} << c;
      args[k] = c;
    }
    const int32_t bonus = static_cast<int32_t>(i & 1);
    const int32_t want = ReferenceScore(args, bonus);
    bad.Check(args, bonus, CallScoreC(args, bonus), want, "ScoreC");
    if (i % 8 == 0) bad.Check(args, bonus, scorer::ScoreAnyCards(args, bonus), want, "slow path");
  }
}

TEST(ScorerRandom, DistinctHandsOfEverySizeThroughSlowPath) {
  std::mt19937_64 rng(7);
  Mismatches bad;
  for (int i = 0; i < 300'000 && !bad.TooMany(); ++i) {
    int32_t args[7] = {};
    const int n = 2 + i % 6;
    uint64_t used = 0;
    for (int k = 0; k < n; ++k) {
      int32_t c;
      do c = static_cast<int32_t>(rng() % 52 + 1);
      while (used >> c & 1);
      used |= uint64_t{1} << c;
      args[k] = c;
    }
    const int32_t bonus = static_cast<int32_t>(rng() % 2);
    bad.Check(args, bonus, scorer::ScoreAnyCards(args, bonus), ReferenceScore(args, bonus), "slow path");
  }
}

// Ends in the middle, repeated codes, codes just outside 1..52 and far off
// (including those whose low six bits look like a card), odd bonus flags.
TEST(ScorerRandom, OddArgumentVectors) {
  static const int32_t kInvalid[] = {-1, -13, -52, 53, 54, 63, 64, 65, 66, 100, 117, 1000, INT_MIN, INT_MAX};
  static const int32_t kBonus[] = {1, 1, 1, 0, 2, -1, INT_MIN};
  std::mt19937_64 rng(42);
  Mismatches bad;
  for (int i = 0; i < 2'000'000 && !bad.TooMany(); ++i) {
    int32_t args[7];
    for (int k = 0; k < 7; ++k) {
      const uint64_t pick = rng() % 100;
      if (pick < 6) args[k] = 0;
      else if (pick < 20 && k > 0) args[k] = args[rng() % k];
      else if (pick < 30) args[k] = kInvalid[rng() % std::size(kInvalid)];
      else if (pick < 40) args[k] = static_cast<int32_t>(rng() % 4 * 13 + 1 + rng() % 5 * 3 % 13);  // crowd a few ranks
      else args[k] = static_cast<int32_t>(rng() % 52 + 1);
    }
    const int32_t bonus = kBonus[rng() % std::size(kBonus)];
    bad.Check(args, bonus, CallScoreC(args, bonus), ReferenceScore(args, bonus), "ScoreC");
  }
}

// Without the bonus the order of the cards does not matter.
TEST(ScorerRandom, OrderDoesNotMatterWithoutBonus) {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 100'000; ++i) {
    int32_t args[7];
    for (auto& c : args) c = static_cast<int32_t>(rng() % 56);  // some ends, some 53..55
    int32_t n = 0;
    while (n < 7 && args[n] != 0) ++n;
    int32_t shuffled[7] = {args[0], args[1], args[2], args[3], args[4], args[5], args[6]};
    std::shuffle(shuffled, shuffled + n, rng);
    ASSERT_EQ(CallScoreC(shuffled, 0), CallScoreC(args, 0));
  }
}

}  // namespace
}  // namespace ts::scorer_test
