/*
 * Drives the Watcher core through FakePorts, a scripted desktop that records every outward action
 * in log or launches. The cases cover the settings it reads and writes back, the welcome-window
 * decision, the menu layout, what the tick starts and shows, the blocking of re-entry while a
 * start waits, the menu actions and the quit file. The fixture clears this case's own settings and
 * fills module_ in SetUp. Each case then calls FormLoad through Load before it ticks.
 */
#include "watcher/watcher_core.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/settings.h"

namespace ts {
namespace {

// The settings of the running case alone: the cases run side by side in one
// Wine prefix, whose registry they would otherwise share.
std::string App() {
  // Each case gets an application name built from its own test name, so cases that run side by
  // side never share settings.
  return std::string("TsWatcherCoreTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Records what the watcher does and answers from a scripted desktop.
struct FakePorts : WatcherPorts {
  std::vector<std::string> log;  // icon, timer, welcome, menu, page, end
  std::vector<std::string> launches;
  std::vector<FoundTable> desktop;
  // Minimised windows drop out of the scan but still have a show state. Served windows count as
  // already having their overlay, and small ones as having a chat pane that is too small.
  std::set<WindowHandle> minimised, served, small;
  bool quitFile = false;
  std::string version = "010285";
  int checks = 0;
  // Runs inside CheckForUpdate, which is where a start waits, so a case can act while the start is
  // still pending.
  std::function<void()> duringCheck;  // runs while the start waits in the offer
  std::function<int(const std::vector<TrayMenuItem>&)> menu;
  int exitAnswer = kNo;

  void AddTrayIcon() override { log.push_back("add icon"); }
  void RemoveTrayIcon() override { log.push_back("remove icon"); }
  void ShowStartInfo() override { log.push_back("welcome"); }
  void SetScanTimer(bool on) override { log.push_back(on ? "timer on" : "timer off"); }
  bool QuitFileExists() override { return quitFile; }
  // The scan returns the desktop without the minimised windows.
  std::vector<FoundTable> ScanTables() override {
    std::vector<FoundTable> v;
    for (const FoundTable& t : desktop)
      if (!minimised.count(t.hWnd)) v.push_back(t);
    return v;
  }
  // Answers 1 for minimised, 0 for a window on the desktop and -1 for an unknown window.
  int16_t ShowState(WindowHandle w) override {
    if (minimised.count(w)) return 1;
    for (const FoundTable& t : desktop)
      if (t.hWnd == w) return 0;
    return -1;
  }
  bool IsServed(WindowHandle w, int16_t) override { return served.count(w) != 0; }
  bool IsChatPaneSmall(WindowHandle w) override { return small.count(w) != 0; }
  std::string ReadMainExeVersion() override { return version; }
  void CheckForUpdate() override {
    ++checks;
    if (duringCheck) {
      // The hook is cleared before it runs, so a start made inside it does not run it a second
      // time.
      auto f = duringCheck;
      duringCheck = nullptr;
      f();
    }
  }
  void Launch(const std::string& argument) override { launches.push_back(argument); }
  int ShowMenu(const std::vector<TrayMenuItem>& items) override {
    log.push_back("menu");
    // Without a script the menu answers -1, which picks nothing.
    return menu ? menu(items) : -1;
  }
  int AskExit() override {
    log.push_back("ask exit");
    return exitAnswer;
  }
  void OpenPage(const std::string& url) override { log.push_back("page " + url); }
  void EndWatcher() override { log.push_back("end"); }
};

FoundTable Table(WindowHandle h, const std::string& name, int16_t room = 13) {
  // The title is the name plus " - Hold'em". The room defaults to 13; room 2 gives a different
  // caption prefix in the rows.
  return FoundTable{h, name + " - Hold'em", room, name};
}

class WatcherCore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deleting both keys makes each case start with the settings absent.
    for (const char* key : {"NoAutoAttach", "NoShowStartInfo"}) DeleteSetting(App(), "Settings", key);
    module_.SettingsApp = App();
    SetUpModule(module_, "http://site.example", "", L"C:\\TS");
  }
  // The default word keeps the welcome window shut, so FormLoad turns the scan timer on at once.
  void Load(const std::string& commandArg = "NOSHOWSTARTINFO") {
    module_.CommandArg = commandArg;
    watcher_.FormLoad();
  }
  // The menu item of a table row (0..20).
  static size_t RowItem(int k) { return 5 + static_cast<size_t>(k); }
  size_t IndexOf(TrayAction a) const {
    const auto items = watcher_.MenuItems();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].Action == a) return i;
    // Gives 0, the first-row caption, when the action is not in the menu.
    return 0;
  }

