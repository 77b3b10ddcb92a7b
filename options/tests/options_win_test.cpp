// The options utility in the test's own process, against the prefix's real
// Startup folder and settings store: start-up, the window's load, the three
// boxes and the shortcut, Exit and the quit file.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "options/options_start_win.h"
#include "options/shortcuts_win.h"
#include "options_test_support_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/tests/event_wait.h"
#include "platform/text1252_win.h"

namespace ts::options {
namespace {

using namespace test;

// SetUp and TearDown delete this name's CheckVer and NoShowStartInfo keys. Every test therefore
// starts with both keys absent and leaves neither behind.
constexpr char kApp[] = "TablesageOptionsTest";  // this test's own settings

// Carries the exit code passed to the end-program hook. Throwing it from the hook unwinds the pump
// back into the test, and the process keeps running.
struct ProgramEnded {
  int code;
};
// The end of the program throws ProgramEnded out of the pump, so a pump this
// long lasts until the program ends.
constexpr int kUntilEnded = static_cast<int>(ts::test::kEventWaitMs);

// Each test gets a COM apartment, a fresh folder holding the watcher executable, and a guard on
// the link in the real Startup folder. Start runs Main in this process; each dialog it asks for is
// recorded in asked_.
class OptionsWin : public ::testing::Test {
 protected:
  // The keys are deleted before any start, so the window's load sees them absent. PlaceWatcher
  // puts TS_Watcher.exe in the folder, so Main finds it there.
  void SetUp() override {
    ASSERT_TRUE(com_.Ok());
    for (const char* key : {"CheckVer", "NoShowStartInfo"}) DeleteSetting(kApp, "Settings", key);
    ASSERT_TRUE(PlaceWatcher(folder_.Path()));
    ASSERT_FALSE(link_.Path().empty());
  }
  // The program is destroyed before the keys are deleted. The deletion therefore removes the last
  // values the program wrote.
  void TearDown() override {
    program_.reset();
    for (const char* key : {"CheckVer", "NoShowStartInfo"}) DeleteSetting(kApp, "Settings", key);
  }

  // Starts the utility as Main does, in this process; the dialogs it asks
  // for are recorded and answered OK.
  bool Start(const std::string& folder = {}) {
    // make_unique builds the new program before the old one in program_ is destroyed.
    program_ = std::make_unique<OptionsProgram>();
    // The hook lasts only while Main runs. It answers every dialog OK with empty text. asked_ is
    // never cleared here; tests clear it themselves between starts.
    ScopedDialogHook hook([this](const DialogRequest& r) {
      asked_.push_back(r);
      return DialogReply{kOk, ""};
    });
    // An empty folder stands for the fixture's folder, so Start() runs beside the placed watcher
    // and Start(path) runs elsewhere.
    return Main({kApp, Widen1252(folder.empty() ? folder_.Path() : folder)}, *program_);
  }
  // Valid only between Start and Stop, since program_ is null outside that span.
  OptionsWindow& Window() { return program_->form; }
  // Destroying the program closes its window. Main may then run again, as SecondCopyIsRefused
  // shows.
  void Stop() { program_.reset(); }

  // A click on the real control, as the user's mouse gives it.
  static void Click(Control& c) { SendMessageW(c.Hwnd(), BM_CLICK, 0, 0); }

  // folder_.Path() ends in a backslash, so the file name is joined directly.
  std::string Watcher() const { return folder_.Path() + "TS_Watcher.exe"; }

