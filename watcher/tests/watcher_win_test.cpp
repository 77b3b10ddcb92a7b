// The watcher in this process: its start-up, tray icon, menu, scan and start
// sequence against the stand-in main program, simulated clients, the web
// fixtures (version file, browser recorder) and the dialog and menu hooks.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "features/tests/web_win_fixture.h"
#include "platform/dialogs.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"
#include "tools/tablesim/driver_win.h"
#include "watcher/file_version_win.h"
#include "watcher/tray_icon_win.h"
#include "watcher/watcher_app_win.h"
#include "watcher_win_fixture.h"

namespace ts {
namespace {

using namespace watchertest;
using sim::SimClient;

// The settings application name that SetUp resets and Start passes as settingsApp, so every test
// reads and writes the same keys.
constexpr const char* kApp = "TsWatcherWinTest";

// Decimal text of a handle: the form in which start arguments and overlay titles name a table.
std::string Handle(HWND h) { return std::to_string(reinterpret_cast<uintptr_t>(h)); }

// The shell still knows our icon by (window, number).
bool IconHolds(HWND form) {
  // NIM_MODIFY succeeds only while the shell holds an icon for this window and id. Changing just
  // the tip makes the call a presence probe that leaves the rest of the icon alone.
  NOTIFYICONDATAW d{};
  d.cbSize = sizeof d;
  d.hWnd = form;
  d.uID = kTrayIconId;
  d.uFlags = NIF_TIP;
  wcscpy(d.szTip, L"Tablesage");
  return Shell_NotifyIconW(NIM_MODIFY, &d) != FALSE;
}

// Every test runs against its own freshly made program folder with reset settings. TearDown
// removes the menu hook, the app, the simulated clients and the overlays, in that order.
class WatcherWin : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing these keys keeps one test's choices from leaking into the next.
    for (const char* key : {"NoAutoAttach", "NoShowStartInfo", "CheckVer"}) DeleteSetting(kApp, "Settings", key);
    for (const char* key : {"UpdProg", "Version"}) DeleteSetting(kApp, "Other", key);
    SaveSetting(kApp, "Settings", "CheckVer", "N");  // cases of the offer switch it on
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = MakeProgramFolder(info->name());
  }
  void TearDown() override {
    // The hook is cleared before the app goes, since a test's hook may capture locals of a test
    // that has ended.
    SetPopupMenuHook(nullptr);
    app_.reset();
    sims_.clear();
    // Done last so that no overlay of this test is still open when the next test counts them.
    CloseStandIns();
  }

