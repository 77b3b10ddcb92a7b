/*
 * Prepares hand records for scoring and turns scores and probabilities into display text. A score
 * keeps six 4-bit digits in its low 24 bits, which GetScoreDigit and SetScoreDigit read and write
 * counting from the left. The text builders read rank digits 2 and 3 through ScoreDigitRankName.
 * StartingHandName reads Suit and Rank, so FillHandSuitsRanks must have run on the record first.
 */
#include "engine/hand.h"

#include <cmath>
#include <cstdio>

#include "platform/text1252.h"

namespace ts {

bool FillHandSuitsRanks(HandCards& hand, int maxCount) {
  // The record holds seven cards; a larger count must not walk past it.
  if (maxCount > 7) maxCount = 7;
  int done = 0;
  for (int i = 1; i <= maxCount; ++i) {
    HandCard& e = hand.Cards[i];
    // Stops at the first empty slot, so Count is the number of leading cards and any card after a
    // gap is ignored.
    if (e.Card <= 0) break;
    e.Suit = CardSuit(e.Card);
    e.Rank = CardRank(e.Card);
    done = i;
  }
  hand.Count = static_cast<int16_t>(done);
  return done > 0;
}

int16_t GetScoreDigit(int32_t score, int k) {
  if (k < 1 || k > 6) return -1;
  // Digit 1 sits in bits 20..23 and digit 6 in bits 0..3. Example: score 0x3E2000 with k 2 gives
  // 0xE (14).
  return static_cast<int16_t>((static_cast<uint32_t>(score) >> (4 * (6 - k))) & 0xF);
}

int32_t SetScoreDigit(int32_t score, int k, int rank) {
  if (k < 1 || k > 6 || rank < 0 || rank > 15) return -1;
  if (rank == 1) rank = 14;
  const int shift = 4 * (6 - k);
  // Bits above the six digits are dropped. Example: SetScoreDigit(0x312000, 2, 1) writes 14 and
  // gives 0x3E2000.
  uint32_t low = static_cast<uint32_t>(score) & 0xFFFFFFu;
  low = (low & ~(0xFu << shift)) | (static_cast<uint32_t>(rank) << shift);
  return static_cast<int32_t>(low);
}

std::string RankName(const LanguageTable& texts, int rank, bool shortForm) {
  if (rank < 1 || rank > 14) return "";
  if (rank == 1) rank = 14;
  if (shortForm) return RankText(rank);
  // Long names are stored from the ace down: ace at kLangAce, king at kLangAce + 1, two at
  // kLangAce + 12.
  return LangText(texts, kLangAce + (14 - rank));
}

std::string ScoreDigitRankName(const LanguageTable& texts, int32_t score, int n, bool shortForm) {
  // n counts from 0 after the category digit, so n 1 reads digit 2 and n 2 reads digit 3.
  return RankName(texts, GetScoreDigit(score, n + 1), shortForm);
}

namespace {

// Only "six", in any case, takes "es" ("Sixes"); every other word takes "s".
std::string Plural(const std::string& longName) { return UCase(longName) == "SIX" ? "es" : "s"; }

char UpperFirst(const std::string& s) {
  if (s.empty()) return 0;
  char c = s[0];
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

std::string HandScoreText(const LanguageTable& texts, int32_t score) {
  const std::string L = ScoreDigitRankName(texts, score, 1, false);
  const std::string S = ScoreDigitRankName(texts, score, 1, true);
  const std::string S2 = ScoreDigitRankName(texts, score, 2, true);
  switch (ScoreCategory(score)) {
    case HandCategory::StraightFlush:
      if (L.empty()) return LangText(texts, kLangStraightFlush);
      // A straight flush is named royal when its top rank word starts with the same letter as the
      // ace's word; only the first letters are compared.
      if (UpperFirst(L) == UpperFirst(LangText(texts, kLangAce))) return LangText(texts, kLangRoyalFlush);
      return LangText(texts, kLangStraightFlush) + " " + LangText(texts, kLangToThe) + " " + S;
    case HandCategory::FourOfAKind:
      if (L.empty()) return LangText(texts, kLangFourOfAKind);
      return LangText(texts, kLangFourOfAKind) + " (" + L + Plural(L) + ")";
    case HandCategory::FullHouse:
      if (L.empty()) return LangText(texts, kLangFullHouse);
      return LangText(texts, kLangFullHouse) + " (" + S + "s full of " + S2 + "s)";
    case HandCategory::Flush:
      if (L.empty()) return LangText(texts, kLangFlush);
      return LangText(texts, kLangFlush) + " (" + L + " " + LangText(texts, kLangHigh) + ")";
    case HandCategory::Straight:
      if (L.empty()) return LangText(texts, kLangStraight);
      return LangText(texts, kLangStraight) + " " + LangText(texts, kLangToThe) + " " + L;
    case HandCategory::ThreeOfAKind:
      if (L.empty()) return LangText(texts, kLangTrips);
      return "3 " + L + Plural(L);
    case HandCategory::TwoPair:
      if (S.empty()) return LangText(texts, kLangTwoPair);
      return LangText(texts, kLangTwoPair) + " (" + S + "s " + LangText(texts, kLangAnd) + " " + S2 + "s)";
    case HandCategory::Pair:
      if (L.empty()) return LangText(texts, kLangPair);
      return "Pair of " + L + Plural(L);
    case HandCategory::HighCard:
      if (L.empty()) return LangText(texts, kLangHighCard);
      return L + " " + LangText(texts, kLangHigh);
    default:
      return "";
  }
}

std::string StartingHandName(const LanguageTable& texts, const HandCards& hand) {
  const HandCard& a = hand.Cards[1];
  const HandCard& b = hand.Cards[2];
  int r1 = a.Rank, r2 = b.Rank;
  if (r1 == r2) {
    const std::string L = RankName(texts, r1, false);
    return "Pocket " + L + Plural(L);
  }
  int hi = r1 > r2 ? r1 : r2;
  int lo = r1 > r2 ? r2 : r1;
  // The ace is rank 1, the lowest, so it is moved to the top as 14. Ranks 1 and 13 then read
  // "A-K", not "K-A".
  if (lo == 1) {
    lo = hi;
    hi = 14;
  }
  return RankName(texts, hi, true) + "-" + RankName(texts, lo, true) +
         (a.Suit == b.Suit ? " Suited" : " Offsuit");
}

std::string OddsAgainstText(double p, int decimals, char decimalSeparator) {
  if (p <= 0) return "0%";
  if (p < 0.001) return "<1%";
  if (p > 1) return "0:1";
  double r = (1 - p) / p;
  // nearbyint rounds halves to even in the default rounding mode.
  if (r > 10) r = std::nearbyint(r);
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  const double scale = std::pow(10.0, decimals);
  r = std::nearbyint(r * scale) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  std::string s = buf;
  // Trailing zeros and a bare point are cut. With two decimals, p 0.5 prints "1.00" and becomes
  // "1:1"; p 0.3 gives "2.33:1".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  for (char& ch : s)
    if (ch == '.') ch = decimalSeparator;
  return s + ":1";
}

}  // namespace ts