  ComApartment com_;
  TestFolder folder_{"form"};
  StartupLinkGuard link_;
  std::unique_ptr<OptionsProgram> program_;
  // Every dialog request made while a hook is installed, in order.
  std::vector<DialogRequest> asked_;
};

// ---------------------------------------------------------------- start-up

TEST_F(OptionsWin, StartsWithTheWatcherBesideIt) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(asked_.empty());
  const OptionsState& m = program_->state;
  // ProgramFolder is the given folder with its trailing backslash. The watcher path is that folder
  // plus TS_Watcher.exe. StartupFolder is the shell's Startup folder, which also ends in a
  // backslash.
  EXPECT_EQ(m.ProgramFolder, Widen1252(folder_.Path()));
  EXPECT_EQ(m.WatcherExePath, Widen1252(Watcher()));
  EXPECT_EQ(m.StartupFolder, Widen1252(StartupFolderPath()));
  EXPECT_EQ(m.LinkFileName, L"Tablesage Auto Attacher.lnk");
  EXPECT_TRUE(Window().form.Visible());
  EXPECT_EQ(Window().form.Title(), "Tablesage Options");
}

TEST_F(OptionsWin, ProgramFolderGetsItsBackslash) {
  // The trailing backslash is dropped and two blanks are added. For a folder "X\\form\\", Main
  // receives "X\\form  " and must still store "X\\form\\". So Main trims the blanks and appends
  // the separator.
  const std::string bare = folder_.Path().substr(0, folder_.Path().size() - 1);
  ASSERT_TRUE(Start(bare + "  "));
  EXPECT_EQ(program_->state.ProgramFolder, Widen1252(folder_.Path()));
  EXPECT_EQ(program_->state.WatcherExePath, Widen1252(Watcher()));
}

TEST_F(OptionsWin, SecondCopyIsRefused) {
  ASSERT_TRUE(Start());
  OptionsProgram second;
  // A hook of its own is needed because Start's hook ended when Start returned.
  ScopedDialogHook hook([this](const DialogRequest& r) {
    asked_.push_back(r);
    return DialogReply{kOk, ""};
  });
  EXPECT_FALSE(Main({kApp, Widen1252(folder_.Path())}, second));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].prompt, "This program is already running");
  EXPECT_EQ(asked_[0].title, "TS_Options");
  EXPECT_EQ(asked_[0].style, kOkOnly);
  // The refused copy never creates its window.
  EXPECT_FALSE(second.form.form.Created());
  // The first copy goes on; once it has gone, a new copy may start.
  EXPECT_TRUE(Window().form.Visible());
  // Once the first program is destroyed, the next Main succeeds with no dialog.
  Stop();
  asked_.clear();
  EXPECT_TRUE(Start());
  EXPECT_TRUE(asked_.empty());
}

// Only a normal file named TS_Watcher.exe counts as the watcher.
TEST_F(OptionsWin, WithoutTheWatcherItSaysNotFound) {
  // Each case arranges one way for TS_Watcher.exe to be no normal file: absent, a directory, or a
  // file with the hidden or system attribute.
  struct Case {
    const char* what;
    bool folder;
    DWORD attributes;
  };
  const Case cases[] = {
      {"nothing", false, 0},
      {"a folder", true, 0},
      {"a hidden file", false, FILE_ATTRIBUTE_HIDDEN},
      {"a system file", false, FILE_ATTRIBUTE_SYSTEM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder bare("bare");
    const std::string watcher = bare.Path() + "TS_Watcher.exe";
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryW(Widen1252(watcher).c_str(), nullptr));
    }
    if (c.attributes) {
      // Attributes 0 without a folder means nothing is written, which gives the "nothing" case.
      ASSERT_TRUE(WriteFileAt(watcher, "x", c.attributes));
    }
    asked_.clear();
    // Main fails with a single OK-only dialog, creates no window and writes no CheckVer. The
    // watcher check therefore comes before the window's load.
    EXPECT_FALSE(Start(bare.Path()));
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].prompt, "Tablesage Not Found");
    EXPECT_EQ(asked_[0].title, "TS_Options");
    EXPECT_EQ(asked_[0].style, kOkOnly);
    EXPECT_FALSE(Window().form.Created());
    EXPECT_EQ(SettingOrNone(kApp, "CheckVer"), "<none>");
    // Stopping between cases makes each Start build a fresh program.
    Stop();
  }
}

// ---------------------------------------------------------------- the window

