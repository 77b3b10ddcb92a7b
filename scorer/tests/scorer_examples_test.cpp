// The scorer's documented examples and the decided corner cases, checked on
// the library entry point and on the reference scorer alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scorer/corvlib.h"
#include "scorer/tests/hand_text.h"
#include "scorer/tests/reference_scorer.h"

namespace ts::scorer_test {
namespace {

struct Example {
  const char* cards;
  int32_t drawBonus;
  int32_t expected;
};

const Example kExamples[] = {
    // Fewer than two cards, whatever follows the end.
    {"", 0, 0},
    {"AS", 0, 0},
    {"AS 0 KS QS JS TS", 0, 0},
    {"AS 0 KS QS JS TS", 1, 0},
    // Two cards; a repeated code is two cards.
    {"2S 2D", 0, 0x120000},
    {"AS AS", 0, 0x1E0000},
    // Codes outside 1..52 count toward n only.
    {"AS 53", 0, 0x0E0000},
    {"53 54", 0, 0},
    {"AS -1", 0, 0x0E0000},
    {"-2147483648 2147483647 AS", 0, 0x0E0000},
    // Runs, the ace at both ends.
    {"AS 2D 3C 4H 5S", 0, 0x450000},
    {"AS 2S 3S 4S 5S", 0, 0x850000},
    {"AS KS QS JS TS", 0, 0x8E0000},
    {"9S TD JC QH KS AD 2C", 0, 0x4E0000},
    {"6S 5S 4S 3S 2S AS KD", 0, 0x860000},
    // Full houses; a second three of a kind serves as the pair.
    {"KS KD KC 2H 2S", 0, 0x6D2000},
    {"AS AD AC KH KS QD QC", 0, 0x6ED000},
    {"2S 2D 2C KH KS KD 7C", 0, 0x6D2000},
    {"2S 2D 2C KH KS", 0, 0x62D000},
    // Four of a kind: no kicker on four cards.
    {"9S 9D 9C 9H", 0, 0x790000},
    {"9S 9D 9C 9H 2D", 0, 0x792000},
    // Two pair: a third pair supplies the kicker.
    {"AS AD KC KH QS QD 2C", 0, 0x2EDC00},
    {"AS AD KC KH", 0, 0x2ED000},
    // Pair and high card.
    {"AS AD 7C 5H 3S 2D", 0, 0x1E7530},
    {"AS JD 9C 7H 5S 3D 2C", 0, 0x0EB975},
    {"KS 7D 3C", 0, 0x0D7300},
    // Three of a kind, with and without kickers.
    {"7S 7D 7C", 0, 0x370000},
    {"7S 7D 7C AH 2D 9C", 0, 0x37E900},
    // Flush: the five highest of the suit.
    {"AH 2H 7H 9H JH KH 3S", 0, 0x5EDB97},
    // The drawing bonus: flush draw with both hole cards, capped below a straight.
    {"AS 9S KS 4S 7D", 0, 0x0ED974},
    {"AS 9S KS 4S 7D", 1, 0x3FFFFF},
    // One completing rank on the turn.
    {"AD KC QH JS 2C 3D", 1, 0x16DCB3},
    {"AD KC QH JS 2C 3D", 0, 0x0EDCB3},
    {"AD KC QH JS 2C 3D", 2, 0x0EDCB3},
    {"AD KC QH JS 2C 3D", -1, 0x0EDCB3},
    // Never on seven cards, never on a straight or better.
    {"AD KC QH JS 2C 3D 8H", 1, 0x0EDCB8},
    {"AS 2D 3C 4H 5S", 1, 0x450000},
    {"AS 2S 3S 4S 9S", 1, 0x5E9432},
    // Decided corner cases: a rank held four or more times (only possible with
    // repeated codes) is four of a kind; repeated codes are separate flush cards;
    // a total of exactly 0x400000 is capped too.
    {"AS AS AS AS KD", 0, 0x7ED000},
    {"AS AS AS AS AS", 0, 0x7E0000},
    {"AS AS KS QS JS", 0, 0x5EEDCB},
    {"8S 8D 8C 53 54", 1, 0x3FFFFF},
    {"8S 8D 8C 53 54", 0, 0x380000},
};

TEST(ScorerExamples, LibraryEntryAndReference) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(std::string(e.cards) + " bonus " + std::to_string(e.drawBonus));
    const auto h = Hand(e.cards);
    EXPECT_EQ(ScoreC(h[0], h[1], h[2], h[3], h[4], h[5], h[6], e.drawBonus), e.expected) << std::hex << "ScoreC";
    const int32_t args[7] = {h[0], h[1], h[2], h[3], h[4], h[5], h[6]};
    EXPECT_EQ(ReferenceScore(args, e.drawBonus), e.expected) << std::hex << "reference";
  }
}

}  // namespace
}  // namespace ts::scorer_test
