#pragma once
// Test side of the simulated client: starts tablesim.exe under a profile at
// the path a room's rules expect, waits until its windows stand, sends it
// commands and closes it. For Windows test programs (gtest under Wine).
//
//   auto sim = ts::sim::SimClient::Start("bodog-lobby");
//   ASSERT_TRUE(sim) << ts::sim::SimClient::LastError();
//   HWND pane = sim->Window("pane");
//   sim->Send("title pane \"Elm Row\"");
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"

namespace ts::sim {

class SimClient {
 public:
  struct Options {
    std::string exePath;  // default: the profile's path, {run} expanded
    std::string script;   // run after the profile's own script
  };
  static std::unique_ptr<SimClient> Start(const std::string& profile);
  static std::unique_ptr<SimClient> Start(const std::string& profile, const Options& options);
  // Why the last Start failed.
  static std::string LastError();

  ~SimClient();
  SimClient(const SimClient&) = delete;
  SimClient& operator=(const SimClient&) = delete;

  // The handle of a named window of the profile (0 when unknown).
  HWND Window(const std::string& name);
  // Runs commands (one per line); the result of the last one, 0 on failure
  // (the reason: Log()). It returns once what the commands painted can be
  // read from this process (platform/paint_probes.h); a paint that does not
  // arrive in time is a failure.
  LRESULT Send(const std::string& commands);
  // Waits until a "hang" command sent before holds the client (it takes the
  // hang from its queue after the command returned); false when it does not
  // in time.
  bool WaitUntilHanging(DWORD timeoutMs = test::kEventWaitMs) const;
  // Whether a hang holds the client now.
  bool Hanging() const;
  // Ends the hang that holds the client now, before its time is up.
  bool EndHang();
  // The client's log: its reasons for failed commands, and a paint that did
  // not reach the screen.
  std::string Log() const;
  DWORD ProcessId() const { return pid_; }
  const std::string& ExePath() const { return exePath_; }
  // Ends the client and waits for it; true when it ended by itself.
  bool Close();

 private:
  SimClient() = default;
  LRESULT SendBatch(const std::string& commands);
  // Waits until the last batch's paint probes read back; false (with the
  // reason in note_) when they do not in time.
  bool WaitUntilPainted();

  UniqueProcess process_;
  DWORD pid_ = 0;
  HWND control_ = nullptr;
  uint64_t probes_ = 0;  // where the client keeps its paint probes
  std::string exePath_, logPath_, note_;
};

// Waits until cond() holds or the time is up, pumping this thread's messages
// and looking again every pollMs.
bool WaitFor(const std::function<bool()>& cond, DWORD timeoutMs = test::kEventWaitMs, DWORD pollMs = 20);

// The test process's part of the token that {run} becomes (each start adds
// its own number).
std::string RunToken();

}  // namespace ts::sim