TEST_F(OptionsWin, WindowShowsTheBoxesAtTheirPlaces) {
  ASSERT_TRUE(Start());
  OptionsWindow& w = Window();
  struct Box {
    CheckBox& box;
    const char* caption;
    int left, top, width, height;
  };
  // Positions and sizes are in twips, as the form uses them; the checks convert them with ToPxX
  // and ToPxY. For example, the splash box sits at 180, 120 and is 3585 twips wide.
  const Box boxes[] = {
      {w.chkWatcherSplash, "Show startup splash page for auto attacher", 180, 120, 3585, 345},
      {w.chkWinStart, "Run Tablesage auto attacher when Windows starts", 180, 450, 4395, 345},
      {w.chkCheckVer, "Automatically check for new version", 180, 780, 4395, 345},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(WindowText1252(b.box.Hwnd()), b.caption);
    RECT r;
    GetWindowRect(b.box.Hwnd(), &r);
    // GetWindowRect gives screen coordinates. MapWindowPoints with a null source maps both corners
    // into the form's client coordinates, where the twips positions apply.
    MapWindowPoints(nullptr, w.form.Hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, w.form.ToPxX(b.left));
    EXPECT_EQ(r.top, w.form.ToPxY(b.top));
    EXPECT_EQ(r.right - r.left, w.form.ToPxX(b.width));
    EXPECT_EQ(r.bottom - r.top, w.form.ToPxY(b.height));
  }
  EXPECT_EQ(WindowText1252(w.cmdExit.Hwnd()), "Exit");
  // Exit's place is not fixed in twips. Only its size is fixed, along with how it stands to the
  // last box and to the client area.
  const RECT exit = w.cmdExit.RectPx();
  EXPECT_EQ(exit.right - exit.left, w.form.ToPxX(1365));
  EXPECT_EQ(exit.bottom - exit.top, w.form.ToPxY(405));
  // Below the boxes, at their right, inside the window.
  EXPECT_GE(exit.top, w.chkCheckVer.RectPx().bottom);
  EXPECT_EQ(exit.right, w.chkCheckVer.RectPx().right);
  EXPECT_LE(exit.bottom, w.form.ClientHeightPx());
  EXPECT_LE(w.chkCheckVer.RectPx().right, w.form.ClientWidthPx());
  // White, as painted.
  {
    WindowDC dc(w.form.Hwnd());
    UpdateWindow(w.form.Hwnd());
    // UpdateWindow forces the paint first. The pixel at y = 2 lies above the first box, whose top
    // is 120 twips.
    EXPECT_EQ(GetPixel(dc.Get(), w.form.ClientWidthPx() - 2, 2), RGB(255, 255, 255));
  }
  // The quit timer runs from load, once a second; QuitFileEndsTheProgram relies on it.
  EXPECT_EQ(w.QuitTimer.Interval(), 1000u);
  EXPECT_TRUE(w.QuitTimer.Enabled());
}

