/*
 * Holds the watcher's state between calls: the menu toggles, the 21 table rows and two busy flags.
 * FormLoad sets auto-attach from the settings and then either opens the welcome window or starts
 * the timer. Each Tick checks the quit file, rescans, prunes the attached list, rebuilds the rows
 * and may start the main program for one new table. A tray click builds the menu from the current
 * state and shows it through the ports; Choose then runs the chosen item. starting_ and menuOpen_
 * stop a start or a menu from being entered again while a port call waits in its own loop.
 */
#include "watcher/watcher_core.h"

#include "platform/dialogs.h"
#include "platform/settings.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// Windows mouse messages as the tray callback reports them: left-button release and right-button
// release.
constexpr uint32_t kLeftButtonUp = 514;
constexpr uint32_t kRightButtonUp = 517;

constexpr const char* kAttached = " (ATTACHED)";
constexpr const char* kFullSize = " (ROOM MUST BE FULL SIZE)";
constexpr const char* kClickToAttach = " (Click Here to Attach)";

// Clears a flag when the scope ends, also when a port unwinds it.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::string DashRow() { return std::string(46, '-'); }

namespace {

TrayMenuItem Item(std::string caption, TrayAction action = TrayAction::None) {
  TrayMenuItem it;
  it.Caption = std::move(caption);
  it.Action = action;
  return it;
}

}  // namespace

void Watcher::FormLoad() {
  p_.AddTrayIcon();
  // Fixed at load from the version read in Main; later version reads do not change it.
  firstRow_ = FirstRowCaption(m_.MainExeVersion);
  // The toggle is set to the opposite of the wanted state and turned over,
  // which also writes the setting back as "0" or "1".
  toggleChecked_ = !AutoAttachFromSetting(GetSettingNumber(m_.SettingsApp, "Settings", "NoAutoAttach"));
  // Worked example: a setting that means auto-attach on leaves toggleChecked_ false here. The
  // toggle then makes it true, turns AutoAttachOn on, disables the run item and saves "0".
  ToggleAutoAttach();
  // Until the first tick only the heading row shows.
  for (int k = 1; k <= kTableRows; ++k) rows_[k] = TableRow{};
  rows_[0] = TableRow{"(Gathering information)", "", true};
  // With the welcome window open, the timer and Exit wait for StartInfoClosed, and OpenMenu
  // returns early until then.
  if (ShowStartInfoWanted(GetSettingNumber(m_.SettingsApp, "Settings", "NoShowStartInfo"), m_.CommandArg)) {
    p_.ShowStartInfo();
  } else {
    p_.SetScanTimer(true);
    exitEnabled_ = true;
  }
}

void Watcher::StartInfoClosed() {
  p_.SetScanTimer(true);
  exitEnabled_ = true;
}

void Watcher::ToggleAutoAttach() {
  toggleChecked_ = !toggleChecked_;
  m_.AutoAttachOn = toggleChecked_;
  // The run item is enabled only while auto-attach is off.
  runEnabled_ = !toggleChecked_;
  SaveSetting(m_.SettingsApp, "Settings", "NoAutoAttach", toggleChecked_ ? "0" : "1");
}

std::string Watcher::RowCaption(int k, const FoundTable& t, const char* ending) const {
  return std::to_string(k) + ". " + RoomName(t.RoomId) + " \"" + t.Name + "\"" + ending;
}

void Watcher::Tick() {
  // Checked before the scan, so a tick that finds the file ends the watcher without scanning.
  if (p_.QuitFileExists()) {
    p_.RemoveTrayIcon();
    p_.EndWatcher();
    return;
  }
  m_.Found = p_.ScanTables();
  const std::vector<FoundTable>& found = m_.Found;

  std::vector<std::string> current;
  // current holds each found name once.
  for (const FoundTable& t : found)
    if (!IsInArray(current, t.Name)) current.push_back(t.Name);

  // At most one entry leaves the list per tick; a minimised table is not
  // scanned, so its entry stays.
  const int32_t count = m_.Attached.Count();
  // Count() is tested on every pass because a removal shortens the list.
  for (int32_t j = 0; j < count && j < m_.Attached.Count(); ++j) {
    if (p_.ShowState(m_.Attached.Handles[static_cast<size_t>(j)]) == 1) continue;
    const std::string name = m_.Attached.Names[static_cast<size_t>(j)];
    if (IsInArray(current, name)) continue;
    if (RemoveAttachedTable(m_.Attached, name)) break;
  }

  // With no table, every row is emptied and auto-attach has nothing to try.
  if (found.empty()) {
    for (int k = 1; k <= kTableRows; ++k) rows_[k] = TableRow{};
    rows_[0] = TableRow{"(No compatible tables running)", "", true};
    return;
  }

  rows_[0] = TableRow{"CURRENT TABLES RUNNING:", "", true};
  for (int k = 1; k <= kTableRows; ++k) {
    // With three tables, rows 1 to 3 are filled and rows 4 to 20 are cleared. With more than 20,
    // the rows show only the first 20, while the auto-attach loop still walks every table.
    if (k > static_cast<int>(found.size())) {
      rows_[k] = TableRow{};
      continue;
    }
    const FoundTable& t = found[static_cast<size_t>(k - 1)];
    // Only the last case gets a Tag: the handle in decimal, which Choose passes to
    // StartMainProgram.
    if (p_.IsServed(t.hWnd, t.RoomId))
      rows_[k] = TableRow{RowCaption(k, t, kAttached), "", true};
    else if (t.RoomId == kRoomPartyPoker && p_.IsChatPaneSmall(t.hWnd))
      rows_[k] = TableRow{RowCaption(k, t, kFullSize), "", true};
    else
      rows_[k] = TableRow{RowCaption(k, t, kClickToAttach), std::to_string(t.hWnd), true};
  }

  // One start sequence at a time, and none while the menu shows its rows.
  if (!m_.AutoAttachOn || starting_ || menuOpen_) return;
  for (size_t i = 0; i < found.size(); ++i) {
    const FoundTable t = found[i];  // a copy: the start may run a nested scan
    // A table whose name is in the attached list is not started again while it stays there.
    if (IsInArray(m_.Attached.Names, t.Name)) continue;
    if (t.hWnd == 0 || p_.IsServed(t.hWnd, t.RoomId)) continue;
    if (t.RoomId == kRoomPartyPoker && p_.IsChatPaneSmall(t.hWnd)) continue;
    // Entered first: a tick while the start waits finds the name in the list.
    m_.Attached.Add(t.Name, t.hWnd);
    const std::string handle = std::to_string(t.hWnd);
    StartMainProgram(handle);
    const int k = static_cast<int>(i) + 1;
    // The row is marked attached only if it still holds this handle, since a nested tick may have
    // rebuilt the rows.
    if (k <= kTableRows && rows_[k].Tag == handle)
      rows_[k] = TableRow{RowCaption(k, t, kAttached), "", true};
    // At most one start per tick; other new tables wait for later ticks.
    return;
  }
}

