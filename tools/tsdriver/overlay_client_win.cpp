/*
 * Lets a test drive the overlay process. Start launches the executable with the table handle as
 * its argument, and sets the hook environment variable for the child only. AskHook finds the
 * child's message-only hook window by its title and process id. It sends the request through
 * WM_COPYDATA with a private message-only AnswerWindow as the reply target, then pumps this
 * thread's messages so the tagged reply lands in that window before it is parsed into a HookState.
 * Query, WaitFor, WaitForValue and WaitUntilPainted poll through that path, while ClickAt and
 * SaveScreenPng act on the real screen.
 */
#include "tools/tsdriver/overlay_client_win.h"

#include <vector>

#include "platform/handles_win.h"
#include "platform/window_win.h"
#include "tools/tablesim/paint_wait_win.h"
#include "tools/tsdriver/png.h"

namespace ts::driver {
namespace {

// Set only when Start fails and read back by LastError; a later successful Start does not clear
// it.
std::string g_lastError;

// How long one set of the overlay's paint probes is waited for before it is
// asked anew.
constexpr DWORD kProbeRoundMs = 2000;

// The window the hook's answer comes back to: a message-only window of this
// thread that keeps the last answer.
class AnswerWindow : public WindowHandler {
 public:
  // The HWND_MESSAGE parent makes this a message-only window; if creation fails, Hwnd is null and
  // AskHook gives up.
  AnswerWindow() {
    WindowSpec spec;
    spec.parent = HWND_MESSAGE;
    window_.Reset(CreateHandledWindow(spec, this));
  }
  AnswerWindow(const AnswerWindow&) = delete;
  AnswerWindow& operator=(const AnswerWindow&) = delete;
  HWND Hwnd() const { return window_.Get(); }
  // Set only by a WM_COPYDATA message carrying kHookAnswerTag.
  bool answered = false;
  std::string text;

 private:
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_COPYDATA) {
      const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lp);
      if (cd && cd->dwData == kHookAnswerTag) {
        // The bytes are copied because lpData is valid only during the message; cbData is taken as
        // the exact length, so no terminator is needed.
        text.assign(static_cast<const char*>(cd->lpData), cd->cbData);
        answered = true;
        return 1;
      }
      return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
  }
  UniqueHandledWindow window_;
};

// Walks every message-only window with the hook's title and returns the first one owned by pid, so
// several overlays can run side by side.
HWND FindHookWindow(DWORD pid) {
  for (HWND h = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, kHookWindowTitle); h;
       h = FindWindowExW(HWND_MESSAGE, h, nullptr, kHookWindowTitle)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(h, &owner);
    if (owner == pid) return h;
  }
  return nullptr;
}

// Drains this thread's queue without blocking, which lets the answer window and other windows of
// this thread handle what is pending.
void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

}  // namespace

std::string OwnFolder() {
  wchar_t buf[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  std::wstring path(buf, n);
  path.resize(path.find_last_of(L"\\/"));
  return std::string(path.begin(), path.end());
}

// A missing key gives the empty string, so an absent key compares equal to an empty value.
std::string Get(const HookState& s, const std::string& key) {
  const auto it = s.find(key);
  return it == s.end() ? std::string() : it->second;
}

// False when the key is absent or its text does not parse as a rectangle.
bool RectOf(const HookState& s, const std::string& key, HookRect& r) {
  const auto it = s.find(key);
  return it != s.end() && ParseHookRect(it->second, r);
}

bool QueryHook(DWORD pid, HookState& out, DWORD timeoutMs) { return AskHook(pid, kHookQueryText, out, timeoutMs); }

// The answer window's handle travels in wParam so the hook knows where to reply. The hook must
// return 1, and on any failure out is left untouched.
bool AskHook(DWORD pid, std::string_view request, HookState& out, DWORD timeoutMs) {
  const HWND hook = FindHookWindow(pid);
  if (!hook) return false;
  AnswerWindow answer;
  if (!answer.Hwnd()) return false;
  COPYDATASTRUCT cd{};
  cd.dwData = kHookQueryTag;
  cd.cbData = static_cast<DWORD>(request.size());
  cd.lpData = const_cast<char*>(request.data());
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hook, WM_COPYDATA, reinterpret_cast<WPARAM>(answer.Hwnd()),
                           reinterpret_cast<LPARAM>(&cd), SMTO_NORMAL, timeoutMs, &result) ||
      result != 1)
    return false;
  Pump();
  if (!answer.answered) return false;
  out = ParseHookAnswer(answer.text);
  return true;
}

// Defaults to Tablesage.exe next to this program. The variable is set just around CreateProcess so
// the child inherits it, and passing nullptr removes it when hook is false.
std::unique_ptr<OverlayProcess> OverlayProcess::Start(HWND table, const std::string& exePath, bool hook) {
  const std::string exe = exePath.empty() ? OwnFolder() + "\\Tablesage.exe" : exePath;
  std::string cmd = "\"" + exe + "\"";
  if (table) cmd += " " + std::to_string(reinterpret_cast<uintptr_t>(table));
  SetEnvironmentVariableA(kHookEnvironmentVariable, hook ? "1" : nullptr);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL ok = CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA(kHookEnvironmentVariable, nullptr);
  if (!ok) {
    g_lastError = "cannot start " + exe;
    return nullptr;
  }
  // Only the process handle is kept; the thread handle is closed when this goes out of scope.
  UniqueKernelHandle thread(pi.hThread);
  std::unique_ptr<OverlayProcess> p(new OverlayProcess);
  p->process_.Reset(pi.hProcess);
  p->pid_ = pi.dwProcessId;
  return p;
}

