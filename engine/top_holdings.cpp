#include "engine/top_holdings.h"

#include <cmath>
#include <cstdio>

namespace ts {

int32_t RoundHalfEven(double v) {
  // nearbyint rounds in the current mode, which the program never changes
  // from round-to-nearest-even.
  return static_cast<int32_t>(std::nearbyint(v));
}

std::string PercentText(float p) {
  return std::to_string(RoundHalfEven(static_cast<double>(p * 100.0f))) + "%";
}

// Entries 1..25 are used, best first; entry 0 is never filled, so the walk
// stops at place 1 at the latest.
void InsertHolding(TopHandList& list, CardCode c1, CardCode c2, float strength) {
  if (!(strength > list[25].Strength)) return;
  int pos = 25;
  while (pos > 1 && list[pos - 1].Strength < strength) {
    list[pos] = list[pos - 1];
    --pos;
  }
  list[pos] = {c1, c2, strength};
}

void InsertOwnHand(TopHandList& list, CardCode c1, CardCode c2, float strength) {
  if (!(strength >= list[25].Strength)) return;
  int pos = 25;
  while (pos > 1 && list[pos - 1].Strength <= strength) {
    list[pos] = list[pos - 1];
    --pos;
  }
  list[pos] = {c1, c2, strength};
}

float HandRankPercent(int32_t rank, int32_t total) {
  if (total <= 0) return 0;
  double pct = static_cast<double>(total - rank + 1) / total * 100.0;
  return static_cast<float>(std::nearbyint(pct * 10.0) / 10.0);
}

std::string HandRankPercentText(float pct, char decimalSeparator) {
  // Seven significant digits is what a single-precision value shows as text;
  // %g drops the trailing zeros and a bare decimal point.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(pct));
  std::string s(buf);
  for (char& ch : s)
    if (ch == '.') ch = decimalSeparator;
  return s;
}

std::string MyRankText(int32_t rank, int32_t total, const std::string& pctText) {
  return std::to_string(rank) + "\r\n/ " + std::to_string(total) + "\r\n(" + pctText + "%)";
}

}  // namespace ts
