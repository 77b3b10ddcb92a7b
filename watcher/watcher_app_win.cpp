/*
 * Main finds the main program and uses a named mutex to test for a running first copy. Only a
 * first copy reads the main program's version and loads the hidden tray window. That window's
 * load, timer ticks and tray messages are passed on to the Watcher core. The class is that core's
 * ports: each override does the Win32, file or dialog work the core asks for, using the paths and
 * addresses in module_. EndWatcher and the destructor both stop the timer, drop the welcome window
 * and unload the tray window.
 */
#include "watcher/watcher_app_win.h"

#include "features/update_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "reading/windows/window_helpers_win.h"
#include "reading/windows/client_finders_win.h"
#include "services/files_win.h"
#include "services/language.h"
#include "watcher/file_version_win.h"
#include "watcher/launch_win.h"
#include "watcher/watcher_resources.h"

namespace ts {

WatcherApp::WatcherApp(WatcherSetup setup) : setup_(std::move(setup)) {
  // core_ holds module_ by reference and reads SettingsApp from it when the form loads.
  module_.SettingsApp = setup_.settingsApp;
}

WatcherApp::~WatcherApp() {
  // The timer stops first, so no tick reaches the core while the windows go.
  scanTimer_.SetEnabled(false);
  startInfo_.reset();
  tray_.Remove();
  if (trayWindow_.Created()) {
    // Cleared before Unload, so the unload runs no handler while the app is being destroyed.
    trayWindow_.onUnload = nullptr;
    trayWindow_.Unload();
  }
}

WatcherStart WatcherApp::Main() {
  LoadLanguage(texts_, 0);
  SetAppTitle("TS Watcher");
  module_.CommandArg = CommandArgFrom(setup_.arguments);
  SetUpModule(module_, setup_.siteAddress, ReadAffiliateId(),
              setup_.programFolder.empty() ? ProgramFolder() : setup_.programFolder);
  if (!FileExists(module_.MainExePath)) {
    MsgBox("Tablesage Not Found", kOkOnly, "TS Watcher");
    return WatcherStart::MainProgramMissing;
  }
  // The first copy holds the mutex for its life; a later copy finds it.
  UniqueMutex mutex(CreateMutexW(nullptr, FALSE, setup_.firstCopyMutex.c_str()));
  // GetLastError is read straight after CreateMutexW. A failed create (null handle) counts as a
  // first copy.
  const bool another = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
  firstCopy_ = std::move(mutex);
  if (another) {
    // No version is read and no check runs: the main program shows its
    // attach window.
    firstCopy_.Reset();
    // An empty argument starts the main program with no table handle.
    Launch("");
    return WatcherStart::SecondCopy;
  }
  // Read once here for the menu's first row; StartMainProgram reads it again before each start.
  module_.MainExeVersion = GetFileVersionKey(module_.MainExePath);
  LoadTrayWindow();
  return WatcherStart::Running;
}

void WatcherApp::LoadTrayWindow() {
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kWatcherIconId));
  FormArgs fa;
  fa.title = "TS Watcher";
  fa.showInTaskbar = false;
  fa.scale = ScaleMode::kPixels;
  trayWindow_.Create(fa);
  // A null icon_ skips WM_SETICON, but the tray icon is still added with it.
  if (icon_) {
    SendMessageW(trayWindow_.Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(trayWindow_.Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  }
  // The tray icon's events come to the form as its callback message.
  trayWindow_.onMessage = [this](UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    // The TaskbarCreated test comes first because that message goes to every top-level window and
    // is not the callback message.
    if (tray_.OnShellMessage(msg)) {
      result = 0;
      return true;
    }
    if (msg != kTrayCallbackMessage) return false;
    // For example, 517 (a right-button release) opens the menu.
    core_.TrayMessage(LOWORD(lp));
    result = 0;
    return true;
  };
  // Two seconds between ticks, once the core enables the timer through SetScanTimer.
  scanTimer_.SetInterval(2000);
  scanTimer_.onTimer = [this] { core_.Tick(); };
  // Set before Load, so that FormLoad runs during the load.
  trayWindow_.onLoad = [this] { core_.FormLoad(); };
  // Loaded for the program's life and never shown: closing the welcome
  // window leaves it loaded, so the message loop goes on.
  trayWindow_.Load();
}

void WatcherApp::AddTrayIcon() { tray_.Add(trayWindow_.Hwnd(), icon_, "Tablesage"); }

void WatcherApp::RemoveTrayIcon() { tray_.Remove(); }

void WatcherApp::ShowStartInfo() {
  startInfo_ = std::make_unique<StartInfoForm>();
  startInfo_->Open(icon_, module_.SettingsApp, module_.AppFolder, [this] { core_.StartInfoClosed(); });
}

void WatcherApp::SetScanTimer(bool on) { scanTimer_.SetEnabled(on); }

// The file in the app folder asks the watcher to end on the next tick.
bool WatcherApp::QuitFileExists() { return FileExists(module_.AppFolder + L"die.now"); }

std::vector<FoundTable> WatcherApp::ScanTables() { return ScanTopLevelWindows(scan_); }

int16_t WatcherApp::ShowState(WindowHandle w) { return GetWindowShowState(w); }

bool WatcherApp::IsServed(WindowHandle w, int16_t roomId) { return IsOverlayAttached(w, roomId, scan_.env); }

bool WatcherApp::IsChatPaneSmall(WindowHandle w) { return ts::IsChatPaneSmall(w); }

std::string WatcherApp::ReadMainExeVersion() { return GetFileVersionKey(module_.MainExePath); }

void WatcherApp::CheckForUpdate() {
  WebAddresses web;
  web.DownloadUrl = module_.DownloadUrl;
  web.ManualUrl = module_.ManualUrl;
  web.VersionFileUrl = module_.VersionFileUrl;
  UpdateCheckSetup s = WatcherUpdateCheck(module_.MainExeVersion, web, module_.AppFolder);
  s.SettingsApp = module_.SettingsApp;
  ts::CheckForUpdate(texts_, s);
}

void WatcherApp::Launch(const std::string& argument) {
  LaunchMainProgram(module_.MainExePath, module_.MainExeCommand, argument);
}

int WatcherApp::ShowMenu(const std::vector<TrayMenuItem>& items) {
  int chosen = -1;
  PopupMenu menu;
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem it;
    it.caption = items[i].Caption;
    it.checked = items[i].Checked;
    it.enabled = items[i].Enabled;
    it.visible = items[i].Visible;
    // Each item records its own index. chosen is a local read after Show returns, so it stays -1
    // when the menu closes with no click.
    it.onClick = [&chosen, i] { chosen = static_cast<int>(i); };
    menu.items.push_back(std::move(it));
  }
  menu.Show(trayWindow_.Hwnd());
  return chosen;
}

int WatcherApp::AskExit() {
  return MsgBox(
      "If you Exit the Auto Attacher, Tablesage will not automatically attach to your poker games. Are you sure?",
      kYesNoCancel, "Exit?");
}

void WatcherApp::OpenPage(const std::string& url) { OpenWebPage(url, nullptr); }

void WatcherApp::EndWatcher() {
  // The timer stops before teardown so no tick runs in between; without onEnd, EndProgram(0) ends
  // the process.
  scanTimer_.SetEnabled(false);
  ended_ = true;
  startInfo_.reset();
  if (trayWindow_.Created()) trayWindow_.Unload();
  if (setup_.onEnd)
    setup_.onEnd();
  else
    EndProgram(0);
}

}  // namespace ts