// Loading sets the boxes with their handlers attached, so it also writes.
TEST_F(OptionsWin, LoadSetsTheBoxesAndWritesAsTheyRun) {
  // Each case gives the stored values (nullptr means absent), the box values after load, and the
  // stored values after load.
  struct Case {
    const char* checkVer;  // nullptr: absent
    const char* noShowStartInfo;
    int checkVerBox, splashBox;
    const char* checkVerAfter;
    const char* noShowStartInfoAfter;
  };
  // The boxes start clear, so only a box the load ticks fires its handler and writes. CheckVer
  // clears its box only for exactly "N". Any other value, such as "n", "" or "no", ticks the box,
  // which rewrites "Y". NoShowStartInfo is read as a number: "x" and " -0" read 0, tick the splash
  // box and are rewritten as "0". "1", "2x" and "99999999999" clear the box, so they stay as
  // stored.
  const Case cases[] = {
      {nullptr, nullptr, 1, 1, "Y", "0"},
      {"n", "x", 1, 1, "Y", "0"},
      {"N", "0", 0, 1, "N", "0"},
      {"Y", "1", 1, 0, "Y", "1"},
      {"", " -0", 1, 1, "Y", "0"},
      {"N", "2x", 0, 0, "N", "2x"},
      {"no", "99999999999", 1, 0, "Y", "99999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.checkVer ? c.checkVer : "<none>") + " / " +
                 (c.noShowStartInfo ? c.noShowStartInfo : "<none>"));
    DeleteSetting(kApp, "Settings", "CheckVer");
    DeleteSetting(kApp, "Settings", "NoShowStartInfo");
    if (c.checkVer) SaveSetting(kApp, "Settings", "CheckVer", c.checkVer);
    if (c.noShowStartInfo) SaveSetting(kApp, "Settings", "NoShowStartInfo", c.noShowStartInfo);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Window().chkCheckVer.Value(), c.checkVerBox);
    EXPECT_EQ(Window().chkWatcherSplash.Value(), c.splashBox);
    // No link exists at start, so the Startup box loads clear and enabled, and its handler never
    // runs.
    EXPECT_EQ(Window().chkWinStart.Value(), 0);
    EXPECT_TRUE(Window().chkWinStart.Enabled());
    // The value is checked against the control's own check state, so the box and the real button
    // agree.
    EXPECT_EQ(SendMessageW(Window().chkCheckVer.Hwnd(), BM_GETCHECK, 0, 0), c.checkVerBox);
    EXPECT_EQ(SettingOrNone(kApp, "CheckVer"), c.checkVerAfter);
    EXPECT_EQ(SettingOrNone(kApp, "NoShowStartInfo"), c.noShowStartInfoAfter);
    EXPECT_FALSE(PathExists(link_.Path()));
    Stop();
  }
}

TEST_F(OptionsWin, ClickingTheOptionBoxesStoresThemAtOnce) {
  ASSERT_TRUE(Start());
  // Each click writes at once: clearing CheckVer stores "N" and clearing the splash box stores
  // "1". Ticking them again stores "Y" and "0".
  Click(Window().chkCheckVer);
  EXPECT_EQ(Window().chkCheckVer.Value(), 0);
  EXPECT_EQ(SettingOrNone(kApp, "CheckVer"), "N");
  Click(Window().chkWatcherSplash);
  EXPECT_EQ(Window().chkWatcherSplash.Value(), 0);
  EXPECT_EQ(SettingOrNone(kApp, "NoShowStartInfo"), "1");
  Click(Window().chkCheckVer);
  Click(Window().chkWatcherSplash);
  EXPECT_EQ(SettingOrNone(kApp, "CheckVer"), "Y");
  EXPECT_EQ(SettingOrNone(kApp, "NoShowStartInfo"), "0");
  // The next start shows what was stored.
  Click(Window().chkCheckVer);
  Stop();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Window().chkCheckVer.Value(), 0);
  EXPECT_EQ(Window().chkWatcherSplash.Value(), 1);
}

// ---------------------------------------------------------------- the shortcut

TEST_F(OptionsWin, TickingCreatesTheShortcutAndClearingDeletesIt) {
  ASSERT_TRUE(Start());
  // Ticking creates the link to the watcher in the Startup folder: the working folder is the
  // program folder, the icon is the watcher's at index 0, and the link shows a normal window with
  // no hot key and no arguments. Clearing the box deletes the link.
  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
  ASSERT_TRUE(PathExists(link_.Path()));
  const std::optional<LinkProperties> p = ReadLink(link_.Path());
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->target, Watcher());
  EXPECT_EQ(p->workingFolder, folder_.Path());
  EXPECT_EQ(p->iconFile, Watcher());
  EXPECT_EQ(p->iconIndex, 0);
  EXPECT_EQ(p->description, "Tablesage Auto Attacher");
  EXPECT_EQ(p->showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(p->hotKey, 0);
  EXPECT_EQ(p->arguments, "");

  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 0);
  EXPECT_FALSE(PathExists(link_.Path()));
}

