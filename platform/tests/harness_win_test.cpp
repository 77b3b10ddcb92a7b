// Proves the Windows test path end to end: a real window, painted, read back.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/handles_win.h"

using ts::OwnedProcessInfo;
using ts::UniqueBrush;
using ts::UniqueWindow;
using ts::WindowDC;

TEST(Harness, WindowPixelReadBack) {
  const UniqueWindow w(CreateWindowExW(0, L"STATIC", L"harness", WS_POPUP | WS_VISIBLE, 10, 10, 50, 40, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(w);
  const WindowDC dc(w.Get());
  RECT r{0, 0, 50, 40};
  const UniqueBrush red(CreateSolidBrush(RGB(255, 0, 0)));
  FillRect(dc.Get(), &r, red.Get());
  EXPECT_EQ(GetPixel(dc.Get(), 5, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc.Get(), 500, 500), CLR_INVALID);
}

namespace {

// Starts a copy of this program that runs one case of its own in the child
// mode `mode` (the copy's TS_HARNESS_CHILD); false when it cannot start.
bool StartChild(const wchar_t* mode, const std::wstring& arguments, OwnedProcessInfo& child) {
  wchar_t self[MAX_PATH];
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return false;
  std::wstring command = L"\"" + std::wstring(self) + L"\" " + arguments;
  SetEnvironmentVariableW(L"TS_HARNESS_CHILD", mode);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started =
      CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableW(L"TS_HARNESS_CHILD", nullptr);
  if (!started) return false;
  child = OwnedProcessInfo(pi);
  return true;
}

// Whether this program runs as a copy in the child mode `mode`.
bool IsChild(const wchar_t* mode) {
  wchar_t got[16] = {};
  return GetEnvironmentVariableW(L"TS_HARNESS_CHILD", got, 16) != 0 && lstrcmpW(got, mode) == 0;
}

}  // namespace

// A program that crashes ends at once with its exception code. Were a
// debugger started for it (Wine's default), the program and its windows
// would stay in the prefix, answering nothing, until the test's time ran out.
TEST(Harness, CrashingProgramEndsAtOnce) {
  OwnedProcessInfo child;
  ASSERT_TRUE(StartChild(L"crash", L"--gtest_filter=HarnessChild.CrashesUnhandled --gtest_catch_exceptions=0",
                         child));
  const DWORD waited = WaitForSingleObject(child.process.Get(), 60000);
  DWORD code = 0;
  GetExitCodeProcess(child.process.Get(), &code);
  if (waited != WAIT_OBJECT_0) TerminateProcess(child.process.Get(), 1);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the crashed program was held (an automatic debugger?)";
  EXPECT_EQ(code, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

// The crashing program of the case above; skipped when run on its own.
TEST(HarnessChild, CrashesUnhandled) {
  if (!IsChild(L"crash")) GTEST_SKIP() << "run by Harness.CrashingProgramEndsAtOnce";
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// The test that scripts/check-held-output runs to see a test's output end
// with its program while a process the program started still holds it, and
// the hold told: it starts a copy of this program that waits, and ends at
// once. The copy keeps the output Wine handed it, as a process a test leaves
// behind would. Skipped when run on its own.
TEST(HarnessChild, LeavesAProcessBehind) {
  if (!IsChild(L"leave")) GTEST_SKIP() << "run by scripts/check-held-output";
  OwnedProcessInfo child;
  ASSERT_TRUE(StartChild(L"wait", L"--gtest_filter=HarnessChild.WaitsToBeEnded", child));
}

// The copy left behind. The check ends it once the output has ended, however
// long that took on a busy machine; left to itself it ends after ten minutes.
TEST(HarnessChild, WaitsToBeEnded) {
  if (!IsChild(L"wait")) GTEST_SKIP() << "started by HarnessChild.LeavesAProcessBehind";
  Sleep(10 * 60 * 1000);
}