  // Starts the watcher in the folder; the scan timer is stopped so that the
  // test runs every tick itself.
  WatcherApp& Start(const std::string& arguments = "NOSHOWSTARTINFO", const std::string& reply = "010300") {
    WatcherSetup s;
    s.siteAddress = webtest::Site() + "/reply/" + reply;
    s.programFolder = Widen1252(folder_);
    s.settingsApp = kApp;
    // Keyed by process id so runs in other processes never count as a first copy. The second-copy
    // test builds the same name to collide on purpose.
    s.firstCopyMutex = L"Local\\TsWatcherWinTest-" + std::to_wstring(GetCurrentProcessId());
    s.arguments = arguments;
    // Counting ends lets tests check that the watcher ended exactly once, or not at all.
    s.onEnd = [this] { ++ends_; };
    app_ = std::make_unique<WatcherApp>(std::move(s));
    started_ = app_->Main();
    // Disabled only after Main returns, so ticks come solely from the test's Core().Tick() calls.
    // The welcome window's close turns the timer back on.
    app_->ScanTimer().SetEnabled(false);
    return *app_;
  }
  void Tray(UINT mouseMessage) {
    // Stands in for the shell's callback, with the icon id as wParam and the mouse message as
    // lParam. SendMessage is synchronous, so any menu has opened and been answered before Tray
    // returns.
    SendMessageW(app_->TrayWindow().Hwnd(), kTrayCallbackMessage, kTrayIconId, mouseMessage);
  }
  // Opens the menu by the icon and answers it with `pick` (index of the
  // chosen item or -1); the items it showed.
  std::vector<MenuItem> Menu(std::function<int(const std::vector<MenuItem>&)> pick = nullptr) {
    std::vector<MenuItem> shown;
    // The hook stands in for the popup: it records the items and returns the chosen index, with an
    // empty vector meaning dismissed. `shown` is captured by reference, which is why the hook is
    // cleared before returning.
    SetPopupMenuHook([&](const PopupMenu& m) -> std::vector<int> {
      shown = m.items;
      const int i = pick ? pick(m.items) : -1;
      return i < 0 ? std::vector<int>{} : std::vector<int>{i};
    });
    Tray(WM_RBUTTONUP);
    SetPopupMenuHook(nullptr);
    return shown;
  }
  // Clients are owned by sims_ and live until TearDown or a pop_back. The throw ends the test
  // after the failed expectation is recorded, rather than handing back a reference to nothing.
  SimClient& Sim(const std::string& profile, const std::string& exePath = "", const std::string& script = "") {
    SimClient::Options o;
    o.exePath = exePath;
    o.script = script;
    auto s = SimClient::Start(profile, o);
    EXPECT_TRUE(s) << SimClient::LastError();
    if (!s) throw std::runtime_error("no simulated client");
    sims_.push_back(std::move(s));
    return *sims_.back();
  }
  std::string OwnPath(const std::string& tail) const {
    // Every call gets a new numbered folder: the first gives C:\ROOMS\<run token>-w1\<tail>, the
    // second -w2, and so on.
    return "C:\\ROOMS\\" + sim::RunToken() + "-w" + std::to_string(++paths_) + "\\" + tail;
  }
  // Waits for the overlay of the stand-in for a table.
  bool OverlayFor(HWND table) {
    return sim::WaitFor([&] {
      for (const std::string& t : OverlayTitles())
        if (t == "Tablesage [" + Handle(table) + "]") return true;
      return false;
    });
  }

  std::string folder_;
  std::unique_ptr<WatcherApp> app_;
  // Keeps MainProgramMissing until Start stores what Main returned.
  WatcherStart started_ = WatcherStart::MainProgramMissing;
  int ends_ = 0;
  std::vector<std::unique_ptr<SimClient>> sims_;
  // Mutable so that the const OwnPath can number its folders.
  mutable int paths_ = 0;
};

// ---------------------------------------------------------------- version

TEST_F(WatcherWin, FileVersionOfTheMainProgram) {
  // A second folder whose Tablesage.exe has no version resource.
  const std::string without = MakeProgramFolder("nov", kStandInWithoutVersion);
  EXPECT_EQ(GetFileVersionText(Widen1252(folder_ + "Tablesage.exe")), "1.2.0.85");
  EXPECT_EQ(GetFileVersionKey(Widen1252(folder_ + "Tablesage.exe")), "010285");
  EXPECT_EQ(GetFileVersionText(Widen1252(without + "Tablesage.exe")), "");
  EXPECT_EQ(GetFileVersionKey(Widen1252(without + "Tablesage.exe")), "");
  // A file that doesn't exist gives "" as well.
  EXPECT_EQ(GetFileVersionKey(Widen1252(folder_ + "Missing.exe")), "");
}

// ---------------------------------------------------------------- start-up

TEST_F(WatcherWin, MissingMainProgramShowsTheMessageAndStartsNothing) {
  DeleteFileA((folder_ + "Tablesage.exe").c_str());
  std::vector<DialogRequest> asked;
  // Answers every dialog with OK and records it; exactly one box is expected.
  ScopedDialogHook hook([&](const DialogRequest& r) {
    asked.push_back(r);
    return DialogReply{kOk, ""};
  });
  Start();
  EXPECT_EQ(started_, WatcherStart::MainProgramMissing);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].prompt, "Tablesage Not Found");
  EXPECT_EQ(asked[0].title, "TS Watcher");
  EXPECT_EQ(asked[0].style, kOkOnly);
  // With no main program, no tray form is created.
  EXPECT_FALSE(app_->TrayWindow().Created());
}