  WatcherModule module_;
  FakePorts ports_;
  // Declared after module_ and ports_, so both already exist when the Watcher is built.
  Watcher watcher_{module_, ports_};
};

TEST_F(WatcherCore, AutoAttachSettingIsReadAsANumberAndWrittenBack) {
  struct Case {
    const char* stored;  // nullptr: absent
    bool on;
    const char* written;
  };
  // The stored text is read as a number. Absent, "", "x" and "0" read as 0, which means on, while
  // "2" and " 3abc" read as nonzero, which means off. Load then writes back a plain "0" or "1".
  const Case cases[] = {{nullptr, true, "0"}, {"", true, "0"}, {"x", true, "0"}, {"0", true, "0"},
                        {"2", false, "1"},    {"1", false, "1"}, {" 3abc", false, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "<absent>");
    if (c.stored)
      SaveSetting(App(), "Settings", "NoAutoAttach", c.stored);
    else
      DeleteSetting(App(), "Settings", "NoAutoAttach");
    WatcherModule m;
    m.SettingsApp = App();
    m.CommandArg = "NOSHOWSTARTINFO";
    FakePorts p;
    Watcher w(m, p);
    w.FormLoad();
    EXPECT_EQ(m.AutoAttachOn, c.on);
    EXPECT_EQ(w.AutoAttachChecked(), c.on);
    EXPECT_EQ(GetSetting(App(), "Settings", "NoAutoAttach"), c.written);
    const auto items = w.MenuItems();
    // Item 3, the drag-and-drop start, is enabled only while auto-attach is off.
    EXPECT_EQ(items[3].Enabled, !c.on) << "the drag-and-drop start only while auto-attach is off";
  }
}

TEST_F(WatcherCore, WelcomeWindowBySettingAndCommandWord) {
  struct Case {
    const char* stored;
    const char* word;
    bool welcome;
  };
  // "-1" hides the window. "x" reads as 0, so the window shows.
  const Case cases[] = {{nullptr, "", true}, {nullptr, "noshowstartinfo", false}, {"-1", "", false},
                        {"1", "", false},    {"0", "", true},                   {"x", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "<absent>") + " / " + c.word);
    if (c.stored)
      SaveSetting(App(), "Settings", "NoShowStartInfo", c.stored);
    else
      DeleteSetting(App(), "Settings", "NoShowStartInfo");
    WatcherModule m;
    m.SettingsApp = App();
    m.CommandArg = c.word;
    FakePorts p;
    Watcher w(m, p);
    w.FormLoad();
    const std::vector<std::string> expected =
        c.welcome ? std::vector<std::string>{"add icon", "welcome"} : std::vector<std::string>{"add icon", "timer on"};
    EXPECT_EQ(p.log, expected);
    // Exit stays disabled while the welcome window is open.
    EXPECT_EQ(w.ExitEnabled(), !c.welcome);
    EXPECT_EQ(w.Row(0).Caption, "(Gathering information)");
  }
}

TEST_F(WatcherCore, MenuLayoutAfterLoad) {
  module_.MainExeVersion = "010285";
  Load();
  const auto items = watcher_.MenuItems();
  // Thirty items: the first row, dashes, auto-attach, drag-and-drop, dashes, the heading and
  // twenty table rows (items 5 to 25), dashes, help, dashes and exit.
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(items[0].Caption, "\"TABLESAGE\"    (ver 1.2.85)");
  for (size_t i : {1u, 4u, 26u, 28u}) EXPECT_EQ(items[i].Caption, std::string(46, '-'));
  EXPECT_EQ(items[2].Caption, "Auto Attach to compatible tables");
  EXPECT_TRUE(items[2].Checked);
  EXPECT_EQ(items[3].Caption, "Launch Tablesage Drag-n-Drop");
  EXPECT_EQ(items[RowItem(0)].Caption, "(Gathering information)");
  for (int k = 1; k <= kTableRows; ++k) EXPECT_FALSE(items[RowItem(k)].Visible);
  EXPECT_EQ(items[27].Caption, "Help (online user manual)");
  EXPECT_EQ(items[29].Caption, "Exit Auto Attacher");
  EXPECT_TRUE(items[29].Enabled);
}

