/*
 * Connects the platform-neutral update check to Windows. WindowsUpdatePorts answers each request
 * RunUpdateCheck makes: stored settings, GetUrlText within the setup's limits, a Yes/No/Cancel
 * message box, ShellExecuteW, and tsk.exe in the application folder. The main program's builder
 * reads its version from its own version resource, while the watcher's builder is given one.
 * CheckForUpdate copies the setup into UpdateCheckParams and runs the check with ports that hold
 * only a reference to that setup.
 */
#include "features/update_win.h"

#include <shellapi.h>

#include <vector>

#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"
#include "services/files_win.h"

namespace ts {
namespace {

class WindowsUpdatePorts : public UpdateCheckPorts {
 public:
  explicit WindowsUpdatePorts(const UpdateCheckSetup& s) : s_(s) {}

  std::string GetSetting(std::string_view section, std::string_view key,
                         std::string_view defaultValue) override {
    return ts::GetSetting(s_.SettingsApp, section, key, defaultValue);
  }
  void SaveSetting(std::string_view section, std::string_view key,
                   std::string_view value) override {
    ts::SaveSetting(s_.SettingsApp, section, key, value);
  }
  std::string FetchUrl(std::string_view url) override { return GetUrlText(url, s_.Limits); }
  OfferAnswer AskUser(std::string_view text, std::string_view title) override {
    // Yes and No map directly; any other result, such as closing the box, counts as Cancel.
    switch (MsgBox(text, kYesNoCancel | kInformation, title)) {
      case kYes: return OfferAnswer::Yes;
      case kNo: return OfferAnswer::No;
      default: return OfferAnswer::Cancel;
    }
  }
  bool OpenPage(std::string_view url) override {
    // The owner callback is optional and is called only when a page opens, so the window is looked
    // up at that moment.
    HWND owner = s_.PageOwner ? s_.PageOwner() : nullptr;
    return OpenWebPage(std::string(url), owner);
  }
  // AppFolder is joined directly to the file name, so it must end with a backslash.
  bool UpdaterExists() override { return FileExists(s_.AppFolder + L"tsk.exe"); }
  bool StartUpdater() override { return StartCompanionUpdater(s_.AppFolder); }

 private:
  // This is a reference, not a copy: the setup must outlive the ports, as it does inside
  // CheckForUpdate.
  const UpdateCheckSetup& s_;
};

}  // namespace

UpdateCheckSetup MainProgramUpdateCheck(const std::string& appTitle, const WebAddresses& web,
                                        const std::wstring& appFolder,
                                        std::function<HWND()> attachWindow) {
  UpdateCheckSetup s;
  s.ProductName = appTitle;
  s.RunningVersion = GetAppVersionText();
  s.VersionFileUrl = web.VersionFileUrl;
  s.DownloadUrl = web.DownloadUrl;
  s.AppFolder = appFolder;
  s.PageOwner = std::move(attachWindow);
  return s;
}

// The product name is fixed and no PageOwner is set, so the watcher opens pages with no owner
// window.
UpdateCheckSetup WatcherUpdateCheck(const std::string& mainExeVersion, const WebAddresses& web,
                                    const std::wstring& appFolder) {
  UpdateCheckSetup s;
  s.ProductName = "Tablesage";
  s.RunningVersion = mainExeVersion;
  s.VersionFileUrl = web.VersionFileUrl;
  s.DownloadUrl = web.DownloadUrl;
  s.AppFolder = appFolder;
  return s;
}

UpdateCheckOutcome CheckForUpdate(const LanguageTable& texts, const UpdateCheckSetup& setup) {
  WindowsUpdatePorts ports(setup);
  UpdateCheckParams p;
  p.ProductName = setup.ProductName;
  p.RunningVersion = setup.RunningVersion;
  p.VersionFileUrl = setup.VersionFileUrl;
  p.DownloadUrl = setup.DownloadUrl;
  return RunUpdateCheck(texts, p, ports);
}

// On any false return, ms and ls are left as the caller passed them.
bool ReadFileVersionWords(const std::wstring& wpath, uint32_t& ms, uint32_t& ls) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(wpath.c_str(), &ignored);
  if (size == 0) return false;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoW(wpath.c_str(), 0, size, block.data())) return false;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  // The record is taken only when the length the resource reports covers it.
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info ||
      length < sizeof(VS_FIXEDFILEINFO))
    return false;
  ms = info->dwFileVersionMS;
  ls = info->dwFileVersionLS;
  return true;
}

namespace {

// The first, second and fourth part of a file's version as six digits; "" when
// the file has no version resource.
std::string FileVersionKey(const std::wstring& wpath) {
  uint32_t ms = 0, ls = 0;
  if (!ReadFileVersionWords(wpath, ms, ls)) return "";
  return VersionTextFromParts(HIWORD(ms), LOWORD(ms), LOWORD(ls));
}

}  // namespace

std::string GetAppVersionText() {
  wchar_t path[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  // n equal to the buffer size means the path was cut short, so it is treated as failure, like 0.
  if (n == 0 || n >= MAX_PATH * 2) return "";
  return FileVersionKey(std::wstring(path, n));
}

// Returns false when tsk.exe is missing or CreateProcessW fails, and true once the process is
// created.
bool StartCompanionUpdater(const std::wstring& appFolder) {
  const std::wstring wexe = appFolder + L"tsk.exe";
  if (!FileExists(wexe)) return false;
  // The full path both as the program and, quoted, as the command line, so
  // that a folder with blanks can never start some other program.
  std::wstring command = L"\"" + wexe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(wexe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &si, &pi))
    return false;
  // Nothing waits for the updater: both handles go back at once.
  UniqueKernelHandle thread(pi.hThread), process(pi.hProcess);
  return true;
}

bool OpenWebPage(const std::string& url, HWND owner) {
  const std::wstring wurl = Widen1252(url);
  const HINSTANCE r = ShellExecuteW(owner, L"open", wurl.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecuteW returns a value above 32 on success; 32 or below is an error code.
  return reinterpret_cast<INT_PTR>(r) > 32;
}

}  // namespace ts