TEST_F(WatcherWin, SecondCopyStartsTheMainProgramWithoutATableAndEnds) {
  // This first copy holds the mutex that the second copy below then finds.
  Start();
  ASSERT_EQ(started_, WatcherStart::Running);
  WatcherSetup s;
  s.siteAddress = webtest::Site() + "/reply/010300";
  s.programFolder = Widen1252(folder_);
  s.settingsApp = kApp;
  s.firstCopyMutex = L"Local\\TsWatcherWinTest-" + std::to_wstring(GetCurrentProcessId());
  // CheckVer is "Y" for the second copy, yet the server log check below shows that this path sends
  // no version request.
  SaveSetting(kApp, "Settings", "CheckVer", "Y");
  WatcherApp second(s);
  EXPECT_EQ(second.Main(), WatcherStart::SecondCopy);
  EXPECT_FALSE(second.TrayWindow().Created());
  // The second copy starts the main program with an empty argument before ending.
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{""}));
  for (const std::string& r : webtest::ServerLog())
    EXPECT_EQ(r.find("currver"), std::string::npos) << "no version check on this path: " << r;
}

// ---------------------------------------------------------------- tray icon

TEST_F(WatcherWin, TrayIconLivesUntilExitOrQuitFile) {
  Start();
  HWND form = app_->TrayWindow().Hwnd();
  EXPECT_TRUE(IconHolds(form));
  EXPECT_FALSE(IsWindowVisible(form)) << "the tray form is never shown";
  // Exit is the last menu item. Answering No or Cancel to its question leaves the icon in place
  // and the watcher running.
  for (int answer : {kNo, kCancel}) {
    ScopedDialogHook hook([&](const DialogRequest& r) {
      EXPECT_EQ(r.title, "Exit?");
      EXPECT_EQ(r.style, kYesNoCancel);
      return DialogReply{answer, ""};
    });
    Menu([](const std::vector<MenuItem>& items) { return static_cast<int>(items.size()) - 1; });
    EXPECT_TRUE(IconHolds(form));
    EXPECT_EQ(ends_, 0);
  }
  // Yes removes the icon, calls onEnd once and destroys the tray form.
  ScopedDialogHook yes([](const DialogRequest&) { return DialogReply{kYes, ""}; });
  Menu([](const std::vector<MenuItem>& items) { return static_cast<int>(items.size()) - 1; });
  EXPECT_FALSE(IconHolds(form));
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(app_->TrayWindow().Created());
}

// A restarted shell knows no icon and announces itself with "TaskbarCreated"
// to every top-level window: the watcher's icon comes back; an icon taken
// away before does not.
TEST_F(WatcherWin, TrayIconComesBackWhenTheShellRestarts) {
  Start();
  HWND form = app_->TrayWindow().Hwnd();
  ASSERT_TRUE(IconHolds(form));
  // RegisterWindowMessageW returns the same id for the same name, so this matches what the shell
  // broadcasts.
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  ASSERT_NE(taskbarCreated, 0u);
  NOTIFYICONDATAW d{};
  d.cbSize = sizeof d;
  d.hWnd = form;
  d.uID = kTrayIconId;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &d));  // what the shell's restart does to it
  ASSERT_FALSE(IconHolds(form));
  // SendMessage is synchronous, so the icon has been re-added before the check.
  SendMessageW(form, taskbarCreated, 0, 0);
  EXPECT_TRUE(IconHolds(form));
  // Twice in a row: still one icon, still there.
  SendMessageW(form, taskbarCreated, 0, 0);
  EXPECT_TRUE(IconHolds(form));

  // After RemoveTrayIcon the broadcast no longer brings the icon back.
  app_->RemoveTrayIcon();
  SendMessageW(form, taskbarCreated, 0, 0);
  EXPECT_FALSE(IconHolds(form));
}

