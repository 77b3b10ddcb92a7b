#pragma once
// The version check and update offer as the programs run it: settings store,
// URL fetch, message box, browser and update program.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "features/url_fetch.h"
#include "features/version_check.h"
#include "features/web_addresses.h"

namespace ts {

struct UpdateCheckSetup {
  // Settings store application of "CheckVer", "UpdProg" and "Version".
  std::string SettingsApp = "Tablesage";
  // The name the offer begins with: the main program's title; the watcher's
  // fixed "Tablesage".
  std::string ProductName = "Tablesage";
  // Six digits: the main program's GetAppVersionText(); the watcher's key of
  // the main program's file version ("" when it has none: no check).
  std::string RunningVersion;
  std::string VersionFileUrl;
  std::string DownloadUrl;
  // The program folder with its trailing backslash; "tsk.exe" lives there.
  // Wide, as the file system names it.
  std::wstring AppFolder;
  // Owner window of the download page, asked for only when it is opened (the
  // main program's attach window); empty or null for none (the watcher).
  std::function<HWND()> PageOwner;
  FetchLimits Limits;
};

// The main program's check: its own title and version (GetAppVersionText),
// the attach window as the download page's owner.
UpdateCheckSetup MainProgramUpdateCheck(const std::string& appTitle, const WebAddresses& web,
                                        const std::wstring& appFolder,
                                        std::function<HWND()> attachWindow);

// The watcher's copy: the main program's file version as six digits ("" when
// it has none, which skips the check), the fixed name "Tablesage", no owner;
// the watcher's own folder is the program folder.
UpdateCheckSetup WatcherUpdateCheck(const std::string& mainExeVersion, const WebAddresses& web,
                                    const std::wstring& appFolder);

// Runs the check once with the program's text table; the caller goes on
// whatever it finds.
UpdateCheckOutcome CheckForUpdate(const LanguageTable& texts, const UpdateCheckSetup& setup);

// The two 32-bit halves of a file's fixed version record (part 1 in the high
// and part 2 in the low word of ms, parts 3 and 4 in ls); false when the file
// has no version resource or its record is shorter than the fixed record.
// The one reader of version records: each caller forms its own text.
bool ReadFileVersionWords(const std::wstring& path, uint32_t& ms, uint32_t& ls);

// The running program's own version as six digits: the first, second and
// fourth part of its file version, the last two digits of each; "" when the
// program has no version resource.
std::string GetAppVersionText();

// Starts appFolder + "tsk.exe" by its full path, shown normally, when it
// exists; true when it was started. A failed start is not reported further.
bool StartCompanionUpdater(const std::wstring& appFolder);

// Opens a page with the shell's "open" verb in a normal window; true when the
// shell reports success.
bool OpenWebPage(const std::string& url, HWND owner);

}  // namespace ts
