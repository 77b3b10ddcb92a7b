#pragma once
// The options window "Tablesage Options": three start-up options, each
// stored the moment its box changes, and Exit.
#include <string>

#include "platform/forms_win.h"

namespace ts::options {

// Module1's state, filled at start-up and constant afterwards.
struct Module1 {
  std::string SettingsApp;     // settings store application ("Tablesage")
  // Paths stay UTF-16 from the system call that found them to the one that
  // uses them.
  std::wstring ProgramFolder;   // the utility's folder, ending in "\"
  std::wstring WatcherExePath;  // ProgramFolder & "TS_Watcher.exe"
  // The user's Startup folder ending in "\"; "" while it is unknown (the
  // shell does not know it or it is no existing folder): then the start with
  // Windows can be neither shown nor switched.
  std::string StartupFolder;
  std::string LinkFileName;  // "Tablesage Auto Attacher.lnk"
};

class Form1 {
 public:
  explicit Form1(const Module1& state) : state_(state) {}
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Creates the window when needed, loads it (Form_Load) and shows it.
  void Show();

  Form form;
  CheckBox chkWatcherSplash;
  CheckBox chkWinStart;
  CheckBox chkCheckVer;
  CommandButton cmdExit;
  Timer Timer1;

 private:
  void Create();
  void CreateBox(CheckBox& box, const std::string& caption, int top, int width);
  void Form_Load();
  void Form_Unload();
  void chkCheckVer_Click();
  void chkWatcherSplash_Click();
  void chkWinStart_Click();
  void cmdExit_Click();
  void Timer1_Timer();
  bool ShortcutExists() const;

  const Module1& state_;
};

}  // namespace ts::options
