/*
 * On real Windows, checks that the system clock advances across a 20 ms sleep and that the decimal
 * separator is a printable character.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/system_seams.h"

namespace ts {
namespace {

TEST(SystemSeams, ClockMovesAndSeparatorIsPrintable) {
  SystemClock c;
  const Tick t0 = c.GetTickCount();
  Sleep(20);
  EXPECT_GT(TickDiff(c.GetTickCount(), t0), 0);
  EXPECT_GT(SystemDecimalSeparator(), ' ');
}

}  // namespace
}  // namespace ts
