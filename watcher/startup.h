#pragma once
// The watcher's module state and the decisions of its start-up that need no
// window system: the command word, the web addresses, the tray menu's first
// row, the auto-attach and welcome-window settings, and the list of tables
// the watcher has started the main program for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "reading/windows/window_helpers.h"


namespace ts {

// The tables the scan has started the main program for: names and their
// table windows at the same places (the count is their size).
struct AttachedTables {
  std::vector<std::string> Names;
  std::vector<WindowHandle> Handles;
  int32_t Count() const { return static_cast<int32_t>(Names.size()); }
  void Add(const std::string& name, WindowHandle h) {
    Names.push_back(name);
    Handles.push_back(h);
  }
};

// One table of a scan: the window (the pane for the clients whose table is a
// pane), its title, its room and the name its row shows.
struct FoundTable {
  WindowHandle hWnd = 0;
  std::string Title;
  int16_t RoomId = 0;
  std::string Name;
};

// Module state, one per process.
struct WatcherModule {
  std::string SettingsApp = "Tablesage";  // settings store application
  std::string CommandArg;
  std::string AffiliateId;
  std::string DownloadUrl;
  std::string ManualUrl;
  std::string VersionFileUrl;
  // Paths stay UTF-16 from the system call that found them to the one that
  // uses them.
  std::wstring AppFolder;       // ends in "\"
  std::wstring MainExePath;     // AppFolder + "Tablesage.exe"
  std::wstring MainExeCommand;  // MainExePath in double quotes
  std::string MainExeVersion;  // six digits, or "" without a version resource
  bool AutoAttachOn = false;
  AttachedTables Attached;
  std::vector<FoundTable> Found;  // the current scan
};

// The command line after the program's own name (quoted or not) and the one
// blank that ends it; "" when nothing follows.
std::string ArgumentsAfterProgramName(std::string_view commandLine);

// The first piece of the arguments split at every single blank, trimmed: ""
// for no arguments and for arguments that begin with a blank (the main
// program's rule, FirstCommandWord).
std::string CommandArgFrom(std::string_view arguments);

// Fills the addresses, folder and main program's path and command from the
// site, the affiliate id and the watcher's folder.
void SetUpModule(WatcherModule& m, std::string_view siteAddress, std::string_view affiliateId,
                 std::wstring_view programFolder);

// "NoAutoAttach" read as a number: 0 (also absent, empty or not a number)
// means auto-attach on.
inline bool AutoAttachFromSetting(int32_t noAutoAttach) { return noAutoAttach == 0; }

// Whether the welcome window opens: "NoShowStartInfo" read as a number is 0
// and the command word, in capitals, is not NOSHOWSTARTINFO.
bool ShowStartInfoWanted(int32_t noShowStartInfo, std::string_view commandArg);

// The tray menu's first row: "TABLESAGE" in double quotes, four blanks and
// the main program's version in display form: "(ver 1.2.85)", "(ver )".
std::string FirstRowCaption(std::string_view mainExeVersion);

// True when some entry equals the text exactly (case counts, nothing trimmed).
bool IsInArray(const std::vector<std::string>& list, std::string_view text);

// Removes the entry with the name from both lists, the last entry taking its
// place; false with nothing changed for "", an empty list or an unknown name.
bool RemoveAttachedTable(AttachedTables& t, std::string_view name);

}  // namespace ts
