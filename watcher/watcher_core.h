#pragma once
// The watcher's behaviour over its tray form, its scan and its start of the
// main program, without the window system: the tray form's load, the tray
// icon's messages, the menu and its actions, the scan tick with its rows and
// auto-attach, and the start sequence. Everything outside goes through
// WatcherPorts (Win32 in watcher_app_win.cpp, a recording fake in the tests).
#include <cstdint>
#include <string>
#include <vector>

#include "watcher/startup.h"

namespace ts {

// The menu has 20 table rows below the heading row 0.
inline constexpr int kTableRows = 20;

// Row 0 (heading) and rows 1..20 of the table part of the menu. Tag holds the
// table window's handle in decimal for a row that offers the attach.
struct TableRow {
  std::string Caption;
  std::string Tag;
  bool Visible = false;
};

enum class TrayAction { None, ToggleAutoAttach, RunMainProgram, AttachRow, Help, Exit };

// One item of the pop-up menu as it is shown; AttachRow items carry the Tag
// their row had when the menu opened.
struct TrayMenuItem {
  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  TrayAction Action = TrayAction::None;
  int Row = -1;  // table row 0..20 for the table items
  std::string Tag;
};

// The 46 dashes of the menu's divider rows (items, not separators).
std::string DashRow();

class WatcherPorts {
 public:
  virtual ~WatcherPorts() = default;
  virtual void AddTrayIcon() = 0;
  virtual void RemoveTrayIcon() = 0;
  // Opens the welcome window (not modal); it reports its close through
  // Watcher::StartInfoClosed.
  virtual void ShowStartInfo() = 0;
  virtual void SetScanTimer(bool on) = 0;
  // AppFolder + "die.now" exists.
  virtual bool QuitFileExists() = 0;
  // The table windows of the desktop in enumeration order (the scan).
  virtual std::vector<FoundTable> ScanTables() = 0;
  // GetWindowShowState: 1 minimised.
  virtual int16_t ShowState(WindowHandle w) = 0;
  // An overlay serves the table.
  virtual bool IsServed(WindowHandle w, int16_t roomId) = 0;
  virtual bool IsChatPaneSmall(WindowHandle w) = 0;
  // The key of the main program's file version ("" without one).
  virtual std::string ReadMainExeVersion() = 0;
  // The version check with the module's MainExeVersion; may ask the user.
  virtual void CheckForUpdate() = 0;
  // Starts MainExeCommand, with " " + argument unless it is "".
  virtual void Launch(const std::string& argument) = 0;
  // Shows the menu at the mouse pointer; the index of the chosen item, or -1.
  virtual int ShowMenu(const std::vector<TrayMenuItem>& items) = 0;
  // The exit question; a MsgBoxResult.
  virtual int AskExit() = 0;
  virtual void OpenPage(const std::string& url) = 0;
  // Unloads the tray form and ends the program.
  virtual void EndWatcher() = 0;
};

class Watcher {
 public:
  Watcher(WatcherModule& module, WatcherPorts& ports) : m_(module), p_(ports) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // The tray form's load: icon, first row, auto-attach from the settings,
  // welcome window or scan timer, the table rows.
  void FormLoad();
  // The welcome window has closed: the scan and the menu start.
  void StartInfoClosed();
  // The scan timer's tick.
  void Tick();
  // A tray icon message (the mouse message it reports): a left or right
  // button release opens the menu.
  void TrayMessage(uint32_t mouseMessage);
  // The start sequence: version, version check, start. One at a time.
  void StartMainProgram(const std::string& argument);
  // The menu's items as they stand now.
  std::vector<TrayMenuItem> MenuItems() const;
  // Runs a menu item's action.
  void Choose(const TrayMenuItem& item);

  const TableRow& Row(int k) const { return rows_[k]; }
  const std::string& FirstRow() const { return firstRow_; }
  bool AutoAttachChecked() const { return toggleChecked_; }
  bool ExitEnabled() const { return exitEnabled_; }
  bool Starting() const { return starting_; }

 private:
  void ToggleAutoAttach();
  void OpenMenu();
  std::string RowCaption(int k, const FoundTable& t, const char* ending) const;

  WatcherModule& m_;
  WatcherPorts& p_;
  std::string firstRow_;
  bool toggleChecked_ = true;
  bool runEnabled_ = true;
  bool exitEnabled_ = false;
  TableRow rows_[kTableRows + 1];
  bool starting_ = false;  // a start sequence is running (it may wait in the offer)
  bool menuOpen_ = false;  // the pop-up menu runs its own loop
};

}  // namespace ts
