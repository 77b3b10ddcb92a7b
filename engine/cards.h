#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// A card as a small integer: 0 is no card, 1..52 is rank + 13 x suit index,
// suit index 0 spades, 1 diamonds, 2 clubs, 3 hearts; rank 1 ace .. 13 king.
// Spades 1..13, diamonds 14..26, clubs 27..39, hearts 40..52. The scorer
// library numbers cards the same way.
using CardCode = int16_t;

inline constexpr bool IsCardCode(int code) { return code >= 1 && code <= 52; }

// Two characters, rank letter (capitals only; "1".."9" as digits, "1" being
// another way to write the ace) then suit letter (any case). Anything else,
// "??" included, gives 0.
CardCode ParseCardText(std::string_view text);

// 1 spades, 2 diamonds, 3 clubs, 4 hearts; 0 for a code outside 1..52.
int16_t CardSuit(int code);
// 1 ace .. 13 king; 0 for a code outside 1..52.
int16_t CardRank(int code);

// "AS", "TD", "9C"; "??" for a code outside 1..52.
std::string CardText(int code);

// 1 and 14 give "A" (card ranks and score digits both carry the ace), 2..9
// the digit, 10 "T", 11 "J", 12 "Q", 13 "K"; anything else the empty text.
std::string RankText(int rank);

// The suit letter of a suit number 1..4 ("S", "D", "C", "H"), else empty.
std::string SuitLetter(int suit);

}  // namespace ts
