#pragma once
// The test side of the overlay: starts Tablesage.exe on a table with its test
// hook on, asks the hook what the overlay shows, waits until its paint can be
// read, clicks with real mouse input and saves the screen. For the end-to-end
// tests and the demo driver.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "overlay/test_hook.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"

namespace ts::driver {

using HookState = std::map<std::string, std::string>;

// The value of a key in a hook answer ("" when missing).
std::string Get(const HookState& s, const std::string& key);
// A rectangle of the answer (picDataBar, imgHere.3.Rect, ...); false when
// missing or malformed.
bool RectOf(const HookState& s, const std::string& key, HookRect& r);

// A running Tablesage.exe, ended when this goes.
class OverlayProcess {
 public:
  // Starts the Tablesage.exe beside this program (or exePath) with the
  // table's handle as its argument (nullptr: no argument), with TS_TEST_HOOK
  // set unless hook is false.
  static std::unique_ptr<OverlayProcess> Start(HWND table, const std::string& exePath = "", bool hook = true);
  static std::string LastError();
  ~OverlayProcess();
  OverlayProcess(const OverlayProcess&) = delete;
  OverlayProcess& operator=(const OverlayProcess&) = delete;

  DWORD ProcessId() const { return pid_; }
  HANDLE Process() const { return process_.Get(); }
  // True while the process runs.
  bool Running() const;
  // Its exit code once ended (STILL_ACTIVE while it runs).
  DWORD ExitCode() const;
  // Asks the hook; false when the process does not answer.
  bool Query(HookState& out);
  // Waits until cond holds for an answer (pumping this thread's messages),
  // asking every pollMs; the last answer stays in `last`.
  bool WaitFor(const std::function<bool(const HookState&)>& cond, DWORD timeoutMs, HookState* last = nullptr,
               DWORD pollMs = 50);
  // Waits until key equals value.
  bool WaitForValue(const std::string& key, const std::string& value, DWORD timeoutMs, HookState* last = nullptr);
  // Waits until what the overlay's windows show (once it painted what it
  // had left to paint) reads back from this process (platform/paint_probes.h),
  // as before a screenshot; false with the reason added to `why` when it does
  // not in time.
  bool WaitUntilPainted(std::string& why);
  // Ends it (die.now is the program's own way; this kills).
  void Kill();

 private:
  OverlayProcess() = default;
  UniqueProcess process_;
  DWORD pid_ = 0;
};

// Asks the hook of the process; false when it has none or does not answer.
bool QueryHook(DWORD pid, HookState& out, DWORD timeoutMs = test::kEventWaitMs);
// Sends the hook a request (kHookQueryText, kHookProbesText); false when it
// has none or does not answer.
bool AskHook(DWORD pid, std::string_view request, HookState& out, DWORD timeoutMs = test::kEventWaitMs);

// A left click at a screen point with real mouse input (SendInput).
bool ClickAt(int x, int y);
// The middle of a rectangle.
bool ClickMiddle(const HookRect& r);

// The whole screen as a PNG file.
bool SaveScreenPng(const std::string& path);

// The folder of this program, without a trailing backslash.
std::string OwnFolder();

}  // namespace ts::driver
