// The hand categories of a HandScore and the one way to read them.
//
// A HandScore, as the scorer library gives it, holds six hexadecimal digits in
// its low 24 bits: digit 1 (bits 20..23) the category below, digits 2..6 the
// ranks that decide within it (ace 14). Larger is better, so the lowest score
// of a category, CategoryFloor, is also the threshold "at least this good".
#pragma once
#include <cstdint>

namespace ts {

using HandScore = int32_t;

enum class HandCategory : int {
  HighCard = 0,
  Pair = 1,
  TwoPair = 2,
  ThreeOfAKind = 3,
  Straight = 4,
  Flush = 5,
  FullHouse = 6,
  FourOfAKind = 7,
  StraightFlush = 8,
};
inline constexpr int kHandCategoryCount = 9;

// The category digit of a score (0..15; a scorer's score holds 0..8; the
// drawing bonus of a score below a straight may carry it into 1..3).
constexpr HandCategory ScoreCategory(int32_t score) {
  return static_cast<HandCategory>((static_cast<uint32_t>(score) >> 20) & 0xFu);
}
// The same as a number, for tables indexed by category.
constexpr int ScoreCategoryIndex(int32_t score) { return static_cast<int>(ScoreCategory(score)); }

// The lowest score of a category: the category digit and no ranks.
constexpr int32_t CategoryFloor(HandCategory c) { return static_cast<int32_t>(c) << 20; }

}  // namespace ts