// The tick over a scripted desktop, step by step.
TEST_F(WatcherCore, TickSequence) {
  Load();
  struct Step {
    const char* what;
    std::function<void(FakePorts&)> change;
    std::vector<std::string> launches;  // this tick
    std::vector<std::string> attached;  // after it
    const char* row1;
  };
  // At most one start per tick. A started table reads ATTACHED in that same tick, even before its
  // overlay is served. A list entry leaves only when its table is gone, one per tick. A table
  // whose name is still listed is not started again, but the same name under a new window is
  // started once the old entry has left.
  const std::vector<Step> steps = {
      {"no table", nullptr, {}, {}, ""},
      {"three new tables: the first is started",
       [](FakePorts& p) { p.desktop = {Table(101, "Ash"), Table(102, "Birch"), Table(103, "Cedar")}; },
       {"101"}, {"Ash"}, "1. Empire Poker \"Ash\" (ATTACHED)"},
      {"the second at the next tick", nullptr, {"102"}, {"Ash", "Birch"}, "1. Empire Poker \"Ash\" (Click Here to Attach)"},
      {"the third, though its overlay came meanwhile for the first",
       [](FakePorts& p) { p.served = {101}; }, {"103"}, {"Ash", "Birch", "Cedar"}, "1. Empire Poker \"Ash\" (ATTACHED)"},
      {"overlay of the first closed: not started again", [](FakePorts& p) { p.served = {}; }, {},
       {"Ash", "Birch", "Cedar"}, "1. Empire Poker \"Ash\" (Click Here to Attach)"},
      {"two tables close: one entry leaves per tick",
       [](FakePorts& p) { p.desktop = {Table(101, "Ash")}; }, {}, {"Ash", "Cedar"}, nullptr},
      {"and the other at the next", nullptr, {}, {"Ash"}, nullptr},
      {"minimised: no row, the entry stays", [](FakePorts& p) { p.minimised = {101}; }, {}, {"Ash"}, ""},
      {"restored: not started again", [](FakePorts& p) { p.minimised = {}; }, {}, {"Ash"}, nullptr},
      {"closed", [](FakePorts& p) { p.desktop = {}; }, {}, {}, ""},
      {"reopened: started once more", [](FakePorts& p) { p.desktop = {Table(104, "Ash")}; }, {"104"}, {"Ash"},
       "1. Empire Poker \"Ash\" (ATTACHED)"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.change) s.change(ports_);
    // Clearing the launches first means each step checks only what its own tick started.
    ports_.launches.clear();
    watcher_.Tick();
    EXPECT_EQ(ports_.launches, s.launches);
    EXPECT_EQ(module_.Attached.Names, s.attached);
    if (s.row1) {
      EXPECT_EQ(watcher_.Row(1).Caption, s.row1);
      // An empty expected caption stands for a hidden row.
      EXPECT_EQ(watcher_.Row(1).Visible, *s.row1 != '\0');
    }
  }
  // Four tables are started, 101, 102, 103 and 104, and each start makes one update check.
  EXPECT_EQ(ports_.checks, 4) << "every start runs the version check first";
}

TEST_F(WatcherCore, RowsOfTheScan) {
  Load();
  // With auto-attach off the tick only fills the rows.
  module_.AutoAttachOn = false;
  ports_.desktop = {Table(201, "Ash", 2), Table(202, "Birch", 2), Table(203, "Cedar"), Table(204, "Cedar")};
  ports_.small = {201};
  ports_.served = {203};
  watcher_.Tick();
  EXPECT_EQ(watcher_.Row(0).Caption, "CURRENT TABLES RUNNING:");
  // A small pane gets the full-size message and an empty tag, so clicking its row starts nothing.
  // Other rows carry the window as decimal text in their tag.
  EXPECT_EQ(watcher_.Row(1).Caption, "1. Party Poker \"Ash\" (ROOM MUST BE FULL SIZE)");
  EXPECT_EQ(watcher_.Row(1).Tag, "");
  EXPECT_EQ(watcher_.Row(2).Caption, "2. Party Poker \"Birch\" (Click Here to Attach)");
  EXPECT_EQ(watcher_.Row(2).Tag, "202");
  EXPECT_EQ(watcher_.Row(3).Caption, "3. Empire Poker \"Cedar\" (ATTACHED)");
  // The second Cedar row is not served, so it keeps its tag and stays clickable.
  EXPECT_EQ(watcher_.Row(4).Tag, "204");
  EXPECT_FALSE(watcher_.Row(5).Visible);
  EXPECT_TRUE(ports_.launches.empty()) << "auto-attach off starts nothing";

  // Switched on: the small table is skipped, the second Cedar shares its
  // name with a served one but is not in the list, so it is started.
  module_.AutoAttachOn = true;
  watcher_.Tick();
  // Still one start per tick: 202 now, 204 at the next tick.
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"202"}));
  watcher_.Tick();
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"202", "204"}));
  watcher_.Tick();
  EXPECT_EQ(ports_.launches.size(), 2u) << "the small table is never started";
}

