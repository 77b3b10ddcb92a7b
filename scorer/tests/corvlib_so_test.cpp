// Other native programs can load libCorvlib.so and find ScoreC in it; the
// scorer's inner functions stay hidden.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "scorer/corvlib.h"

namespace {

// The test program's folder (the native build has no ProgramFolder).
std::string OwnFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.find_last_of('/'));
}

TEST(CorvlibSharedLibrary, LoadsAndScores) {
  void* lib = dlopen((OwnFolder() + "/libCorvlib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using Score = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
  auto score = reinterpret_cast<Score>(dlsym(lib, "ScoreC"));
  ASSERT_NE(score, nullptr);
  EXPECT_NE(reinterpret_cast<void*>(score), reinterpret_cast<void*>(&ScoreC));  // not our static copy
  EXPECT_EQ(score(1, 13, 12, 11, 10, 0, 0, 0), 0x8E0000);
  EXPECT_EQ(score(1, 9, 13, 4, 20, 0, 0, 1), 0x3FFFFF);
  EXPECT_EQ(score(1, 1, 0, 0, 0, 0, 0, 0), 0x1E0000);
  EXPECT_EQ(dlsym(lib, "_ZN2ts6scorer13ScoreAnyCardsERA7_Kii"), nullptr);
  dlclose(lib);
}

}  // namespace
