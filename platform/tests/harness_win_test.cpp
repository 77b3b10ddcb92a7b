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

// A program that crashes ends at once with its exception code. Were a
// debugger started for it (Wine's default), the program and its windows
// would stay in the prefix, answering nothing, until the test's time ran out.
TEST(Harness, CrashingProgramEndsAtOnce) {
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  std::wstring command = L"\"" + std::wstring(self) +
                         L"\" --gtest_filter=HarnessChild.CrashesUnhandled --gtest_catch_exceptions=0";
  SetEnvironmentVariableW(L"TS_HARNESS_CHILD", L"crash");
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started =
      CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableW(L"TS_HARNESS_CHILD", nullptr);
  ASSERT_TRUE(started);
  const OwnedProcessInfo child(pi);
  const DWORD waited = WaitForSingleObject(pi.hProcess, 60000);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the crashed program was held (an automatic debugger?)";
  EXPECT_EQ(code, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

// The crashing program of the case above; skipped when run on its own.
TEST(HarnessChild, CrashesUnhandled) {
  wchar_t mode[16] = {};
  if (GetEnvironmentVariableW(L"TS_HARNESS_CHILD", mode, 16) == 0 || lstrcmpW(mode, L"crash") != 0)
    GTEST_SKIP() << "run by Harness.CrashingProgramEndsAtOnce";
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}