TEST_F(WatcherWin, QuitFileEndsTheWatcherAtTheTick) {
  Start();
  HWND form = app_->TrayWindow().Hwnd();
  ASSERT_TRUE(IconHolds(form));
  // The temporary handle closes at the end of the statement, leaving an empty die.now for the tick
  // to find.
  UniqueFileHandle(CreateFileA((folder_ + "die.now").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  // One tick is enough for the quit file to end the watcher.
  app_->Core().Tick();
  EXPECT_FALSE(IconHolds(form));
  EXPECT_EQ(ends_, 1);
}

TEST_F(WatcherWin, OnlyButtonReleasesOpenTheMenuAndNotWhileTheWelcomeWindowIsOpen) {
  // Without NOSHOWSTARTINFO in the arguments, the welcome window opens.
  Start("");  // the welcome window opens
  ASSERT_NE(app_->StartInfo(), nullptr);
  int shown = 0;
  SetPopupMenuHook([&](const PopupMenu&) {
    ++shown;
    return std::vector<int>{};
  });
  for (UINT m : {WM_LBUTTONUP, WM_RBUTTONUP}) Tray(m);
  EXPECT_EQ(shown, 0) << "no menu while the welcome window is open";
  // Still off: Start disabled the timer and nothing has re-enabled it yet.
  EXPECT_FALSE(app_->ScanTimer().Enabled());
  app_->StartInfo()->CloseButton_Click();
  EXPECT_TRUE(app_->ScanTimer().Enabled()) << "closing the welcome window starts the scan";
  EXPECT_TRUE(app_->TrayWindow().Created());
  // None of the button-down, double-click or move messages opens a menu; only the releases below
  // do.
  for (UINT m : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK}) Tray(m);
  EXPECT_EQ(shown, 0);
  Tray(WM_LBUTTONUP);
  Tray(WM_RBUTTONUP);
  EXPECT_EQ(shown, 2);
}

// ---------------------------------------------------------------- welcome window

TEST_F(WatcherWin, WelcomeWindowTextsPlacesAndSetting) {
  Start("");
  StartInfoForm* info = app_->StartInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->form.Title(), "Tablesage Installation Complete");
  EXPECT_EQ(info->form.ClientWidthPx() * TwipsPerPixelX(), 4665 / TwipsPerPixelX() * TwipsPerPixelX());
  EXPECT_EQ(info->form.ClientHeightPx() * TwipsPerPixelY(), 5550 / TwipsPerPixelY() * TwipsPerPixelY());
  EXPECT_EQ(info->HeadlineLabel.Caption(), "Congratulations!");
  EXPECT_TRUE(info->HeadlineLabel.Font().bold);
  EXPECT_EQ(info->HeadlineLabel.Font().size, 18);
  EXPECT_EQ(info->InstalledLabel.Caption(),
            "You have successfully installed Tablesage. Now just open your favorite poker room and start playing --");
  EXPECT_EQ(info->AutoAttachLabel.Caption(), "Tablesage will automatically attach itself to your game!");
  EXPECT_EQ(info->TrayHintLabel.Caption(), "Right-click the system tray icon for more options.");
  EXPECT_EQ(info->TrayHintLabel.ForeColor(), 0xFFFFFFu);
  struct Place {
    Control* c;
    double left, top, width, height;
  };
  // Design places in twips, each checked to within one pixel's worth of twips. A left of -90 puts
  // the mascot partly past the left edge.
  const Place places[] = {{&info->MascotImage, -90, 90, 1725, 1950},      {&info->HeadlineLabel, 1350, 90, 3225, 615},
                          {&info->InstalledLabel, 1530, 630, 3045, 1725}, {&info->AutoAttachLabel, 90, 2070, 4425, 885},
                          {&info->TrayShotImage, 1020, 2940, 2655, 1380}, {&info->TrayHintLabel, 1050, 3120, 1425, 825},
                          {&info->CloseButton, 1530, 4530, 1485, 555},    {&info->chkDontShow, 90, 5160, 2355, 315}};
  const double tp = TwipsPerPixelX();
  for (const Place& p : places) {
    EXPECT_NEAR(p.c->Left(), p.left, tp);
    EXPECT_NEAR(p.c->Top(), p.top, tp);
    EXPECT_NEAR(p.c->Width(), p.width, tp);
    EXPECT_NEAR(p.c->Height(), p.height, tp);
  }
  // TrayHintLabel is transparent: the screenshot shows through beside its text.
  info->form.Refresh();
  // Until the form has painted what the refresh invalidated.
  ASSERT_TRUE(sim::WaitFor([&] { return !GetUpdateRect(info->form.Hwnd(), nullptr, FALSE); }));
  const RECT r = info->TrayHintLabel.RectPx();
  // Samples 3 pixels inside the label's bottom-right corner. A white pixel there would mean the
  // label had filled its background.
  const COLORREF beside = GetPixel(WindowDC(info->form.Hwnd()).Get(), r.right - 3, r.bottom - 3);
  EXPECT_NE(beside, RGB(255, 255, 255)) << "the label paints no background";

  // Each change of the box writes NoShowStartInfo at once, as "1" or "0".
  info->chkDontShow.SetValue(1);
  EXPECT_EQ(GetSetting(kApp, "Settings", "NoShowStartInfo"), "1");
  info->chkDontShow.SetValue(0);
  EXPECT_EQ(GetSetting(kApp, "Settings", "NoShowStartInfo"), "0");

  // The close box starts the scan as "Close" does, and the tray form stays.
  SendMessageW(info->form.Hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(info->IsOpen());
  EXPECT_TRUE(app_->ScanTimer().Enabled());
  // Exit is enabled once the welcome window has closed.
  EXPECT_TRUE(app_->Core().ExitEnabled());
  EXPECT_TRUE(app_->TrayWindow().Created());
}

// ---------------------------------------------------------------- menu

TEST_F(WatcherWin, MenuCaptionsStatesAndActions) {
  // Created before Start so that it records the page the help item opens.
  webtest::BrowserRecorder browser;
  Start();
  auto items = Menu();
  // Positions: 0 is the title with the key 1.2.85, 1 a 46-dash separator, 2 the auto-attach
  // toggle, 3 drag and drop (disabled while attaching is on), 5 the table header before any tick,
  // and 6 the first, hidden row.
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(items[0].caption, "\"TABLESAGE\"    (ver 1.2.85)");
  EXPECT_EQ(items[1].caption, std::string(46, '-'));
  EXPECT_EQ(items[2].caption, "Auto Attach to compatible tables");
  EXPECT_TRUE(items[2].checked);
  EXPECT_FALSE(items[3].enabled);
  EXPECT_EQ(items[5].caption, "(Gathering information)");
  EXPECT_FALSE(items[6].visible);
  EXPECT_EQ(items[27].caption, "Help (online user manual)");
  EXPECT_EQ(items[29].caption, "Exit Auto Attacher");
  EXPECT_TRUE(items[29].enabled);

  // Unchecking the toggle saves NoAutoAttach "1" and enables item 3.
  Menu([](const std::vector<MenuItem>&) { return 2; });  // the toggle
  EXPECT_EQ(GetSetting(kApp, "Settings", "NoAutoAttach"), "1");
  items = Menu();
  EXPECT_FALSE(items[2].checked);
  EXPECT_TRUE(items[3].enabled);
  Menu([](const std::vector<MenuItem>&) { return 3; });  // drag and drop
  // Drag and drop starts the main program with no argument.
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{""}));

  Menu([](const std::vector<MenuItem>&) { return 27; });  // help
  const auto pages = browser.Addresses(1);
  ASSERT_FALSE(pages.empty());
  // The help page is the site address plus /user_manual.html.
  EXPECT_EQ(pages.back(), webtest::Site() + "/reply/010300/user_manual.html");
}

