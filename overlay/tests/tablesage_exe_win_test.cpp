// Tablesage.exe in its three start-up modes, as a separate process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/tests/web_win_fixture.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/tests/event_wait.h"
#include "tools/tablesim/driver_win.h"

namespace ts {
namespace {

// How long a start of Tablesage.exe may take to show what it shows or to end.
// On a quiet machine it ends in about 3 s (two of them Wine waiting for a
// window manager, which the test display does not run, to confirm that its
// window was withdrawn); beside the other tests it took 6-11 s and once more
// than 20 s. A longer wait costs a passing test nothing.
constexpr DWORD kStartMs = test::kEventWaitMs;

struct ChildRun {
  PROCESS_INFORMATION pi{};
  OwnedProcessInfo owned;  // pi's handles
  bool started = false;
  ~ChildRun() {
    if (!started) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 9);
    WaitForSingleObject(pi.hProcess, test::kEventWaitMs);
  }
};

void Start(ChildRun& run, const std::string& arguments) {
  std::string line = "Tablesage.exe " + arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  run.started = CreateProcessA("Tablesage.exe", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                               &run.pi) != 0;
  ASSERT_TRUE(run.started) << GetLastError();
  run.owned = OwnedProcessInfo(run.pi);
}

struct ProcessWindow {
  HWND hwnd;
  std::string className, title;
  RECT rect;
};
// The visible top-level windows of a process.
std::vector<ProcessWindow> VisibleWindowsOf(DWORD pid) {
  struct Walk {
    DWORD pid;
    std::vector<ProcessWindow> found;
  } walk{pid, {}};
  EnumWindows(
      [](HWND w, LPARAM lp) -> BOOL {
        auto* wk = reinterpret_cast<Walk*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != wk->pid || !IsWindowVisible(w)) return TRUE;
        char cls[128] = {}, title[256] = {};
        GetClassNameA(w, cls, sizeof cls);
        GetWindowTextA(w, title, sizeof title);
        RECT r{};
        GetWindowRect(w, &r);
        wk->found.push_back({w, cls, title, r});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return walk.found;
}

// Waits for the process to end, noting every visible window it shows meanwhile.
bool EndsWithoutWindows(ChildRun& run, DWORD ms, std::vector<ProcessWindow>& seen) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    for (const ProcessWindow& w : VisibleWindowsOf(run.pi.dwProcessId)) seen.push_back(w);
    if (WaitForSingleObject(run.pi.hProcess, 50) == WAIT_OBJECT_0) return true;
  }
  return false;
}

TEST(TablesageExe, UrlModeFetchesThePathAsWrittenOnceAndEnds) {
  const std::string site = webtest::Site();
  ASSERT_FALSE(site.empty());
  // The scheme in capitals still chooses the URL mode; the path keeps its case.
  const std::string url = "HTTP://" + site.substr(7) + "/Probe/Path.txt?Q=Mixed";
  ChildRun run;
  Start(run, url + " second-word");
  std::vector<ProcessWindow> seen;
  ASSERT_TRUE(EndsWithoutWindows(run, kStartMs, seen));
  EXPECT_TRUE(seen.empty()) << seen.front().className << " " << seen.front().title;
  int hits = 0;
  for (const std::string& entry : webtest::ServerLog())
    if (entry.rfind("/Probe/Path.txt?Q=Mixed\t", 0) == 0) ++hits;
  EXPECT_EQ(hits, 1);
}

TEST(TablesageExe, ANumberThatNamesNoWindowEndsWithoutABox) {
  ChildRun run;
  Start(run, "12345");
  std::vector<ProcessWindow> seen;
  ASSERT_TRUE(EndsWithoutWindows(run, kStartMs, seen));
  for (const ProcessWindow& w : seen) EXPECT_NE(w.className, "#32770") << w.title;
  DWORD code = 1;
  GetExitCodeProcess(run.pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

TEST(TablesageExe, AWordShowsTheAttachWindow) {
  SaveSetting("Tablesage", "Settings", "CheckVer", "N");
  ChildRun run;
  Start(run, "abc");
  const DWORD start = GetTickCount();
  std::vector<ProcessWindow> windows;
  bool found = false;
  while (!found && GetTickCount() - start < kStartMs) {
    windows = VisibleWindowsOf(run.pi.dwProcessId);
    for (const ProcessWindow& w : windows)
      found = found || (w.title == "Tablesage" && w.rect.right - w.rect.left == 169 &&
                        w.rect.bottom - w.rect.top == 234);
    if (!found) Sleep(100);
  }
  EXPECT_TRUE(found) << windows.size() << " windows";
  // The overlay is loaded, hidden, with no table.
  EXPECT_EQ(WaitForSingleObject(run.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  for (const ProcessWindow& w : windows) EXPECT_NE(w.title, "Tablesage []");
  DeleteSetting("Tablesage", "Settings", "CheckVer");
}

TEST(TablesageExe, WithATableHandleItServesTheTableUntilItCloses) {
  auto sim = sim::SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << sim::SimClient::LastError();
  HWND table = sim->Window("table");
  const std::string handle = std::to_string(reinterpret_cast<uintptr_t>(table));
  ChildRun run;
  Start(run, handle);
  const std::string title = "Tablesage [" + handle + "]";
  EXPECT_TRUE(sim::WaitFor([&] { return FindWindowA(nullptr, title.c_str()) != nullptr; }, kStartMs));
  sim->Send("destroy table");
  EXPECT_EQ(WaitForSingleObject(run.pi.hProcess, kStartMs), static_cast<DWORD>(WAIT_OBJECT_0));
}

}  // namespace
}  // namespace ts
