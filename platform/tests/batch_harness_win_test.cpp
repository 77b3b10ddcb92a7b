// The cases scripts/check-second-try runs as a test program run whole, to
// see a second try run only what the first lost and name it: they fail or die
// at their first try on purpose, and are skipped when run on their own.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/handles_win.h"

namespace {

// Whether this program runs for scripts/check-second-try.
bool ForTheCheck() {
  wchar_t got[16] = {};
  return GetEnvironmentVariableW(L"TS_HARNESS_CHILD", got, 16) != 0 && lstrcmpW(got, L"batch") == 0;
}

// A file in the folder scripts/check-second-try gives the cases below
// (TS_HARNESS_MARKS, a Windows path).
std::wstring MarkPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"TS_HARNESS_MARKS", folder, MAX_PATH) == 0) return L"";
  return std::wstring(folder) + L"\\" + name;
}

// Whether the mark was there already; it is there afterwards.
bool MarkedBefore(const wchar_t* name) {
  const std::wstring path = MarkPath(name);
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  ts::UniqueFileHandle made(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  return false;
}

// Adds a line with the case's name to the list of cases that ran.
void NoteRun(const char* name) {
  ts::UniqueFileHandle runs(CreateFileW(MarkPath(L"runs.txt").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  const std::string line = std::string(name) + "\n";
  DWORD wrote = 0;
  if (runs) WriteFile(runs.Get(), line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr);
}

}  // namespace

TEST(HarnessBatch, Passes) {
  if (!ForTheCheck()) GTEST_SKIP() << "run by scripts/check-second-try";
  NoteRun("HarnessBatch.Passes");
}

TEST(HarnessBatch, FailsAtTheFirstTry) {
  if (!ForTheCheck()) GTEST_SKIP() << "run by scripts/check-second-try";
  NoteRun("HarnessBatch.FailsAtTheFirstTry");
  EXPECT_TRUE(MarkedBefore(L"failed")) << "fails at the first try on purpose";
}

TEST(HarnessBatch, DiesAtTheFirstTry) {
  if (!ForTheCheck()) GTEST_SKIP() << "run by scripts/check-second-try";
  NoteRun("HarnessBatch.DiesAtTheFirstTry");
  if (!MarkedBefore(L"died")) ExitProcess(3);
}

TEST(HarnessBatch, RunsAfterTheOneThatDies) {
  if (!ForTheCheck()) GTEST_SKIP() << "run by scripts/check-second-try";
  NoteRun("HarnessBatch.RunsAfterTheOneThatDies");
}