std::string OverlayProcess::LastError() { return g_lastError; }

OverlayProcess::~OverlayProcess() { Kill(); }

bool OverlayProcess::Running() const {
  // A zero wait that times out means the process has not ended yet.
  return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

DWORD OverlayProcess::ExitCode() const {
  // STILL_ACTIVE is also returned when no process was started.
  DWORD code = STILL_ACTIVE;
  if (process_) GetExitCodeProcess(process_.Get(), &code);
  return code;
}

bool OverlayProcess::Query(HookState& out) { return Running() && QueryHook(pid_, out); }

bool OverlayProcess::WaitUntilPainted(std::string& why) {
  // Unlike the simulated client, the overlay paints by itself (its timers,
  // the engine's later rounds): a probed pixel painted over again before it
  // reached the screen never shows its colour. The probes are then asked
  // anew, until the whole wait is over.
  const DWORD start = GetTickCount();
  for (;;) {
    HookState answer;
    PaintProbeSet probes;
    if (!Running() || !AskHook(pid_, kHookProbesText, answer)) {
      why += "the overlay does not answer for its paint\n";
      return false;
    }
    if (!ParseHookProbes(answer, probes)) {
      why += "the overlay's paint probes are malformed\n";
      return false;
    }
    std::string late;
    if (sim::WaitUntilProbesRead(probes, late, kProbeRoundMs)) return true;
    // Unsigned subtraction keeps the elapsed time right across a GetTickCount wraparound.
    if (GetTickCount() - start >= sim::kPaintWaitMs) {
      why += late;
      return false;
    }
  }
}

// Failed queries do not end the wait; only the timeout or the process ending does. The condition
// is tried before the timeout is checked, and last keeps the latest answer even on failure.
bool OverlayProcess::WaitFor(const std::function<bool(const HookState&)>& cond, DWORD timeoutMs, HookState* last,
                             DWORD pollMs) {
  const DWORD start = GetTickCount();
  HookState s;
  for (;;) {
    if (Query(s)) {
      if (last) *last = s;
      if (cond(s)) return true;
    }
    if (GetTickCount() - start > timeoutMs || !Running()) return false;
    Pump();
    Sleep(pollMs);
  }
}

bool OverlayProcess::WaitForValue(const std::string& key, const std::string& value, DWORD timeoutMs,
                                  HookState* last) {
  // Because Get is used, an empty value also matches a missing key.
  return WaitFor([&](const HookState& s) { return Get(s, key) == value; }, timeoutMs, last);
}

// The handle is kept after termination, so ExitCode still reports 1 afterwards; the destructor
// calls this.
void OverlayProcess::Kill() {
  if (!process_) return;
  if (Running()) {
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), test::kEventWaitMs);
  }
}

// Maps the pixel to the 0..65535 absolute range, rounded: with w=1920, x=960 gives
// (62913600+959)/1919 = 32785. Move, press and release go as separate inputs with 50 ms between
// them, and the guard keeps w-1 from being zero.
bool ClickAt(int x, int y) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  if (w <= 1 || h <= 1) return false;
  INPUT in[3]{};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = static_cast<LONG>((x * 65535LL + (w - 1) / 2) / (w - 1));
    i.mi.dy = static_cast<LONG>((y * 65535LL + (h - 1) / 2) / (h - 1));
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
  }
  in[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
  in[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  in[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  if (SendInput(1, &in[0], sizeof(INPUT)) != 1) return false;
  Sleep(50);
  if (SendInput(1, &in[1], sizeof(INPUT)) != 1) return false;
  Sleep(50);
  return SendInput(1, &in[2], sizeof(INPUT)) == 1;
}

// Integer halves, so an even-sized rectangle is clicked just right of and below its centre.
bool ClickMiddle(const HookRect& r) { return ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Captures the primary screen only, since the size comes from SM_CXSCREEN and SM_CYSCREEN.
bool SaveScreenPng(const std::string& path) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  if (w <= 0 || h <= 0) return false;
  WindowDC screen(nullptr);
  MemoryCanvas canvas = CreateCanvas(screen.Get(), w, h);
  if (!screen || !canvas) return false;
  BitBlt(canvas.DC(), 0, 0, w, h, screen.Get(), 0, 0, SRCCOPY);
  // The bitmap is read back once no device context holds it.
  const UniqueBitmap shot = canvas.TakeBitmap();
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height asks for rows from the top down, the order the PNG rows are written in.
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  std::vector<uint8_t> bgra(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // GetDIBits returns the number of rows it copied, so anything short of h counts as failure.
  if (GetDIBits(screen.Get(), shot.Get(), 0, static_cast<UINT>(h), bgra.data(), &bi, DIB_RGB_COLORS) != h)
    return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  // Swaps each BGRA pixel to RGB and drops the fourth byte.
  for (size_t i = 0, j = 0; i < bgra.size(); i += 4, j += 3) {
    rgb[j] = bgra[i + 2];
    rgb[j + 1] = bgra[i + 1];
    rgb[j + 2] = bgra[i];
  }
  return WritePng(path, w, h, rgb);
}

}  // namespace ts::driver
