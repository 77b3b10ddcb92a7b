/*
 * Supplies the Windows web tests with their environment and shared helpers. The server address and
 * the private folder come from environment variables, and the fixture server's log is read and
 * cleared over HTTP through the same GetUrlText the tests exercise. BrowserRecorder swaps Wine's
 * registry browser setting for its lifetime, and its Addresses method polls the recorder's
 * browser.log in the test folder. File helpers poll with short sleeps until a deadline, because
 * the programs under test write their files asynchronously.
 */
#include "web_win_fixture.h"

#include <cstdlib>

#include "features/url_fetch.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts::webtest {
namespace {

// An unset variable gives "", so Site() is empty when the tests run outside the fixture runner.
std::string Env(const char* name) {
  const char* s = std::getenv(name);
  return s ? s : "";
}

// Only lines ended by '\n' are kept, and a '\r' before it stays in the line: "a\nb" gives {"a"}
// and drops the unterminated "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  return lines;
}

constexpr const wchar_t* kBrowserKey = L"Software\\Wine\\WineBrowser";

}  // namespace

std::string Site() { return Env("TS_TEST_HTTP"); }
std::string TestDir() { return Env("TS_TEST_DIR"); }
std::vector<std::string> ServerLog() { return Lines(GetUrlText(Site() + "/__log")); }

void ForgetServerLog() { GetUrlText(Site() + "/__forget"); }

// Read, write and delete sharing let the file be read while another process still holds it open. A
// file that cannot be opened reads as "".
std::string ReadWholeFile(const std::string& path) {
  UniqueFileHandle f(CreateFileW(Widen1252(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  if (!f) return "";
  std::string text;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f.Get(), buf, sizeof buf, &got, nullptr) && got > 0) text.append(buf, got);
  return text;
}

// The file is looked for at least once even when ms is 0, then every 50 ms until the deadline
// passes.
bool WaitForFile(const std::string& path, DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  do {
    if (GetFileAttributesW(Widen1252(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(50);
  } while (GetTickCount64() < until);
  return false;
}

std::string MakeFolder(const std::string& name) {
  const std::string path = TestDir() + "\\" + name;
  CreateDirectoryW(Widen1252(path).c_str(), nullptr);
  return path + "\\";
}

// The stub is expected beside the running test executable. An existing file at the target path is
// overwritten, because the last CopyFileW argument is FALSE.
bool PlaceUpdaterStub(const std::string& path) {
  wchar_t self[MAX_PATH * 2];
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  std::wstring stub(self, n);
  stub = stub.substr(0, stub.find_last_of(L'\\') + 1) + L"ts_test_tsk_stub.exe";
  return CopyFileW(stub.c_str(), Widen1252(path).c_str(), FALSE) != 0;
}

// If the key cannot be created, nothing is saved or changed. Otherwise a previous REG_SZ value is
// kept so the destructor can put it back. The stored size may include terminating NULs, so these
// are trimmed before the recorder path from TS_TEST_BROWSER is written.
BrowserRecorder::BrowserRecorder() {
  UniqueKey owned;
  RegCreateKeyExW(HKEY_CURRENT_USER, kBrowserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, owned.Put(),
                  nullptr);
  if (!owned) return;
  const HKEY key = owned.Get();
  wchar_t old[1024];
  DWORD size = sizeof old, type = 0;
  if (RegQueryValueExW(key, L"Browsers", nullptr, &type, reinterpret_cast<BYTE*>(old), &size) ==
          ERROR_SUCCESS &&
      type == REG_SZ) {
    hadPrevious_ = true;
    previous_.assign(old, size / sizeof(wchar_t));
    while (!previous_.empty() && previous_.back() == L'\0') previous_.pop_back();
  }
  const std::wstring recorder = Widen1252(Env("TS_TEST_BROWSER"));
  RegSetValueExW(key, L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(recorder.c_str()),
                 static_cast<DWORD>((recorder.size() + 1) * sizeof(wchar_t)));
}

// A value that existed before is restored, and one that did not is deleted, so the user's registry
// ends as it began.
BrowserRecorder::~BrowserRecorder() {
  UniqueKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kBrowserKey, 0, KEY_ALL_ACCESS, key.Put()) != ERROR_SUCCESS)
    return;
  if (hadPrevious_)
    RegSetValueExW(key.Get(), L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_.c_str()),
                   static_cast<DWORD>((previous_.size() + 1) * sizeof(wchar_t)));
  else
    RegDeleteValueW(key.Get(), L"Browsers");
}

// The whole log is reread on each 50 ms poll. When ms runs out, the lines found so far are
// returned even if they are fewer than atLeast, so the caller checks the count.
std::vector<std::string> BrowserRecorder::Addresses(size_t atLeast, DWORD ms) const {
  const std::string log = TestDir() + "\\browser.log";
  const ULONGLONG until = GetTickCount64() + ms;
  std::vector<std::string> lines;
  do {
    lines = Lines(ReadWholeFile(log));
    if (lines.size() >= atLeast) break;
    Sleep(50);
  } while (GetTickCount64() < until);
  return lines;
}

}  // namespace ts::webtest
