#include "watcher_win_fixture.h"

#include <cstdlib>

#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts::watchertest {
namespace {

// Sharing read, write and delete lets the log be opened while another process still holds it open.
// A file that can't be opened reads as "".
std::string ReadWhole(const std::string& path) {
  UniqueFileHandle f(CreateFileW(Widen1252(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                 nullptr));
  if (!f) return "";
  std::string text;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f.Get(), buf, sizeof buf, &got, nullptr) && got > 0) text.append(buf, got);
  return text;
}

// Only CRLF-ended lines count, so a trailing line without its CRLF is left out of this read.
std::vector<std::string> ReadStarts(const std::string& folder) {
  std::vector<std::string> out;
  const std::string text = ReadWhole(folder + "Tablesage.log");
  size_t start = 0;
  for (size_t nl; (nl = text.find("\r\n", start)) != std::string::npos; start = nl + 2) {
    std::string line = text.substr(start, nl - start);
    // The quoted path, then a blank and the argument.
    size_t end = line[0] == '"' ? line.find('"', 1) + 1 : line.find(' ');
    out.push_back(end >= line.size() ? "" : line.substr(end + 1));
  }
  return out;
}

// The EnumWindows callback: p carries StandInWindows' vector, and returning TRUE keeps the
// enumeration going over every top-level window.
BOOL CALLBACK CollectStandIns(HWND w, LPARAM p) {
  wchar_t cls[64];
  if (GetClassNameW(w, cls, 64) && std::wstring(cls) == L"TsStandInOverlay")
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
  return TRUE;
}

std::vector<HWND> StandInWindows() {
  std::vector<HWND> v;
  EnumWindows(CollectStandIns, reinterpret_cast<LPARAM>(&v));
  return v;
}

}  // namespace

std::string OwnFolder() {
  wchar_t self[MAX_PATH * 2];
  // n is the count of characters written, so the view stops before the terminator.
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  const std::string path = Narrow1252(std::wstring_view(self, n));
  // Keeps everything up to and including the last backslash.
  return path.substr(0, path.find_last_of('\\') + 1);
}

bool CopyFromOwnFolder(const char* name, const std::string& path) {
  return CopyFileW(Widen1252(OwnFolder() + name).c_str(), Widen1252(path).c_str(), FALSE) != 0;
}

std::string MakeProgramFolder(const std::string& name, const char* standIn) {
  std::string base;
  // A non-empty TS_TEST_DIR wins; otherwise the temp path is used with its trailing backslash
  // dropped, so the join below adds exactly one.
  if (const char* d = std::getenv("TS_TEST_DIR"); d && *d) {
    base = d;
  } else {
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    base = Narrow1252(tmp);
    if (!base.empty() && base.back() == '\\') base.pop_back();
  }
  // Process id 4321 and test "Foo" give base\watcher-4321-Foo\. An existing folder is reused, so
  // the log and quit file of an earlier run are deleted below.
  const std::string folder = base + "\\watcher-" + std::to_string(GetCurrentProcessId()) + "-" + name + "\\";
  CreateDirectoryW(Widen1252(folder).c_str(), nullptr);
  DeleteFileW(Widen1252(folder + "Tablesage.log").c_str());
  DeleteFileW(Widen1252(folder + "die.now").c_str());
  if (standIn) CopyFromOwnFolder(standIn, folder + "Tablesage.exe");
  return folder;
}

// With atLeast 0 the log is read once and returned. On timeout whatever was read is returned,
// which may be fewer starts than asked for.
std::vector<std::string> Starts(const std::string& folder, size_t atLeast, DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  std::vector<std::string> s = ReadStarts(folder);
  while (s.size() < atLeast && GetTickCount64() < until) {
    Pump(50);
    s = ReadStarts(folder);
  }
  return s;
}

std::vector<std::string> OverlayTitles() {
  std::vector<std::string> titles;
  for (HWND w : StandInWindows()) {
    wchar_t t[256];
    const int n = GetWindowTextW(w, t, 256);
    // n is the title's length, so a window without a title gives "".
    titles.push_back(Narrow1252(std::wstring_view(t, static_cast<size_t>(n))));
  }
  return titles;
}

void CloseStandIns() {
  for (HWND w : StandInWindows()) PostMessageW(w, WM_CLOSE, 0, 0);
  // Waits at most kEventWaitMs for the posted closes to take effect.
  const ULONGLONG until = GetTickCount64() + test::kEventWaitMs;
  while (!StandInWindows().empty() && GetTickCount64() < until) Pump(50);
}

void Pump(DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  do {
    MSG m;
    // The body runs at least once even when ms is 0, draining the queue, then sleeping 10 ms per
    // pass.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) continue;  // a test's forms end no loop here
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    Sleep(10);
  } while (GetTickCount64() < until);
}

}  // namespace ts::watchertest
