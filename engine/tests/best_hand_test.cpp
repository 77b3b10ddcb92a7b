#include "engine/best_hand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/analysis.h"
#include "engine/cards.h"

namespace ts {
namespace {

// "AH KH" -> codes, up to the given count; missing cards stay 0.
template <size_t N>
std::array<int16_t, N> Cards(const std::string& text) {
  std::array<int16_t, N> out{};
  std::istringstream in(text);
  std::string word;
  for (size_t i = 0; i < N && in >> word; ++i) out[i] = ParseCardText(word);
  return out;
}

int16_t StageOf(const std::array<int16_t, 5>& board) {
  int n = 0;
  for (auto c : board) n += c > 0;
  return static_cast<int16_t>(n == 0 ? 1 : n - 1);
}

TEST(TopPossibleHand, Examples) {
  struct Case { const char* hole; const char* board; int32_t top; };
  const Case cases[] = {
      // A king-high straight flush in spades is still possible on the flop,
      // and queen-high once the turn leaves fewer free places.
      {"AH KH", "9S 8S 2D", 0x8D0000},
      {"AH KH", "9S 8S 2D 2C", 0x8C0000},
      // No straight, flush or full house: three kings with queen and eight;
      // the player's own three queens are not the nuts.
      {"7H 6C", "KS QD 8C 4H 2S", 0x3DC800},
      {"QH QD", "KS QD 8C 4H 2S", 0x3DC800},
      // Four kings with the seven as kicker; with three kings on the board
      // the kicker is the ace.
      {"2C 3D", "KS KD 7C 7H 4S", 0x7D7000},
      {"9C 9D", "KS KD KC 7H 4S", 0x7DE000},
      // The player's ace rules out four aces: aces full of kings.
      {"AH 3C", "AS AD KC 7H 2S", 0x6ED000},
      // Flush: the opponent's best flush fills the free places from the ace
      // down, skipping the player's card.
      {"AS 3D", "KS 9S 5S 8D 2C", 0x5DCB95},
      // Straight: three of the run on the river board, no flush possible.
      {"2C 2D", "9S 8D 7C 2H KH", 0x4B0000},
      // The ace-to-five run counts the ace as the bottom card.
      {"KC KD", "AS 2D 3C 9H QH", 0x450000},
  };
  for (const auto& c : cases) {
    auto board = Cards<5>(c.board);
    EXPECT_EQ(TopPossibleHand(Cards<2>(c.hole), board, StageOf(board)), c.top)
        << std::hex << c.hole << " / " << c.board;
  }
}

TEST(TopPossibleHand, AnythingBeforeTheFlopOrWithoutTwoHoleCards) {
  EXPECT_EQ(TopPossibleHand(Cards<2>("AH KH"), Cards<5>(""), 1), 0x8E0000);
  EXPECT_EQ(TopPossibleHand(Cards<2>("AH"), Cards<5>("9S 8S 2D"), 2), 0x8E0000);
  EXPECT_EQ(TopPossibleHand(Cards<2>("AH KH"), Cards<5>("9S 8S 2D"), 0), 0x8E0000);
}

// The flags from the model, scored through the scorer like the analysis does.
CategoryFlags FlagsFor(const std::string& hole, const std::string& board) {
  TableModel m;
  auto h = Cards<2>(hole);
  auto b = Cards<5>(board);
  m.HoleCards = {0, h[0], h[1]};
  for (int i = 0; i < 5; ++i) m.BoardCards[i + 1] = b[i];
  m.HandStage = StageOf(b);
  UpdateCategoryPossible(m);
  return m.CategoryPossible;
}

std::string FlagText(const std::array<bool, 9>& f) {
  std::string s;
  for (bool b : f) s += b ? '1' : '0';
  return s;
}

TEST(CategoryFlags, Cases) {
  struct Case { const char* hole; const char* board; const char* me; const char* them; };
  // Flags by category 0 high card .. 8 straight flush.
  const Case cases[] = {
      // River: the player's column holds exactly the category he made.
      {"AH KH", "9S 8S 2D 2C 7H", "010000000", "011110110"},
      {"7H 6C", "KS QD 8C 4H 2S", "100000000", "111100000"},
      {"2C 3D", "KS KD 7C 7H 4S", "001000000", "001000110"},
      // Flop, no pair among the player's five cards: no full house for him,
      // and no straight or flush either (no run or suit holds three of them).
      {"AH KH", "9S 8S 2D", "111100000", "111111111"},
      // Flop with a pair: full house and four of a kind stay possible.
      {"AH AD", "9S 8S 2D", "011100110", "111111111"},
      // Turn with two pair: trips are ruled out by the rule for two pair;
      // the full house stays; no run or suit holds four of his six cards.
      {"AH AD", "9S 9C 2D 4H", "001000100", "011110110"},
  };
  for (const auto& c : cases) {
    auto f = FlagsFor(c.hole, c.board);
    EXPECT_EQ(FlagText(f[0]), c.me) << c.hole << " / " << c.board;
    EXPECT_EQ(FlagText(f[1]), c.them) << c.hole << " / " << c.board;
  }
}

TEST(CategoryFlags, RiverSetsExactlyTheMadeCategory) {
  const char* rivers[][2] = {
      {"AS KS", "QS JS TS 2D 3C"}, {"AS AD", "AC AH 2D 3C 9S"}, {"4S 5D", "6C 7H 8S KD KC"},
      {"2S 7D", "9C JH KS 4D 5C"}, {"2S 2D", "2C 9H 9S 4D 5C"},
  };
  for (auto& r : rivers) {
    auto f = FlagsFor(r[0], r[1]);
    int set = 0;
    for (bool b : f[0]) set += b;
    EXPECT_EQ(set, 1) << r[0] << " / " << r[1];
  }
}

}  // namespace
}  // namespace ts
