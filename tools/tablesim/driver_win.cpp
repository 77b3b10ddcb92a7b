/*
 * Starts a private copy of tablesim.exe for a profile and drives it from the test process. Start
 * copies the program that sits beside this one to the profile's path, launches it with a log file
 * and an optional script file, and waits for its control window. It then asks the client, via the
 * "probes" command, where its paint-probe set lives in its memory. Commands travel as WM_COPYDATA;
 * Send then reads the probe set out of the client's memory and waits until those pixels read back
 * here. Hang state goes through named events keyed by the client's process id. The destructor
 * closes the client and removes the copied program, any emptied folders and the log.
 */
#include "tools/tablesim/driver_win.h"

#include <fstream>
#include <sstream>

#include "platform/paint_probes.h"
#include "tools/tablesim/paint_wait_win.h"
#include "tools/tablesim/profiles.h"
#include "tools/tablesim/script.h"

namespace ts::sim {
namespace {

// Shared by every Start call and overwritten by each failure. Success never clears it.
std::string g_lastError;

// Returns everything before the last slash of either kind, or "" when there is none. For example,
// "C:\a\b.exe" gives "C:\a".
std::string Dir(const std::string& path) {
  const size_t s = path.find_last_of("\\/");
  return s == std::string::npos ? "" : path.substr(0, s);
}

// Returns the folder of this test program, which is where tablesim.exe is expected to be found.
std::string OwnFolder() {
  char buf[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  return Dir(std::string(buf, n));
}

// Recurses up to the first existing ancestor and then creates each level on the way back down. An
// existing path, or an empty one, counts as success. ERROR_ALREADY_EXISTS is also accepted, in
// case another process made the folder in between.
bool MakeDirs(const std::string& dir) {
  if (dir.empty() || GetFileAttributesA(dir.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  if (!MakeDirs(Dir(dir))) return false;
  return CreateDirectoryA(dir.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// The process token plus a per-process counter keep names distinct across files and across test
// processes running at once, for example "tablesim-4321-3.log".
std::string TempFile(const std::string& what) {
  static int counter = 0;
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  return std::string(tmp) + "tablesim-" + RunToken() + "-" + std::to_string(++counter) + what;
}

// Yields "" when the file cannot be opened.
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Returning false from the callback stops the window scan at the first control window owned by the
// process.
HWND FindControl(DWORD pid) {
  HWND found = nullptr;
  ForEachWindow([&](HWND h) {
    char cls[64];
    DWORD owner = 0;
    GetWindowThreadProcessId(h, &owner);
    if (owner == pid && GetClassNameA(h, cls, sizeof cls) && lstrcmpA(cls, "TablesimControl") == 0)
      found = h;
    return found == nullptr;
  });
  return found;
}

}  // namespace

// Returns the test process's id.
std::string RunToken() { return std::to_string(GetCurrentProcessId()); }

// cond is checked before the timeout, so a condition that already holds succeeds even with a
// timeout of 0. The unsigned subtraction stays correct across a tick-count wrap.
bool WaitFor(const std::function<bool()>& cond, DWORD timeoutMs, DWORD pollMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (cond()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(pollMs);
  }
}

std::string SimClient::LastError() { return g_lastError; }

std::unique_ptr<SimClient> SimClient::Start(const std::string& profile) {
  return Start(profile, Options{});
}

std::unique_ptr<SimClient> SimClient::Start(const std::string& profile, const Options& options) {
  const Profile* p = FindProfile(profile);
  if (!p) {
    g_lastError = "no profile " + profile;
    return nullptr;
  }
  std::unique_ptr<SimClient> sim(new SimClient);
  // Each start gets a folder of its own, so that two clients of one profile
  // can run side by side.
  static int starts = 0;
  const std::string run = RunToken() + "-" + std::to_string(++starts);
  sim->exePath_ = options.exePath.empty() ? ExpandPath(p->exePath, run) : options.exePath;
  sim->logPath_ = TempFile(".log");
  const std::string source = OwnFolder() + "\\tablesim.exe";
  // FALSE lets the copy overwrite a program left behind at the same path.
  if (!MakeDirs(Dir(sim->exePath_)) || !CopyFileA(source.c_str(), sim->exePath_.c_str(), FALSE)) {
    g_lastError = "cannot copy " + source + " to " + sim->exePath_;
    return nullptr;
  }
  std::string cmd = "\"" + sim->exePath_ + "\" --profile " + profile + " --log \"" + sim->logPath_ + "\"";
  if (!options.script.empty()) {
    const std::string scriptPath = TempFile(".txt");
    std::ofstream(scriptPath, std::ios::binary) << options.script;
    cmd += " --script \"" + scriptPath + "\"";
  }
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // The command line is passed as a writable buffer, which CreateProcessA requires.
  if (!CreateProcessA(sim->exePath_.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi)) {
    g_lastError = "cannot start " + sim->exePath_;
    return nullptr;
  }
  // Only the process handle is kept; wrapping the thread handle here closes it.
  UniqueKernelHandle thread(pi.hThread);
  sim->process_.Reset(pi.hProcess);
  sim->pid_ = pi.dwProcessId;
  // The wait also ends if the process exits early. The check after the wait tells that case apart
  // from success.
  const bool up = WaitFor(
      [&] {
        sim->control_ = FindControl(sim->pid_);
        return sim->control_ != nullptr || WaitForSingleObject(sim->process_.Get(), 0) == WAIT_OBJECT_0;
      },
      test::kEventWaitMs);
  if (!up || !sim->control_) {
    g_lastError = "tablesim did not come up: " + sim->Log();
    return nullptr;
  }
  // The reply is an address inside the client's process. A 0 covers both a failed send and a
  // client that gives no address.
  sim->probes_ = static_cast<uint64_t>(sim->SendBatch("probes"));
  if (!sim->probes_) {
    g_lastError = "tablesim does not say where its paint probes are";
    return nullptr;
  }
  return sim;
}

SimClient::~SimClient() {
  Close();
  if (!exePath_.empty()) {
    DeleteFileA(exePath_.c_str());
    // Drop the folders made for this run, as far as they are empty.
    for (std::string d = Dir(exePath_); d.size() > 3 && RemoveDirectoryA(d.c_str()); d = Dir(d)) {
    }
  }
  if (!logPath_.empty()) DeleteFileA(logPath_.c_str());
}

HWND SimClient::Window(const std::string& name) {
  // The client returns the window handle as the command's result.
  return reinterpret_cast<HWND>(Send("hwnd \"" + name + "\""));
}

// A command that worked still yields 0 when its paint is not confirmed in time.
LRESULT SimClient::Send(const std::string& commands) {
  const LRESULT result = SendBatch(commands);
  if (!WaitUntilPainted()) return 0;
  return result;
}

bool SimClient::WaitUntilPainted() {
  PaintProbeSet set;
  SIZE_T read = 0;
  // Rejects a partial read and any Count above the maximum, so the wait never indexes past the
  // probe array.
  if (!ReadProcessMemory(process_.Get(), reinterpret_cast<const void*>(probes_), &set, sizeof set, &read) ||
      read != sizeof set || set.Count > kMaxPaintProbes) {
    note_ += "cannot read the client's paint probes\n";
    return false;
  }
  return WaitUntilProbesRead(set, note_);
}

bool SimClient::WaitUntilHanging(DWORD timeoutMs) const {
  // No event with that name means the client is not hanging.
  const UniqueKernelHandle hanging(OpenEventA(SYNCHRONIZE, FALSE, HangingEventName(pid_).c_str()));
  return hanging && WaitForSingleObject(hanging.Get(), timeoutMs) == WAIT_OBJECT_0;
}

bool SimClient::Hanging() const { return WaitUntilHanging(0); }

bool SimClient::EndHang() {
  const UniqueKernelHandle end(OpenEventA(EVENT_MODIFY_STATE, FALSE, HangEndEventName(pid_).c_str()));
  return end && SetEvent(end.Get());
}

LRESULT SimClient::SendBatch(const std::string& commands) {
  if (!control_) return 0;
  COPYDATASTRUCT cd{};
  // Sends the bytes without a terminator.
  cd.cbData = static_cast<DWORD>(commands.size());
  cd.lpData = const_cast<char*>(commands.data());
  DWORD_PTR result = 0;
  // A missing control window, a timeout and a command result of 0 all look the same to the caller.
  if (!SendMessageTimeoutA(control_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cd), SMTO_NORMAL,
                           test::kEventWaitMs, &result))
    return 0;
  return static_cast<LRESULT>(result);
}

std::string SimClient::Log() const { return ReadAll(logPath_) + note_; }

// Returns true at once when there is no process, so repeated calls are harmless. A client that
// ignores WM_CLOSE is terminated with exit code 1 and reported as not clean.
bool SimClient::Close() {
  if (!process_) return true;
  if (control_) PostMessageA(control_, WM_CLOSE, 0, 0);
  bool clean = WaitForSingleObject(process_.Get(), test::kEventWaitMs) == WAIT_OBJECT_0;
  if (!clean) {
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), test::kEventWaitMs);
  }
  process_.Reset();
  control_ = nullptr;
  return clean;
}

}  // namespace ts::sim