TEST_F(WatcherCore, TwoTablesOfOneNameStartOnce) {
  Load();
  ports_.desktop = {Table(301, "Oak"), Table(302, "Oak")};
  watcher_.Tick();
  watcher_.Tick();
  // The second Oak is never started because its name is already in the list, yet its row still
  // offers the click.
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"301"}));
  EXPECT_EQ(watcher_.Row(2).Caption, "2. Empire Poker \"Oak\" (Click Here to Attach)");
}

TEST_F(WatcherCore, TwentyRowsAndAStartBeyondThemMarksNone) {
  Load();
  for (WindowHandle h = 1; h <= 21; ++h) {
    ports_.desktop.push_back(Table(400 + h, "T" + std::to_string(h)));
    if (h <= 20) ports_.served.insert(400 + h);
  }
  watcher_.Tick();
  // The 21st table has no row but is still started. The twenty served rows keep their ATTACHED
  // caption, and the start marks none of them.
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"421"}));
  for (int k = 1; k <= kTableRows; ++k) EXPECT_NE(watcher_.Row(k).Caption.find("(ATTACHED)"), std::string::npos);
  EXPECT_EQ(watcher_.Row(20).Caption, "20. Empire Poker \"T20\" (ATTACHED)");
}

TEST_F(WatcherCore, OneStartAtATime) {
  Load();
  ports_.desktop = {Table(501, "Ash"), Table(502, "Birch")};
  bool menuShownInside = false;
  // The tick, the tray message and a direct start made while the first start waits in the check
  // must all do nothing.
  ports_.duringCheck = [&] {
    // The offer waits: a tick comes and the user clicks the icon.
    watcher_.Tick();
    watcher_.TrayMessage(517);
    watcher_.StartMainProgram("999");
    // Records whether the tray message inside the hook opened the menu.
    menuShownInside = !ports_.log.empty() && ports_.log.back() == "menu";
  };
  watcher_.Tick();
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"501"}));
  EXPECT_EQ(ports_.checks, 1);
  EXPECT_FALSE(menuShownInside);
  // Once the start is done, the watcher no longer reports one in progress.
  EXPECT_FALSE(watcher_.Starting());
  // Afterwards the tick and the menu work again.
  watcher_.Tick();
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"501", "502"}));
  watcher_.TrayMessage(517);
  EXPECT_EQ(ports_.log.back(), "menu");
}

TEST_F(WatcherCore, AMenuStartWaitingInTheOfferBlocksTheTick) {
  Load();
  ports_.desktop = {Table(601, "Ash")};
  module_.AutoAttachOn = false;
  watcher_.Tick();
  module_.AutoAttachOn = true;
  ports_.duringCheck = [&] { watcher_.Tick(); };
  // The menu picks row 1, and the tick inside the check must not add a second start of the same
  // table.
  ports_.menu = [&](const std::vector<TrayMenuItem>&) { return static_cast<int>(RowItem(1)); };
  watcher_.TrayMessage(514);
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"601"}));
  // A start from the menu adds nothing to the attached list, so the tick may still start the table
  // later.
  EXPECT_TRUE(module_.Attached.Names.empty()) << "a menu start enters nothing in the list";
}

TEST_F(WatcherCore, TheOpenMenuIsACopyOfTheRows) {
  Load();
  module_.AutoAttachOn = false;
  ports_.desktop = {Table(701, "Ash")};
  watcher_.Tick();
  module_.AutoAttachOn = true;
  // The menu works on the items it was given: a tick while it is open changes the rows but not
  // this copy, so the click still names 701.
  ports_.menu = [&](const std::vector<TrayMenuItem>& items) {
    // A tick while the menu is open swaps the tables.
    ports_.desktop = {Table(702, "Birch")};
    watcher_.Tick();
    EXPECT_EQ(items[RowItem(1)].Tag, "701");
    return static_cast<int>(RowItem(1));
  };
  watcher_.TrayMessage(517);
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"701"})) << "the click starts the table its row showed";
  // The live rows have moved on to the new table by now.
  EXPECT_EQ(watcher_.Row(1).Tag, "702");
  watcher_.Tick();
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{"701", "702"}));
}