TEST_F(OptionsWin, AShortcutAlreadyThereIsLeftAsItIs) {
  // Made while the window is open, then ticked.
  ASSERT_TRUE(Start());
  // The link is written behind the program's back. Ticking then finds it present and leaves both
  // its write time and its description untouched.
  ASSERT_TRUE(WriteLink(link_.Path(), Watcher(), "Placed by the user"));
  const ULONGLONG written = WriteTime(link_.Path());
  Sleep(50);  // a rewrite would show in the write time
  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
  EXPECT_EQ(WriteTime(link_.Path()), written);
  EXPECT_EQ(ReadLink(link_.Path()).value_or(LinkProperties{}).description, "Placed by the user");
  Stop();

  // There when the window opens: ticked at load, the handler changes nothing.
  ASSERT_TRUE(Start());
  // At load the existing link ticks the box. The handler that runs then also leaves the link as it
  // is.
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
  EXPECT_EQ(WriteTime(link_.Path()), written);
  EXPECT_EQ(ReadLink(link_.Path()).value_or(LinkProperties{}).description, "Placed by the user");
}

TEST_F(OptionsWin, AShortcutDeletedBehindTheWindowsBack) {
  ASSERT_TRUE(Start());
  Click(Window().chkWinStart);
  ASSERT_TRUE(PathExists(link_.Path()));
  ASSERT_TRUE(DeleteFileW(Widen1252(link_.Path()).c_str()));

  // Clearing succeeds even though the file has already gone.
  Click(Window().chkWinStart);  // clearing: nothing to delete
  EXPECT_EQ(Window().chkWinStart.Value(), 0);
  EXPECT_FALSE(PathExists(link_.Path()));
  Click(Window().chkWinStart);  // ticking again creates it
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
  EXPECT_TRUE(PathExists(link_.Path()));
}

