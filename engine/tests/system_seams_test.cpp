/*
 * Checks that the seeded random source stays in [0, 1) and replays its sequence from an equal
 * seed, and that the function yielder calls through.
 */
#include "engine/system_seams.h"

#include <gtest/gtest.h>


namespace ts {
namespace {

TEST(SeededRandomSource, StaysBelowOneAndReplays) {
  Random a(42), b(42);
  SeededRandomSource ra(a), rb(b);
  for (int i = 0; i < 100000; ++i) {
    const float x = ra.Rnd();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_EQ(x, rb.Rnd());
  }
}

TEST(FunctionYielder, CallsThrough) {
  int n = 0;
  FunctionYielder y([&] { ++n; });
  y.DoEvents();
  y.DoEvents();
  EXPECT_EQ(n, 2);
  // A yielder given no function has to take DoEvents without failing.
  FunctionYielder empty(nullptr);
  empty.DoEvents();
}


}  // namespace
}  // namespace ts
