#pragma once
// The options window "Tablesage Options": three start-up options, each
// stored the moment its box changes, and Exit.
#include <string>

#include "platform/forms_win.h"

namespace ts::options {

// OptionsState's state, filled at start-up and constant afterwards.
struct OptionsState {
  std::string SettingsApp;     // settings store application ("Tablesage")
  // Paths stay UTF-16 from the system call that found them to the one that
  // uses them.
  std::wstring ProgramFolder;   // the utility's folder, ending in "\"
  std::wstring WatcherExePath;  // ProgramFolder & "TS_Watcher.exe"
  // The user's Startup folder ending in "\"; "" while it is unknown (the
  // shell does not know it or it is no existing folder): then the start with
  // Windows can be neither shown nor switched.
  std::wstring StartupFolder;  // wide: the profile's path may hold any letters
  std::wstring LinkFileName;   // "Tablesage Auto Attacher.lnk"
};

class OptionsWindow {
 public:
  explicit OptionsWindow(const OptionsState& state) : state_(state) {}
  OptionsWindow(const OptionsWindow&) = delete;
  OptionsWindow& operator=(const OptionsWindow&) = delete;

  // Creates the window when needed, loads it (Form_Load) and shows it.
  void Show();

  Form form;
  CheckBox chkWatcherSplash;
  CheckBox chkWinStart;
  CheckBox chkCheckVer;
  CommandButton cmdExit;
  Timer QuitTimer;

 private:
  void Create();
  void CreateBox(CheckBox& box, const std::string& caption, int top, int width);
  void Form_Load();
  void Form_Unload();
  void chkCheckVer_Click();
  void chkWatcherSplash_Click();
  void chkWinStart_Click();
  void cmdExit_Click();
  void QuitTimer_Timer();
  bool ShortcutExists() const;

  const OptionsState& state_;
};

}  // namespace ts::options
