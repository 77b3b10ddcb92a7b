/*
 * Loads the starting-hand tables from the built-in data and answers win chances from them. Each
 * hand code or odds line gives two ranks in either order; both are sorted into hi and lo before
 * indexing. Entries whose ranks, suit flag or digit fall outside the table are skipped.
 * AddHoleOdds also keeps, per opponent count, the largest and smallest percentage of each table
 * and of their mean.
 */
#include "engine/hole_tables.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/hole_data.h"

namespace ts {

namespace {

// The number at the start of text (after blanks), as the old runtime's Val
// read it; 0 when there is none.
template <typename Number>
Number LeadingNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  Number v = 0;
  // from_chars leaves v at 0 when no number starts here, and reading stops at the first character
  // that cannot continue the number.
  std::from_chars(s.data() + i, s.data() + s.size(), v);
  return v;
}

int LeadingInt(std::string_view s) { return LeadingNumber<int>(s); }
float LeadingFloat(std::string_view s) { return LeadingNumber<float>(s); }

bool InRank(int r) { return r >= 1 && r <= 13; }

}  // namespace

void AddHoleCode(HoleTables& t, std::string_view code) {
  if (code.size() < 6) return;
  int a = LeadingInt(code.substr(0, 2));
  int b = LeadingInt(code.substr(2, 2));
  int hi = a > b ? a : b;
  int lo = a > b ? b : a;
  // Example: "130117" gives ranks 13 and 1, suited 1 and chance 7, stored at [13][1][1].
  int s = code[4] - '0';
  int x = code[5] - '0';
  // Built-in data only; a malformed code is dropped rather than written
  // outside the table.
  if (!InRank(hi) || !InRank(lo) || (s != 0 && s != 1) || x < 0 || x > 9) return;
  t.HoleStraightPct[hi][lo][s] = static_cast<uint8_t>(x);
}

void AddHoleOdds(HoleTables& t, std::string_view mode, std::string_view line) {
  std::vector<std::string_view> f;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    f.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Three key fields and nine percentages are needed, or the whole line is dropped. Field n + 2
  // holds the percentage against n opponents.
  if (f.size() < 12) return;
  int a = LeadingInt(f[0]), b = LeadingInt(f[1]);
  int hi = a > b ? a : b;
  int lo = a > b ? b : a;
  int s = LeadingInt(f[2]);
  if (!InRank(hi) || !InRank(lo) || (s != 0 && s != 1)) return;
  const int table = mode == "F" ? 2 : 1;
  for (int n = 1; n <= 9; ++n) {
    const float v = LeadingFloat(f[n + 2]);
    t.HoleOdds[table][hi][lo][s][n] = v;
    if (v > t.HoleOddsMax[table][n]) t.HoleOddsMax[table][n] = v;
    // A minimum of 0 means unset, so the first value always replaces it.
    if (v < t.HoleOddsMin[table][n] || t.HoleOddsMin[table][n] == 0) t.HoleOddsMin[table][n] = v;
    // The mean extremes at index 3 form only once both tables have a value for this count. After
    // that they only move outward, keeping the largest and smallest mean seen.
    if (t.HoleOddsMax[1][n] > 0 && t.HoleOddsMax[2][n] > 0) {
      const float mean = (t.HoleOddsMax[1][n] + t.HoleOddsMax[2][n]) / 2;
      if (mean > t.HoleOddsMax[3][n]) t.HoleOddsMax[3][n] = mean;
    }
    if (t.HoleOddsMin[1][n] > 0 && t.HoleOddsMin[2][n] > 0) {
      const float mean = (t.HoleOddsMin[1][n] + t.HoleOddsMin[2][n]) / 2;
      if (mean < t.HoleOddsMin[3][n] || t.HoleOddsMin[3][n] == 0) t.HoleOddsMin[3][n] = mean;
    }
  }
}

void LoadHoleTables(HoleTables& t) {
  for (const char* code : kHoleCodes) AddHoleCode(t, code);
  for (const char* line : kHoleFlopLines) AddHoleOdds(t, "F", line);
  for (const char* line : kHoleRiverLines) AddHoleOdds(t, "R", line);
}

float HoleWinOdds(const HoleTables& t, int mode, CardCode card1, CardCode card2, int opponents) {
  const int suited = CardSuit(card1) == CardSuit(card2) ? 1 : 0;
  const int r1 = CardRank(card1), r2 = CardRank(card2);
  const int hi = r1 > r2 ? r1 : r2;
  const int lo = r1 > r2 ? r2 : r1;
  if (!InRank(hi) || !InRank(lo) || opponents < 1 || opponents > 9) return 0;
  // The mode comes from the settings store; anything but 1..3 has no table.
  switch (mode) {
    case 1:
    case 2:
      // The tables hold percentages, so dividing by 100 gives 0..1. Mode 3 averages the two
      // tables: 60 and 50 give 0.55.
      return t.HoleOdds[mode][hi][lo][suited][opponents] / 100;
    case 3:
      return (t.HoleOdds[1][hi][lo][suited][opponents] + t.HoleOdds[2][hi][lo][suited][opponents]) / 2 / 100;
    default:
      return 0;
  }
}

}  // namespace ts
