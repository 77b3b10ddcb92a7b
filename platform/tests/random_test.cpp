/*
 * Checks that Random is seeded deterministically, that Next stays in [0,1) and spreads evenly
 * enough to deal cards, and that Below(n) stays under n.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/random.h"

namespace ts {
namespace {

TEST(Random, SameSeedSameSequenceOtherSeedOther) {
  // Equal seeds must give equal sequences, seed 43 must differ from 42 at least once in 100 draws,
  // and Seed restarts both generators on one sequence.
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.NextBits(), b.NextBits());
}

TEST(Random, NextStaysBelowOneAndDealsEveryCard) {
  // The deal draws Int(Next() * left + 1): every card 1..52 must come up and
  // nothing outside; roughly evenly over many draws.
  Random r(2024);
  std::array<int, 53> seen{};
  // Truncating x * 52 + 1 maps [0,1) onto 1..52; 52000 draws give 1000 per card on average, and
  // each card must land between 800 and 1200.
  for (int i = 0; i < 52000; ++i) {
    const double x = r.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    const int card = static_cast<int>(x * 52 + 1);
    ASSERT_GE(card, 1);
    ASSERT_LE(card, 52);
    ++seen[card];
  }
  for (int c = 1; c <= 52; ++c) {
    EXPECT_GT(seen[c], 800) << c;
    EXPECT_LT(seen[c], 1200) << c;
  }
}

TEST(Random, BelowStaysInRange) {
  Random r(1);
  // Bounds run from 1, where only 0 is allowed, up to just past half the uint32_t range.
  const uint32_t bounds[] = {1, 2, 3, 52, 1000, 0x80000001u};
  for (uint32_t n : bounds) {
    for (int i = 0; i < 1000; ++i) ASSERT_LT(r.Below(n), n);
  }
}

}  // namespace
}  // namespace ts
