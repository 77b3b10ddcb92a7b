/*
 * Converts between card codes 1..52 and their two-character texts, and splits a code into suit
 * 1..4 and rank 1..13. Parsing "1S" and printing the result gives "AS", because CardText always
 * writes the ace as "A".
 */
#include "engine/cards.h"

namespace ts {

CardCode ParseCardText(std::string_view text) {
  if (text.size() != 2) return 0;
  int rank;
  switch (text[0]) {
    case 'A': rank = 1; break;
    case 'T': rank = 10; break;
    case 'J': rank = 11; break;
    case 'Q': rank = 12; break;
    case 'K': rank = 13; break;
    // Digits '1'..'9' give their own value, so "1S" is the ace of spades. '0' and any other
    // character give 0 and fail the range check below.
    default: rank = (text[0] >= '1' && text[0] <= '9') ? text[0] - '0' : 0;
  }
  if (rank < 1 || rank > 13) return 0;
  int suitBase;
  switch (text[1]) {
    case 'S': case 's': suitBase = 0; break;
    case 'D': case 'd': suitBase = 13; break;
    case 'C': case 'c': suitBase = 26; break;
    case 'H': case 'h': suitBase = 39; break;
    default: return 0;
  }
  // Example: "QH" gives 12 + 39 = 51.
  return static_cast<CardCode>(rank + suitBase);
}

int16_t CardSuit(int code) {
  return IsCardCode(code) ? static_cast<int16_t>((code - 1) / 13 + 1) : 0;
}

int16_t CardRank(int code) {
  if (!IsCardCode(code)) return 0;
  // Kings are multiples of 13, so remainder 0 maps to 13. Code 26 gives 13 and code 27 gives 1.
  int r = code % 13;
  return static_cast<int16_t>(r == 0 ? 13 : r);
}

std::string SuitLetter(int suit) {
  static constexpr const char* kLetters[] = {"S", "D", "C", "H"};
  return (suit >= 1 && suit <= 4) ? kLetters[suit - 1] : "";
}

std::string CardText(int code) {
  if (!IsCardCode(code)) return "??";
  return RankText(CardRank(code)) + SuitLetter(CardSuit(code));
}

std::string RankText(int rank) {
  switch (rank) {
    case 1: case 14: return "A";
    case 10: return "T";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default:
      if (rank >= 2 && rank <= 9) return std::string(1, static_cast<char>('0' + rank));
      return "";
  }
}

}  // namespace ts
