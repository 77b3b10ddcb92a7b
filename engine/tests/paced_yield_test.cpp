#include "engine/paced_yield.h"

#include <gtest/gtest.h>

#include "engine/tests/recording_view.h"

namespace ts {
namespace {

using testing::FakeClock;
using testing::FakeYielder;

// How often IfDue yields over a hundred calls, by how far the clock moves
// between two reads; the tick count may wrap during the run.
TEST(PacedYield, YieldsOncePerSliceOfTime) {
  struct Case { Tick start; Tick msPerRead; Tick slice; int yields; };
  const Case cases[] = {
      {1000, 0, 2, 0},           // a clock that stands still: never due
      {1000, 1, 2, 50},          // two calls fill a slice
      {1000, 2, 2, 100},         // every call fills one
      {1000, 1, 5, 20},          // a longer slice: one yield in five calls
      {0xFFFFFFF0u, 1, 2, 50},   // across the wrap of the tick count
  };
  for (const auto& c : cases) {
    FakeClock clock;
    clock.Now = c.start;
    clock.StepPerRead = c.msPerRead;
    FakeYielder yield;
    PacedYield pace(clock, yield, c.slice);
    int yielded = 0;
    for (int i = 0; i < 100; ++i) yielded += pace.IfDue() ? 1 : 0;
    EXPECT_EQ(yield.Calls, c.yields) << c.start << " " << c.msPerRead << " " << c.slice;
    EXPECT_EQ(yielded, c.yields);
  }
}

// Now always yields, and the slice restarts after it: the message loop's own
// time does not count as work.
TEST(PacedYield, NowYieldsAndRestartsTheSlice) {
  FakeClock clock;
  FakeYielder yield;
  PacedYield pace(clock, yield);
  yield.OnYield = [&] { clock.Now += 50; };  // a long handler inside the yield
  pace.Now();
  EXPECT_EQ(yield.Calls, 1);
  EXPECT_FALSE(pace.IfDue());
  clock.Now += kYieldSliceMs - 1;
  EXPECT_FALSE(pace.IfDue());
  clock.Now += 1;
  EXPECT_TRUE(pace.IfDue());
  EXPECT_EQ(yield.Calls, 2);
  EXPECT_FALSE(pace.IfDue());
}

}  // namespace
}  // namespace ts