TEST_F(OptionsWin, AShortcutThatCannotBeSavedLeavesTheBoxEmpty) {
  // A folder of the link's name is no shortcut, and no link can be saved over it.
  ASSERT_TRUE(CreateDirectoryW(Widen1252(link_.Path()).c_str(), nullptr));
  ASSERT_TRUE(Start());
  // The load counts only a file as the link, so the directory leaves the box clear.
  EXPECT_EQ(Window().chkWinStart.Value(), 0);
  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 0);
  EXPECT_EQ(SendMessageW(Window().chkWinStart.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(FolderExists(link_.Path()));
}

TEST_F(OptionsWin, AShortcutThatCannotBeDeletedLeavesTheBoxTicked) {
  ASSERT_TRUE(Start());
  Click(Window().chkWinStart);
  ASSERT_TRUE(PathExists(link_.Path()));
  // Held open without sharing deletion, the file cannot go.
  UniqueFileHandle held(CreateFileW(Widen1252(link_.Path()).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  Click(Window().chkWinStart);
  // The path is read before the handle is released, so the check sees the state the click left.
  // The box stays ticked because the delete failed.
  const bool stillThere = PathExists(link_.Path());
  held.Reset();
  EXPECT_TRUE(stillThere);
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
}

TEST_F(OptionsWin, UnknownStartupFolderCreatesAndDeletesNothing) {
  // The trailing backslash is cut, then everything after the last backslash: "P\\Startup\\"
  // becomes "P\\Startup" and then "P\\". This gives the folder that holds Startup.
  const std::string parent = StartupFolderPath().substr(0, StartupFolderPath().size() - 1);
  const std::string programs = parent.substr(0, parent.find_last_of('\\') + 1);
  // The link name must be absent in these three places both before and after the test.
  const std::vector<std::string> elsewhere = {programs + kLinkFile, std::string("C:\\") + kLinkFile,
                                              CurrentDriveRoot() + kLinkFile};
  for (const std::string& p : elsewhere) ASSERT_FALSE(PathExists(p)) << p;

  // While away is alive, the shell reports no Startup folder, as the next check confirms.
  // away.Folder() must not be created.
  StartupFolderAway away;
  ASSERT_TRUE(away.Ok());
  EXPECT_EQ(GetSpecialFolder(kFolderStartUp), L"");
  ASSERT_TRUE(Start());
  EXPECT_EQ(program_->state.StartupFolder, L"");
  OptionsWindow& w = Window();
  EXPECT_FALSE(w.chkWinStart.Enabled());
  EXPECT_FALSE(IsWindowEnabled(w.chkWinStart.Hwnd()));
  EXPECT_EQ(w.chkWinStart.Value(), 0);

  Click(w.chkWinStart);
  // SetValue changes the value past the disabled control. What is checked is that the handler
  // itself makes nothing when the Startup folder is unknown.
  w.chkWinStart.SetValue(1);  // even when the box is set all the same
  w.chkWinStart.SetValue(0);
  w.chkWinStart.SetValue(1);
  // CreateShortcut also refuses the Startup index when the shell reports no folder for it.
  EXPECT_FALSE(CreateShortcut(kFolderStartUp, "Tablesage Auto Attacher", Widen1252(Watcher()), "",
                              Widen1252(Watcher()), Widen1252(folder_.Path()), "", 1));
  for (const std::string& p : elsewhere) EXPECT_FALSE(PathExists(p)) << p;
  EXPECT_FALSE(PathExists(away.Folder()));
  // Any link left behind is removed, so later tests start clean.
  for (const std::string& p : elsewhere) RemovePath(p);
}

// A profile whose path holds letters outside code page 1252: the Startup
// folder is kept wide, so "start with Windows" still works there. The
// folder is moved as the shell keeps it, in the user's shell folders key
// (this desktop's prefix is the test's own).
TEST_F(OptionsWin, AStartupFolderOutside1252Works) {
  // The Startup value under User Shell Folders is what GetSpecialFolder reads here, as the assert
  // after the write confirms.
  constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  wchar_t was[MAX_PATH] = {};
  // The size is in bytes for MAX_PATH wide characters. RRF_NOEXPAND keeps an expandable value as
  // stored, so it can be written back unchanged.
  DWORD wasSize = sizeof was;
  const bool hadValue = RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"Startup", RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ |
                                     RRF_NOEXPAND, nullptr, was, &wasSize) == ERROR_SUCCESS;
  const std::wstring original = was;
  wchar_t temp[MAX_PATH];
  // GetTempPathW returns a path ending in a backslash, and n is its length without the terminator.
  // The folder name follows it directly; the process id keeps concurrent runs apart.
  const DWORD n = GetTempPathW(MAX_PATH, temp);
  // "Автозагрузка" (Startup in Cyrillic letters).
  const std::wstring folder = std::wstring(temp, n) + L"\x0410\x0432\x0442\x043E\x0437\x0430\x0433\x0440\x0443\x0437\x043A\x0430" +
                              std::to_wstring(GetCurrentProcessId());
  const std::wstring link = folder + L"\\Tablesage Auto Attacher.lnk";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  // Restore is declared after the folder exists and runs on every way out, failed asserts
  // included. It puts back the previous Startup value, or removes it when there was none, then
  // deletes the link and the folder. Its references bind to locals declared earlier, which outlive
  // it.
  struct Restore {
    const std::wstring& original;
    const std::wstring& folder;
    const std::wstring& link;
    bool hadValue;
    const wchar_t* key;
    ~Restore() {
      if (hadValue)
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Startup", REG_EXPAND_SZ, original.c_str(),
                        static_cast<DWORD>((original.size() + 1) * sizeof(wchar_t)));
      else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"Startup");
      DeleteFileW(link.c_str());
      RemoveDirectoryW(folder.c_str());
    }
  } restore{original, folder, link, hadValue, kShellFolders};
  // The byte count includes the terminating null.
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Startup", REG_EXPAND_SZ, folder.c_str(),
                            static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  ASSERT_EQ(GetSpecialFolder(kFolderStartUp), folder);

  ASSERT_TRUE(Start());
  // Compared as wide strings, so losing any letter outside 1252 would show here; a trailing
  // backslash is added.
  EXPECT_EQ(program_->state.StartupFolder, folder + L"\\");
  EXPECT_TRUE(Window().chkWinStart.Enabled());
  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 1);
  // Wide file calls are used because the narrow 1252 helpers cannot name this path.
  EXPECT_NE(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
  Click(Window().chkWinStart);
  EXPECT_EQ(Window().chkWinStart.Value(), 0);
  EXPECT_EQ(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(OptionsWin, AStartupFolderPathThatIsNoFolderIsUnknown) {
  // The shell knows the folder but a file stands in its place.
  StartupFolderAway away;
  ASSERT_TRUE(away.Ok());
  // A file stands at the folder's path. StartupFolder comes back empty, the box is disabled, and
  // setting the box makes neither a folder nor a link there.
  ASSERT_TRUE(WriteFileAt(away.Folder(), "not a folder"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(program_->state.StartupFolder, L"");
  EXPECT_FALSE(Window().chkWinStart.Enabled());
  Window().chkWinStart.SetValue(1);
  EXPECT_FALSE(FolderExists(away.Folder()));
  EXPECT_FALSE(PathExists(away.Folder() + "\\" + kLinkFile));
}

// ---------------------------------------------------------------- ending

TEST_F(OptionsWin, ExitEndsTheProgram) {
  ASSERT_TRUE(Start());
  // The hook turns the program's end into a thrown ProgramEnded carrying its code. It is cleared
  // again once the pump returns.
  SetEndProgramHook([](int code) { throw ProgramEnded{code}; });
  std::optional<int> ended;
  // Posted rather than sent, so the click is handled inside Pump, through which the throw can
  // unwind.
  PostMessageW(Window().cmdExit.Hwnd(), BM_CLICK, 0, 0);
  try {
    Pump(kUntilEnded);
  } catch (const ProgramEnded& e) {
    ended = e.code;
  }
  SetEndProgramHook({});
  // Exit ends the program with code 0 after its window is destroyed.
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(Window().form.Created());
}

TEST_F(OptionsWin, QuitFileEndsTheProgram) {
  ASSERT_TRUE(Start());
  SetEndProgramHook([](int code) { throw ProgramEnded{code}; });
  // A folder of that name is no quit file.
  ASSERT_TRUE(CreateDirectoryW(Widen1252(folder_.Path() + "die.now").c_str(), nullptr));
  bool endedEarly = false;
  try {
    Pump(1500);
  } catch (const ProgramEnded&) {
    endedEarly = true;
  }
  EXPECT_FALSE(endedEarly);
  ASSERT_TRUE(RemoveDirectoryW(Widen1252(folder_.Path() + "die.now").c_str()));

  // A real file ends the program on a later tick, with code 0.
  ASSERT_TRUE(WriteFileAt(folder_.Path() + "die.now"));
  std::optional<int> ended;
  try {
    Pump(kUntilEnded);
  } catch (const ProgramEnded& e) {
    ended = e.code;
  }
  SetEndProgramHook({});
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(Window().form.Created());
}

// ---------------------------------------------------------------- the helpers

TEST(OptionsHelpersWin, FileExistsCountsNormalFilesOnly) {
  TestFolder f("files");
  ASSERT_TRUE(WriteFileAt(f.Path() + "plain.txt"));
  ASSERT_TRUE(WriteFileAt(f.Path() + "locked.txt", "", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(WriteFileAt(f.Path() + "hidden.dat", "", FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteFileAt(f.Path() + "system.dat", "", FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(CreateDirectoryW(Widen1252(f.Path() + "sub.txt").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(Widen1252(f.Path() + "empty").c_str(), nullptr));
  // FileExists counts plain and read-only files but not hidden or system files, directories or
  // missing names. A wildcard counts when it matches a counted file: "*.txt" finds plain.txt,
  // while "*.dat" matches only the hidden and system files.
  const std::pair<std::string, bool> cases[] = {
      {"plain.txt", true},  {"locked.txt", true}, {"hidden.dat", false}, {"system.dat", false},
      {"sub.txt", false},   {"missing", false},   {"*.txt", true},       {"*.dat", false},
      {"sub.txt\\", false}, {"empty\\", false},   {"", true},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileExists(f.Path() + name), expected);
  }
  // An empty path, a missing folder and an unknown drive all give false.
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(f.Path() + "no such folder\\plain.txt"));
  EXPECT_FALSE(FileExists("Q:\\nowhere\\plain.txt"));
}

TEST(OptionsHelpersWin, SpecialFoldersAreTheShellsOwn) {
  const std::string desktop = Narrow1252(GetSpecialFolder(kFolderDesktop));
  const std::string programs = Narrow1252(GetSpecialFolder(kFolderPrograms));
  const std::string startMenu = Narrow1252(GetSpecialFolder(kFolderStartMenu));
  const std::string startup = Narrow1252(GetSpecialFolder(kFolderStartUp));
  for (const std::string* p : {&desktop, &programs, &startMenu, &startup}) {
    EXPECT_FALSE(p->empty());
    // GetSpecialFolder returns no trailing backslash, and StartupFolderPath adds one.
    EXPECT_NE(p->back(), '\\') << *p;
  }
  // The Startup folder lies in the start menu's programs, which lie in the start menu.
  EXPECT_EQ(startup + "\\", StartupFolderPath());
  // rfind(x, 0) == 0 tests that the string starts with x.
  EXPECT_EQ(startup.rfind(programs + "\\", 0), 0u) << startup;
  EXPECT_EQ(programs.rfind(startMenu + "\\", 0), 0u) << programs;
  EXPECT_NE(desktop, startMenu);
  // Other indices, such as -1, 4, 7 and 16, give an empty string.
  for (int other : {-1, 4, 7, 16}) EXPECT_EQ(GetSpecialFolder(other), L"") << other;
}

TEST(OptionsHelpersWin, CreateShortcutMakesItsSubfolderAndTakesAHotKey) {
  ComApartment com;
  TestFolder target("target");
  ASSERT_TRUE(PlaceWatcher(target.Path()));
  const std::string watcher = target.Path() + "TS_Watcher.exe";
  // The process id in the subfolder name keeps concurrent runs apart. Removed deletes the folder
  // on every way out.
  const std::string sub = "Tablesage Options Test " + std::to_string(GetCurrentProcessId());
  const std::string folder = Narrow1252(GetSpecialFolder(kFolderPrograms)) + "\\" + sub;
  struct Removed {
    std::string path;
    ~Removed() { RemovePath(path); }
  } removed{folder};
  ASSERT_FALSE(PathExists(folder));

  // The subfolder does not exist yet, so CreateShortcut makes it. "Ctrl+Alt+T" is stored with the
  // modifiers in the high byte and the key in the low byte: (2 | 4) << 8 | 'T' = 0x0654.
  EXPECT_TRUE(CreateShortcut(kFolderPrograms, "Hot", Widen1252(watcher), "Ctrl+Alt+T", Widen1252(watcher),
                             Widen1252(target.Path()), sub, 1));
  EXPECT_TRUE(FolderExists(folder));
  const auto hot = ReadLink(folder + "\\Hot.lnk");
  ASSERT_TRUE(hot.has_value());
  EXPECT_EQ(hot->hotKey, ((HOTKEYF_CONTROL | HOTKEYF_ALT) << 8) | 'T');
  EXPECT_EQ(hot->description, "Hot");

  // A second link in the folder that is now there.
  EXPECT_TRUE(CreateShortcut(kFolderPrograms, "Plain", Widen1252(watcher), "", Widen1252(watcher),
                             Widen1252(target.Path()), sub, 1));
  EXPECT_EQ(ReadLink(folder + "\\Plain.lnk").value_or(LinkProperties{}).hotKey, 0);
  EXPECT_TRUE(PathExists(folder + "\\Hot.lnk"));

  // No folder for the index: nothing is made.
  EXPECT_FALSE(CreateShortcut(9, "Nowhere", Widen1252(watcher), "", Widen1252(watcher), Widen1252(target.Path()), "", 1));
  EXPECT_FALSE(PathExists(CurrentDriveRoot() + "Nowhere.lnk"));
}

}  // namespace
}  // namespace ts::options
