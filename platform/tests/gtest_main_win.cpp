// The entry of every Windows test program, in place of gtest_main. A program
// run as one of a few shards gets its share of the cases from
// GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX; a copy of the program that one of
// its cases starts, with a filter of its own, must run that whole filter, not
// its share of it, so the variables go once GoogleTest has picked the cases
// (before the first environment is set up) and no process started later
// inherits them.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

class ShardForThisProgramOnly : public testing::Environment {
 public:
  void SetUp() override {
    for (const wchar_t* name : {L"GTEST_TOTAL_SHARDS", L"GTEST_SHARD_INDEX"}) {
      SetEnvironmentVariableW(name, nullptr);
      _wputenv_s(name, L"");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new ShardForThisProgramOnly);
  return RUN_ALL_TESTS();
}