TEST_F(WatcherCore, TrayMessagesAndMenuActions) {
  module_.CommandArg = "";
  watcher_.FormLoad();  // the welcome window opens
  ports_.log.clear();
  watcher_.TrayMessage(517);
  EXPECT_TRUE(ports_.log.empty()) << "no menu while the welcome window is open";
  watcher_.StartInfoClosed();
  EXPECT_EQ(ports_.log, (std::vector<std::string>{"timer on"}));
  ports_.log.clear();
  // Only messages 514 and 517 open the menu; the others here do nothing.
  for (uint32_t m : {512u, 513u, 515u, 516u, 518u}) watcher_.TrayMessage(m);
  EXPECT_TRUE(ports_.log.empty());
  for (uint32_t m : {514u, 517u}) watcher_.TrayMessage(m);
  EXPECT_EQ(ports_.log, (std::vector<std::string>{"menu", "menu"}));

  auto choose = [&](TrayAction a) {
    const size_t i = IndexOf(a);
    ports_.menu = [i](const std::vector<TrayMenuItem>&) { return static_cast<int>(i); };
    watcher_.TrayMessage(517);
  };
  // Drag-and-drop start only while auto-attach is off.
  choose(TrayAction::RunMainProgram);
  EXPECT_TRUE(ports_.launches.empty());
  choose(TrayAction::ToggleAutoAttach);
  EXPECT_FALSE(module_.AutoAttachOn);
  // Each toggle writes the setting back at once, as "1" when off and "0" when on.
  EXPECT_EQ(GetSetting(App(), "Settings", "NoAutoAttach"), "1");
  choose(TrayAction::RunMainProgram);
  EXPECT_EQ(ports_.launches, (std::vector<std::string>{""}));
  choose(TrayAction::ToggleAutoAttach);
  EXPECT_EQ(GetSetting(App(), "Settings", "NoAutoAttach"), "0");

  // Rows without a tag, the heading and the dashes do nothing.
  ports_.menu = [](const std::vector<TrayMenuItem>&) { return static_cast<int>(RowItem(0)); };
  watcher_.TrayMessage(517);
  ports_.menu = [](const std::vector<TrayMenuItem>&) { return 1; };
  watcher_.TrayMessage(517);
  EXPECT_EQ(ports_.launches.size(), 1u);

  ports_.log.clear();
  choose(TrayAction::Help);
  EXPECT_EQ(ports_.log.back(), "page http://site.example/user_manual.html");

  // No and Cancel both keep the watcher running. Only Yes removes the icon and ends it.
  for (int answer : {kNo, kCancel}) {
    ports_.exitAnswer = answer;
    ports_.log.clear();
    choose(TrayAction::Exit);
    EXPECT_EQ(ports_.log, (std::vector<std::string>{"menu", "ask exit"}));
  }
  ports_.exitAnswer = kYes;
  ports_.log.clear();
  choose(TrayAction::Exit);
  EXPECT_EQ(ports_.log, (std::vector<std::string>{"menu", "ask exit", "remove icon", "end"}));
}

TEST_F(WatcherCore, QuitFileEndsTheWatcherAtTheTick) {
  Load();
  ports_.desktop = {Table(801, "Ash")};
  ports_.quitFile = true;
  ports_.log.clear();
  watcher_.Tick();
  // When the quit file exists, the tick ends the watcher before it scans, so the table present is
  // never started.
  EXPECT_EQ(ports_.log, (std::vector<std::string>{"remove icon", "end"}));
  EXPECT_TRUE(ports_.launches.empty());
}

TEST_F(WatcherCore, EveryStartReadsTheVersionAgain) {
  module_.MainExeVersion = "010285";
  Load();
  ports_.version = "";
  watcher_.StartMainProgram("5");
  // Each start reads the version into the module again, but the caption keeps the version read at
  // load.
  EXPECT_EQ(module_.MainExeVersion, "");
  EXPECT_EQ(watcher_.FirstRow(), "\"TABLESAGE\"    (ver 1.2.85)") << "the first row keeps the version read at load";
}

}  // namespace
}  // namespace ts
