// Every seven-card set against the reference scorer (long run).
#include <gtest/gtest.h>

#include "scorer/corvlib.h"
#include "scorer/tests/combinations.h"
#include "scorer/tests/reference_scorer.h"

namespace ts::scorer_test {
namespace {

TEST(EverySevenCardSet, MatchesReference) {
  uint64_t sets = 0;
  int bad = 0;
  ForEachCombination(7, [&](const int32_t (&a)[7]) {
    // Alternating the flag checks that seven cards score the same with and without the drawing
    // bonus.
    const int32_t bonus = static_cast<int32_t>(sets++ & 1);  // never added on seven cards
    const int32_t got = ScoreC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], bonus);
    const int32_t want = ReferenceScore(a, bonus);
    // Every mismatch is counted, but only the first ten are reported.
    if (got != want && ++bad <= 10)
      ADD_FAILURE() << std::hex << "{" << std::dec << a[0] << ',' << a[1] << ',' << a[2] << ',' << a[3] << ','
                    << a[4] << ',' << a[5] << ',' << a[6] << std::hex << "}: 0x" << got << ", reference 0x" << want;
    // Returning false ends the walk once an eleventh mismatch is found.
    return bad <= 10;
  });
  EXPECT_EQ(bad, 0);
  // 52 choose 7 is 133,784,560 sets, so this only holds when the walk ran to its end.
  EXPECT_EQ(sets, Binomial(52, 7));
}

}  // namespace
}  // namespace ts::scorer_test