TEST_F(WatcherWin, ARowStartsItsTable) {
  // With auto attach off, a tick lists the table without starting it.
  SaveSetting(kApp, "Settings", "NoAutoAttach", "1");
  Start();
  ASSERT_FALSE(app_->Module().AutoAttachOn);
  // The chat move makes the table count as full size, in contrast to the small-table test.
  SimClient& party = Sim("party", "", "move chat 8 540 380 70");
  HWND table = party.Window("table");
  app_->Core().Tick();
  auto items = Menu([](const std::vector<MenuItem>&) { return 6; });
  EXPECT_EQ(items[5].caption, "CURRENT TABLES RUNNING:");
  EXPECT_EQ(items[6].caption, "1. Party Poker \"Oak Lane\" (Click Here to Attach)");
  // Clicking the row starts the main program with that table's handle as its argument.
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{Handle(table)}));
  ASSERT_TRUE(OverlayFor(table));
  // Once the overlay is up, the next tick marks the row ATTACHED.
  app_->Core().Tick();
  items = Menu();
  EXPECT_EQ(items[6].caption, "1. Party Poker \"Oak Lane\" (ATTACHED)");
}

TEST_F(WatcherWin, TheOpenMenuStartsTheTableItsRowShowed) {
  Start();
  SimClient& first = Sim("party", "", "move chat 8 540 380 70");
  HWND a = first.Window("table");
  // Auto attach is off for just this tick, so the open menu's row 6 lists table a without having
  // started it.
  app_->Module().AutoAttachOn = false;
  app_->Core().Tick();
  app_->Module().AutoAttachOn = true;
  HWND b = nullptr;
  Menu([&](const std::vector<MenuItem>&) {
    // While the menu is open the table closes, another opens, and a tick runs.
    first.Close();
    b = Sim("party", OwnPath("PartyGaming\\PartyGaming.exe"), "move chat 8 540 380 70 \ntitle table \"Elm Row - NL Hold'em $1/$2\"")
            .Window("table");
    app_->Core().Tick();
    return 6;
  });
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{Handle(a)})) << "the click starts the row's table; the tick none";
  app_->Core().Tick();
  // The first tick after the menu closes starts b.
  EXPECT_EQ(Starts(folder_, 2), (std::vector<std::string>{Handle(a), Handle(b)}));
}