void Watcher::StartMainProgram(const std::string& argument) {
  // A call while a start runs returns at once, so nested ticks and menu choices never start a
  // second one.
  if (starting_) return;
  FlagScope busy(starting_);
  // Read again, so that a main program replaced meanwhile is checked with
  // its new version.
  m_.MainExeVersion = p_.ReadMainExeVersion();
  // The check may ask the user and wait; starting_ stays set through it.
  p_.CheckForUpdate();
  p_.Launch(argument);
}

void Watcher::TrayMessage(uint32_t mouseMessage) {
  // Clicks during the menu or a start are dropped, not queued.
  if (menuOpen_ || starting_) return;
  if (mouseMessage == kLeftButtonUp || mouseMessage == kRightButtonUp) OpenMenu();
}

void Watcher::OpenMenu() {
  if (!exitEnabled_) return;  // start-up not finished: the welcome window is open
  std::vector<TrayMenuItem> items = MenuItems();
  int chosen;
  {
    FlagScope open(menuOpen_);
    // Choose runs after the flag is cleared, so a chosen action may start the sequence.
    chosen = p_.ShowMenu(items);
  }
  // -1 (no choice), or any index outside the items, does nothing.
  if (chosen >= 0 && static_cast<size_t>(chosen) < items.size()) Choose(items[static_cast<size_t>(chosen)]);
}

std::vector<TrayMenuItem> Watcher::MenuItems() const {
  std::vector<TrayMenuItem> items;
  // The first row and the dash rows have action None, so choosing them does nothing.
  items.push_back(Item(firstRow_));
  items.push_back(Item(DashRow()));
  TrayMenuItem toggle = Item("Auto Attach to compatible tables", TrayAction::ToggleAutoAttach);
  toggle.Checked = toggleChecked_;
  items.push_back(toggle);
  TrayMenuItem run = Item("Launch Tablesage Drag-n-Drop", TrayAction::RunMainProgram);
  run.Enabled = runEnabled_;
  items.push_back(run);
  items.push_back(Item(DashRow()));
  // All 21 rows are listed; the hidden ones carry Visible false. Row carries k so Choose can tell
  // the heading (0) apart.
  for (int k = 0; k <= kTableRows; ++k) {
    TrayMenuItem row = Item(rows_[k].Caption, TrayAction::AttachRow);
    row.Visible = rows_[k].Visible;
    row.Row = k;
    row.Tag = rows_[k].Tag;
    items.push_back(row);
  }
  items.push_back(Item(DashRow()));
  items.push_back(Item("Help (online user manual)", TrayAction::Help));
  items.push_back(Item(DashRow()));
  TrayMenuItem exit = Item("Exit Auto Attacher", TrayAction::Exit);
  exit.Enabled = exitEnabled_;
  items.push_back(exit);
  return items;
}

void Watcher::Choose(const TrayMenuItem& item) {
  // Disabled or hidden items are ignored. So Launch while auto-attach is on, and Exit before
  // start-up ends, do nothing.
  if (!item.Enabled || !item.Visible) return;
  switch (item.Action) {
    case TrayAction::None:
      return;
    case TrayAction::ToggleAutoAttach:
      ToggleAutoAttach();
      return;
    case TrayAction::RunMainProgram:
      if (!m_.AutoAttachOn) StartMainProgram("");
      return;
    case TrayAction::AttachRow:
      // The heading and rows with no Tag (attached, too small or empty) start nothing.
      if (item.Row != 0 && !item.Tag.empty()) StartMainProgram(item.Tag);
      return;
    case TrayAction::Help:
      p_.OpenPage(m_.ManualUrl);
      return;
    case TrayAction::Exit:
      // Only Yes ends the watcher; No and Cancel leave it running.
      if (p_.AskExit() != kYes) return;
      p_.RemoveTrayIcon();
      p_.EndWatcher();
      return;
  }
}

}  // namespace ts
