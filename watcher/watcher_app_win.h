#pragma once
// TS_Watcher as a program: Main's start-up, the hidden tray window with
// its icon, menu and scan timer, the welcome window, and the Win32 side of
// every port of the watcher's behaviour (watcher_core.h).
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "features/web_addresses.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "services/language.h"
#include "watcher/scan_win.h"
#include "watcher/start_info_win.h"
#include "watcher/tray_icon_win.h"
#include "watcher/watcher_core.h"

namespace ts {

// What a test may set; the program takes the defaults.
struct WatcherSetup {
  std::string siteAddress{kSiteAddress};
  std::wstring programFolder;  // "" for the folder of the running executable
  std::string settingsApp = "Tablesage";
  // The named mutex whose existence marks a running first copy.
  std::wstring firstCopyMutex = L"Local\\TS_Watcher.FirstCopy";
  std::string arguments;  // the command line after the program's name
  // Runs when the watcher ends (quit file, Exit): the real program ends the
  // process; a test records it.
  std::function<void()> onEnd;
};

enum class WatcherStart {
  MainProgramMissing,  // "Tablesage Not Found" was shown
  SecondCopy,          // the main program was started without a table
  Running,             // the tray window is loaded; the program lives in its events
};

class WatcherApp : public WatcherPorts {
 public:
  explicit WatcherApp(WatcherSetup setup);
  ~WatcherApp() override;
  WatcherApp(const WatcherApp&) = delete;
  WatcherApp& operator=(const WatcherApp&) = delete;

  // Main: the command word, the addresses, the main program's path, the
  // first-copy test, the version and the tray form's load.
  WatcherStart Main();

  WatcherModule& Module() { return module_; }
  Watcher& Core() { return core_; }
  Form& TrayWindow() { return trayWindow_; }
  Timer& ScanTimer() { return scanTimer_; }
  StartInfoForm* StartInfo() { return startInfo_.get(); }
  bool Ended() const { return ended_; }

  // Ports.
  void AddTrayIcon() override;
  void RemoveTrayIcon() override;
  void ShowStartInfo() override;
  void SetScanTimer(bool on) override;
  bool QuitFileExists() override;
  std::vector<FoundTable> ScanTables() override;
  int16_t ShowState(WindowHandle w) override;
  bool IsServed(WindowHandle w, int16_t roomId) override;
  bool IsChatPaneSmall(WindowHandle w) override;
  std::string ReadMainExeVersion() override;
  void CheckForUpdate() override;
  void Launch(const std::string& argument) override;
  int ShowMenu(const std::vector<TrayMenuItem>& items) override;
  int AskExit() override;
  void OpenPage(const std::string& url) override;
  void EndWatcher() override;

 private:
  void LoadTrayWindow();

  WatcherSetup setup_;
  WatcherModule module_;
  LanguageTable texts_;
  Watcher core_{module_, *this};
  UniqueMutex firstCopy_;
  HICON icon_ = nullptr;  // shared resource icon: never destroyed
  Form trayWindow_;
  Timer scanTimer_;
  TrayIcon tray_;
  TableScan scan_;
  std::unique_ptr<StartInfoForm> startInfo_;
  bool ended_ = false;
};

}  // namespace ts
