/*
 * Drives UniqueHandle through a fake traits type whose handles are ints and whose Close records
 * each closed value in one shared list, so every case can check exactly which handles were closed
 * and in what order. The fixture empties the list before each case. The last case covers
 * OnScopeExit and its Dismiss.
 */
#include "platform/unique_handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace ts {
namespace {

// Handles are small ints; -1 is empty; every close is recorded.
std::vector<int>& Closed() {
  // A function-local static lives for the whole program and is shared by FakeTraits::Close and the
  // checks.
  static std::vector<int> closed;
  return closed;
}

struct FakeTraits {
  using Handle = int;
  static int Invalid() { return -1; }
  static bool Valid(int h) { return h != -1; }
  static void Close(int h) { Closed().push_back(h); }
};
using Fake = UniqueHandle<FakeTraits>;

class UniqueHandleTest : public ::testing::Test {
 protected:
  void SetUp() override { Closed().clear(); }
};

TEST_F(UniqueHandleTest, ClosesOnceAtScopeEndAndNeverAnEmptyHandle) {
  {
    Fake a(3);
    Fake empty;
    EXPECT_TRUE(a);
    EXPECT_FALSE(empty);
    EXPECT_EQ(a.Get(), 3);
  }
  EXPECT_EQ(Closed(), std::vector<int>{3});
}

TEST_F(UniqueHandleTest, MoveHandsOwnershipOverAndClosesWhatItReplaces) {
  Fake a(1), b(2);
  b = std::move(a);
  // Assigning closes b's own handle 2 before taking over 1, and leaves a empty.
  EXPECT_EQ(Closed(), std::vector<int>{2});
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): the moved-from state is specified
  EXPECT_EQ(b.Get(), 1);
  Fake c(std::move(b));
  EXPECT_EQ(c.Get(), 1);
  c.Reset();
  // Only Reset closed 1; the two moves that carried it closed nothing.
  EXPECT_EQ(Closed(), (std::vector<int>{2, 1}));
}

TEST_F(UniqueHandleTest, ReleaseGivesUpAndPutClosesBeforeRefill) {
  Fake a(5);
  EXPECT_EQ(a.Release(), 5);
  EXPECT_FALSE(a);
  Fake b(6);
  *b.Put() = 7;
  EXPECT_EQ(b.Get(), 7);
  b.Reset(8);
  // Release closed nothing, so 5 is not in the list; 8 stays open until b leaves scope.
  EXPECT_EQ(Closed(), (std::vector<int>{6, 7}));
}

TEST_F(UniqueHandleTest, ScopeExitRunsUnlessDismissed) {
  int runs = 0;
  {
    auto g = OnScopeExit([&] { ++runs; });
  }
  {
    auto g = OnScopeExit([&] { ++runs; });
    // Dismiss cancels the call, so only the first guard adds to runs.
    g.Dismiss();
  }
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ts