// ---------------------------------------------------------------- scan

TEST_F(WatcherWin, OneStartPerTableAtItsPathAndUnderTheEmpireProgram) {
  Start();
  struct Case {
    const char* what;
    std::string exePath;
    const char* row;
  };
  const Case cases[] = {
      {"party at its path", "", "1. Party Poker \"Oak Lane\""},
      {"under the Empire program", OwnPath("Empire Poker\\EmpirePoker.exe"), "1. Empire Poker \"Oak Lane\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = folder_;
    SimClient& sim = Sim("party", c.exePath, "move chat 8 540 380 70");
    HWND table = sim.Window("table");
    // Starts already logged by earlier cases, so each case expects exactly one more.
    const size_t before = Starts(folder).size();
    app_->Core().Tick();
    auto starts = Starts(folder, before + 1);
    ASSERT_EQ(starts.size(), before + 1);
    EXPECT_EQ(starts.back(), Handle(table));
    EXPECT_EQ(app_->Core().Row(1).Caption, std::string(c.row) + " (ATTACHED)");
    ASSERT_TRUE(OverlayFor(table));
    for (int i = 0; i < 2; ++i) app_->Core().Tick();
    EXPECT_EQ(app_->Core().Row(1).Caption, std::string(c.row) + " (ATTACHED)");
    sim.Close();
    // Destroys the closed client so its window can't show up in later ticks.
    sims_.pop_back();
    for (int i = 0; i < 2; ++i) app_->Core().Tick();
    EXPECT_EQ(app_->Core().Row(0).Caption, "(No compatible tables running)");
    EXPECT_EQ(Starts(folder).size(), before + 1) << "no start at later ticks or after it closed";
    // After the close ticks, no table is left among the attached names.
    EXPECT_TRUE(app_->Module().Attached.Names.empty());
  }
  // Reopened: started once more.
  SimClient& again = Sim("party", "", "move chat 8 540 380 70");
  app_->Core().Tick();
  EXPECT_EQ(Starts(folder_, 3).back(), Handle(again.Window("table")));
}

TEST_F(WatcherWin, MinimisedAndSmallTablesAreNotStarted) {
  Start();
  SimClient& small = Sim("party");  // as profiled its chat pane is low: small
  app_->Core().Tick();
  EXPECT_EQ(app_->Core().Row(1).Caption, "1. Party Poker \"Oak Lane\" (ROOM MUST BE FULL SIZE)");
  // A too-small table's row has no tag.
  EXPECT_EQ(app_->Core().Row(1).Tag, "");
  small.Send("minimize table");
  // Waits until the table is iconic, so the tick sees it minimised.
  ASSERT_TRUE(sim::WaitFor([&] { return IsIconic(small.Window("table")) != FALSE; }));
  app_->Core().Tick();
  EXPECT_EQ(app_->Core().Row(0).Caption, "(No compatible tables running)");
  EXPECT_FALSE(app_->Core().Row(1).Visible);
  // Gives a late start time to appear in the log before checking that there is none.
  Pump(300);
  EXPECT_TRUE(Starts(folder_).empty());
}

// In the watcher identification resizes rooms 96 and 70 only.
TEST_F(WatcherWin, IdentificationResizesOnlyRooms96And70) {
  Start();
  // Attaching is off, so each tick only identifies the tables and may resize them.
  app_->Module().AutoAttachOn = false;
  struct Case {
    const char* what;
    const char* profile;
    std::string exePath;
    const char* script;
    const char* window;  // the window whose size is looked at
    int width, height;   // afterwards
  };
  const Case cases[] = {
      {"party table keeps its size", "party", "", "move table 30 30 700 600\nmove chat 8 500 380 70", "table", 700, 600},
      {"view-style table keeps its size", "fulltilt", "", "", "table", 790, 570},
      {"pacific dialog, room 70", "pacific", "", "", "table", 840, 574},
      {"brimvale frame, room 96's size", "carbon", OwnPath("Brimvale\\Poker.cor"),
       "title table \"Brimvale - Oak Lane (6 max) - $1/$2\"", "table", 808, 630},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimClient& sim = Sim(c.profile, c.exePath, c.script);
    HWND w = sim.Window(c.window);
    app_->Core().Tick();
    EXPECT_EQ(app_->Core().Row(0).Caption, "CURRENT TABLES RUNNING:");
    RECT r{};
    // The resize may land after the tick returns; on failure the last seen size is printed.
    ASSERT_TRUE(sim::WaitFor(
        [&] {
          GetWindowRect(w, &r);
          return r.right - r.left == c.width && r.bottom - r.top == c.height;
        }))
        << r.right - r.left << " x " << r.bottom - r.top;
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
    sim.Close();
    sims_.pop_back();
  }
}

TEST_F(WatcherWin, BrimvaleFramesAreStartedByTheirPanes) {
  Start();
  SimClient& one = Sim("carbon", OwnPath("Brimvale\\Poker.cor"), "title table \"Brimvale - Oak Lane (6 max) - $1/$2\"");
  // Apart, so that identification's felt probe of each pane sees that pane.
  SimClient& two = Sim("carbon", OwnPath("Brimvale\\Poker.cor"),
                       "title table \"Brimvale - Elm Row (6 max) - $1/$2\"\nmove table 430 350");
  std::string seen;
  // Records each tick's found tables as "hwnd room name; ", with "| " between ticks; the trace is
  // attached to every failure below.
  for (int i = 0; i < 2; ++i) {
    app_->Core().Tick();
    for (const FoundTable& t : app_->Module().Found)
      seen += std::to_string(t.hWnd) + " " + std::to_string(t.RoomId) + " " + t.Name + "; ";
    seen += "| ";
  }
  SCOPED_TRACE(seen);
  // Both started, each by its pane, in the order of the scan (newest first).
  auto starts = Starts(folder_, 2);
  // Both lists are sorted, so only the set of starts is compared, not their order.
  std::sort(starts.begin(), starts.end());
  // Starts carry the flash pane's handle, while the overlays below are titled by the frame's table
  // window.
  std::vector<std::string> panes{Handle(one.Window("flash")), Handle(two.Window("flash"))};
  std::sort(panes.begin(), panes.end());
  EXPECT_EQ(starts, panes);
  auto names = app_->Module().Attached.Names;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Elm Row", "Oak Lane"})) << "each named by its own frame";
  ASSERT_TRUE(OverlayFor(one.Window("table")));
  ASSERT_TRUE(OverlayFor(two.Window("table")));
  app_->Core().Tick();
  const std::string rows = app_->Core().Row(1).Caption + " / " + app_->Core().Row(2).Caption;
  EXPECT_NE(rows.find("\"Oak Lane\" (ATTACHED)"), std::string::npos) << rows;
  EXPECT_NE(rows.find("\"Elm Row\" (ATTACHED)"), std::string::npos) << rows;
}

// ---------------------------------------------------------------- the offer

TEST_F(WatcherWin, NoVersionNoRequest) {
  DeleteFileA((folder_ + "Tablesage.exe").c_str());
  CopyFromOwnFolder(kStandInWithoutVersion, folder_ + "Tablesage.exe");
  SaveSetting(kApp, "Settings", "CheckVer", "Y");
  Start();
  // With no version in the main program, StartMainProgram shows no box and sends no request.
  EXPECT_EQ(app_->Module().MainExeVersion, "");
  int boxes = 0;
  ScopedDialogHook hook([&](const DialogRequest&) {
    ++boxes;
    return DialogReply{kNo, ""};
  });
  // Starts the main program with an empty argument.
  app_->Core().StartMainProgram("");
  EXPECT_EQ(Starts(folder_, 1).size(), 1u);
  EXPECT_EQ(boxes, 0);
  for (const std::string& r : webtest::ServerLog()) EXPECT_EQ(r.find("currver"), std::string::npos) << r;
}

TEST_F(WatcherWin, AnOlderMainProgramGetsOneOfferAndOneStart) {
  SaveSetting(kApp, "Settings", "CheckVer", "Y");
  Start("NOSHOWSTARTINFO", "010300");
  SimClient& party = Sim("party", "", "move chat 8 540 380 70");
  HWND table = party.Window("table");
  std::vector<DialogRequest> boxes;
  int menus = 0;
  // Counts menus, so a tray click while the box is up can be seen to open none.
  SetPopupMenuHook([&](const PopupMenu&) {
    ++menus;
    return std::vector<int>{};
  });
  ScopedDialogHook hook([&](const DialogRequest& r) {
    boxes.push_back(r);
    // The box is held over two ticks and a click on the icon.
    app_->Core().Tick();
    app_->Core().Tick();
    Tray(WM_RBUTTONUP);
    return DialogReply{kNo, ""};
  });
  app_->Core().Tick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].prompt.find("1.3.0"), std::string::npos) << boxes[0].prompt;
  EXPECT_NE(boxes[0].prompt.find("1.2.85"), std::string::npos) << boxes[0].prompt;
  EXPECT_EQ(menus, 0);
  // After the No answer, the table is started exactly once.
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{Handle(table)}));
  Pump(500);
  // Half a second later there is still only the one start.
  EXPECT_EQ(Starts(folder_).size(), 1u);
}

}  // namespace
}  // namespace ts
