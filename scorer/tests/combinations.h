// Test helper: every set of n distinct card codes, in turn, as argument slots.
// The hole cards (the first two slots) are varied from set to set, so that
// the drawing bonus sees every kind of hole pair across the sets.
#pragma once
#include <cstdint>

namespace ts::scorer_test {

constexpr uint64_t Binomial(int n, int k) {
  uint64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return r;
}

// visit(const int32_t (&args)[7]) returns false to stop.
template <typename Visit>
void ForEachCombination(int n, Visit&& visit) {
  int32_t c[7] = {};
  for (int i = 0; i < n; ++i) c[i] = i + 1;
  uint64_t index = 0;
  const int pairs = n * (n - 1) / 2;
  for (;;) {
    // Pick the hole pair (i, j) from the set's index.
    int p = static_cast<int>(index++ % static_cast<uint64_t>(pairs));
    int i = 0;
    while (p >= n - 1 - i) p -= n - 1 - i, ++i;
    const int j = i + 1 + p;
    int32_t args[7] = {c[i], c[j]};
    for (int k = 0, slot = 2; k < n; ++k)
      if (k != i && k != j) args[slot++] = c[k];
    if (!visit(args)) return;
    // Next set in lexicographic order.
    int k = n - 1;
    while (k >= 0 && c[k] == 52 - (n - 1 - k)) --k;
    if (k < 0) return;
    ++c[k];
    for (int m = k + 1; m < n; ++m) c[m] = c[m - 1] + 1;
  }
}

}  // namespace ts::scorer_test
