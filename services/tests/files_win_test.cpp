// File and path helpers against the real file system of the Wine prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/app_win.h"
#include "platform/text1252_win.h"
#include "services/files_win.h"

namespace ts {
namespace {

// Fixture that builds a small tree under the temp folder for each test: a long-named folder
// holding one long-named file, an empty folder, and an empty file die.now.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    // One folder per test process: the cases run side by side in one prefix.
    root_ = std::string(tmp) + "ts files test " + std::to_string(GetCurrentProcessId());
    // Cleaning first clears anything left by an earlier run under the same process id, so the
    // creation calls below start from nothing.
    Clean();
    CreateDirectoryA(root_.c_str(), nullptr);
    CreateDirectoryA((root_ + "\\A Long Folder Name").c_str(), nullptr);
    CreateDirectoryA((root_ + "\\empty").c_str(), nullptr);
    std::ofstream(root_ + "\\A Long Folder Name\\Some Long File.txt") << "x";
    std::ofstream(root_ + "\\die.now") << "";
  }
  void TearDown() override { Clean(); }
  // Files go before their folders and the root goes last, since RemoveDirectoryA removes only
  // empty folders; each call just fails when its item is absent.
  void Clean() {
    DeleteFileA((root_ + "\\A Long Folder Name\\Some Long File.txt").c_str());
    RemoveDirectoryA((root_ + "\\A Long Folder Name").c_str());
    RemoveDirectoryA((root_ + "\\empty").c_str());
    DeleteFileA((root_ + "\\die.now").c_str());
    RemoveDirectoryA(root_.c_str());
  }
  std::string root_;
};

TEST_F(Files, FileExistsCases) {
  // Folders count as existing, a trailing backslash lists the folder, and wildcards match as a
  // listing would. Unknown drives or characters such as | ? < > give false rather than an error.
  const std::pair<std::string, bool> cases[] = {
      {root_ + "\\die.now", true},
      {root_ + "\\A Long Folder Name", true},  // a folder counts
      {root_ + "\\A Long Folder Name\\", true},  // lists the folder
      {root_ + "\\empty\\", true},
      {root_ + "\\*.now", true},
      {root_ + "\\*.nothing", false},
      {root_ + "\\missing.txt", false},
      {root_ + "\\missing\\", false},
      {"\\", false},
      {"", false},
      {"Q:\\no drive\\file.txt", false},
      {"C:\\bad|name?<>", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(FileExists(path), expected) << path;
}

// The quit file's test: the listing's answer for every name without a
// pattern, from one attribute query.
TEST_F(Files, PathExistsAnswersAsTheListingForPlainNames) {
  const std::pair<std::string, bool> cases[] = {
      {root_ + "\\die.now", true},
      {root_ + "\\DIE.NOW", true},
      {root_ + "\\A Long Folder Name", true},
      {root_ + "\\A Long Folder Name\\Some Long File.txt", true},
      {root_ + "\\missing.txt", false},
      {root_ + "\\missing\\die.now", false},
      {"", false},
      {"Q:\\no drive\\file.txt", false},
  };
  // Each plain name is checked both ways, so PathExists and FileExists must agree, including the
  // case-insensitive match of DIE.NOW.
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(PathExists(Widen1252(path)), expected) << path;
    EXPECT_EQ(FileExists(path), expected) << path;
  }
  // The thread's error mode is left as it was.
  const DWORD before = GetThreadErrorMode();
  // The result is ignored here; only the error mode before and after the call is compared.
  PathExists(Widen1252(root_ + "\\die.now"));
  EXPECT_EQ(GetThreadErrorMode(), before);
}

TEST_F(Files, ExpandShortPath) {
  const std::string longPath = root_ + "\\A Long Folder Name\\Some Long File.txt";
  char shortPath[MAX_PATH] = {};
  // The expected short and long forms come from the system's own calls, so the test does not
  // depend on how the prefix shortens names.
  ASSERT_GT(GetShortPathNameA(longPath.c_str(), shortPath, MAX_PATH), 0u);
  char longForm[MAX_PATH] = {};
  ASSERT_GT(GetLongPathNameA(longPath.c_str(), longForm, MAX_PATH), 0u);
  EXPECT_EQ(ExpandShortPath(shortPath), longForm) << shortPath;
  // A path that is already long comes back in the same long form.
  EXPECT_EQ(ExpandShortPath(longPath), longForm);
  // A path whose middle folder is gone.
  EXPECT_EQ(ExpandShortPath(root_ + "\\Gone Folder\\Some Long File.txt"), "");
}

TEST(AffiliateFile, ReadBesideTheProgram) {
  // The affiliate file sits in the program's folder. Each case rewrites it in binary mode, so the
  // line ends reach ReadAffiliateId untranslated.
  const std::wstring wfile = ProgramFolder() + L"\\affil.txt";
  const std::string file = Narrow1252(wfile);
  struct Case {
    const char* contents;
    const char* id;
  } cases[] = {
      {" abc123  \r\nmore", "abc123"},
      {"", ""},
      {"a&b", ""},
  };
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.contents;
    EXPECT_EQ(ReadAffiliateId(), c.id) << c.contents;
  }
  DeleteFileA(file.c_str());
  // With the file gone, the id reads as empty.
  EXPECT_EQ(ReadAffiliateId(), "");
}

}  // namespace
}  // namespace ts
