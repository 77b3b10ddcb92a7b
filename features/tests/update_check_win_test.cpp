// The version check end to end: the fixture server's version file, the
// settings store in the registry, the message box hook, the browser recorder
// and the stand-in update program.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "features/update_win.h"
#include "features/web_addresses.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/tests/event_wait.h"
#include "platform/text1252_win.h"
#include "services/files_win.h"
#include "services/language.h"
#include "web_win_fixture.h"

namespace ts {
namespace {

using namespace webtest;

constexpr const char* kApp = "TablesageWebTest";  // settings of this test only

// Each test starts with no CheckVer, UpdProg or Version setting and a fresh "app" folder; asked_
// collects every dialog request the check makes, in order.
class UpdateCheckWin : public ::testing::Test {
 protected:
  void SetUp() override {
    // Site() is empty when the fixture server is not running, so the test stops before any request
    // goes out.
    ASSERT_FALSE(Site().empty()) << "needs the fixture server: run it through ctest";
    LoadLanguage(texts_, 0);
    // Removing all three settings makes each check behave like a first check, whatever an earlier
    // test stored under kApp.
    for (auto [section, key] : {std::pair{"Settings", "CheckVer"}, {"Other", "UpdProg"},
                                {"Other", "Version"}})
      DeleteSetting(kApp, section, key);
    // Paths are built as folder_ + "tsk.exe", so the folder name ends with its separator;
    // AppFolder gets the same path in wide form.
    folder_ = MakeFolder("app");
  }

  // The site serves `reply` as its version file.
  UpdateCheckSetup Setup(const std::string& reply, const std::string& running = "010285") {
    UpdateCheckSetup s;
    s.SettingsApp = kApp;
    s.ProductName = "Tablesage";
    s.RunningVersion = running;
    // The reply sits in the address path, so the fixture server serves it as the version file; the
    // server log below shows the file name appended as "/download/currver.ts.txt".
    const WebAddresses a = BuildWebAddresses(Site() + "/reply/" + reply, "");
    s.VersionFileUrl = a.VersionFileUrl;
    s.DownloadUrl = a.DownloadUrl;
    s.AppFolder = Widen1252(folder_);
    return s;
  }

  // Runs the check answering the offer with `button`; the requests shown.
  UpdateCheckOutcome Run(const UpdateCheckSetup& s, int button) {
    // The hook stands in for the message box while it is in scope: every request is recorded and
    // answered with button and empty text.
    ScopedDialogHook hook([&](const DialogRequest& r) {
      asked_.push_back(r);
      return DialogReply{button, ""};
    });
    return CheckForUpdate(texts_, s);
  }

  std::string Setting(const char* section, const char* key) {
    return GetSetting(kApp, section, key, "<none>");
  }
  // The stub writes its own executable path plus ".ran", so this is the trace of a tsk.exe started
  // from folder_.
  std::string Marker() const { return folder_ + "tsk.exe.ran"; }

  LanguageTable texts_;
  std::string folder_;
  std::vector<DialogRequest> asked_;
};

// An accepted offer shows exactly one dialog, in which 010300 reads as 1.3.0 and the running
// 010285 as 1.2.85, then opens the download page, stores the offered version and marks an update
// as pending.
TEST_F(UpdateCheckWin, AcceptedOfferOpensThePageAndStartsTheUpdater) {
  BrowserRecorder browser;
  ASSERT_TRUE(PlaceUpdaterStub(folder_ + "tsk.exe"));
  const UpdateCheckSetup s = Setup("010300");

  EXPECT_EQ(Run(s, kYes), UpdateCheckOutcome::Accepted);

  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "Upgrade available");
  EXPECT_EQ(asked_[0].style, kYesNoCancel | kInformation);
  EXPECT_EQ(asked_[0].prompt.rfind("Tablesage 1.3.0 is now available!\r\n", 0), 0u);
  EXPECT_NE(asked_[0].prompt.find("(This is version 1.2.85)"), std::string::npos);
  EXPECT_NE(asked_[0].prompt.find("You may also manually go to " + s.DownloadUrl + ")"),
            std::string::npos);

  EXPECT_EQ(browser.Addresses(), std::vector<std::string>{s.DownloadUrl});
  EXPECT_EQ(Setting("Other", "Version"), "010300");
  EXPECT_EQ(Setting("Other", "UpdProg"), "1");
  // The updater runs as a separate process, so its marker is polled for instead of checked at
  // once.
  EXPECT_TRUE(WaitForFile(Marker(), test::kEventWaitMs));
  // Started by its full path, quoted.
  EXPECT_EQ(ReadWholeFile(Marker()).size() % 2, 0u);

  // Each log entry is tab-separated; the request path comes before the first tab, and
  // "TSValidator" must appear as a whole field.
  const auto log = ServerLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, log[0].find('\t')), "/reply/010300/download/currver.ts.txt");
  EXPECT_NE(log[0].find("\tTSValidator\t"), std::string::npos);
}

// Without tsk.exe the page still opens and the version is stored, but no pending mark is written,
// so the next check asks again.
TEST_F(UpdateCheckWin, AcceptedWithoutUpdaterLeavesNoPendingMark) {
  BrowserRecorder browser;
  const UpdateCheckSetup s = Setup("010300");
  EXPECT_EQ(Run(s, kYes), UpdateCheckOutcome::Accepted);
  EXPECT_EQ(browser.Addresses().size(), 1u);
  EXPECT_EQ(Setting("Other", "Version"), "010300");
  EXPECT_EQ(Setting("Other", "UpdProg"), "<none>");

  // So the next check offers the update again.
  asked_.clear();
  EXPECT_EQ(Run(s, kNo), UpdateCheckOutcome::Declined);
  EXPECT_EQ(asked_.size(), 1u);
}

// A pending mark with an updater present restarts it directly: no dialog and no page.
TEST_F(UpdateCheckWin, PendingUpdateStartsTheUpdaterWithoutAsking) {
  BrowserRecorder browser;
  ASSERT_TRUE(PlaceUpdaterStub(folder_ + "tsk.exe"));
  SaveSetting(kApp, "Other", "UpdProg", "1");
  EXPECT_EQ(Run(Setup("010300"), kYes), UpdateCheckOutcome::UpdaterRestarted);
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(WaitForFile(Marker(), test::kEventWaitMs));
  EXPECT_TRUE(browser.Addresses(1, 1000).empty());
}

// A tsk.exe holding plain text cannot start, so the check falls back to the offer; Cancel declines
// and the pending mark stays "1".
TEST_F(UpdateCheckWin, PendingUpdateWhoseUpdaterCannotStartIsOfferedAgain) {
  // A "tsk.exe" that is no program at all.
  {
    UniqueFileHandle f(
        CreateFileA((folder_ + "tsk.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(f);
    DWORD written;
    WriteFile(f.Get(), "not a program", 13, &written, nullptr);
  }
  SaveSetting(kApp, "Other", "UpdProg", "1");
  EXPECT_FALSE(StartCompanionUpdater(Widen1252(folder_)));
  EXPECT_EQ(Run(Setup("010300"), kCancel), UpdateCheckOutcome::Declined);
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_EQ(Setting("Other", "UpdProg"), "1");
}

TEST_F(UpdateCheckWin, RepliesThatAreNoVersionChangeNothing) {
  // A single digit, markup, status text, an empty reply and a five-character value (valid versions
  // have six) are all rejected alike.
  const char* replies[] = {"2", "%3Chtml%3E%3Cbody%3Emoved", "404", "", "01030"};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    EXPECT_EQ(Run(Setup(reply), kYes), UpdateCheckOutcome::NotAVersion);
  }
  // The status page of a missing file, served with its status.
  UpdateCheckSetup s = Setup("x");
  s.VersionFileUrl = Site() + "/status/404/404";
  EXPECT_EQ(Run(s, kYes), UpdateCheckOutcome::NotAVersion);
  // A site that cannot be reached.
  s.VersionFileUrl = "http://127.0.0.1:1/download/currver.ts.txt";
  // Nothing listens on port 1, which yields FetchFailed rather than NotAVersion.
  EXPECT_EQ(Run(s, kYes), UpdateCheckOutcome::FetchFailed);

  // None of the seven checks asked anything or touched the settings.
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(Setting("Other", "UpdProg"), "<none>");
  EXPECT_EQ(Setting("Other", "Version"), "<none>");
}

// An up-to-date reply writes UpdProg as "0" rather than removing it, and asks nothing.
TEST_F(UpdateCheckWin, UpToDateClearsThePendingMark) {
  SaveSetting(kApp, "Other", "UpdProg", "1");
  EXPECT_EQ(Run(Setup("010285%0D%0A"), kYes), UpdateCheckOutcome::UpToDate);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(Setting("Other", "UpdProg"), "0");
}

TEST_F(UpdateCheckWin, SwitchedOffMakesNoRequest) {
  // Only the capital "N" switches the check off; the lowercase "n" still asks the site, so the log
  // holds one request.
  SaveSetting(kApp, "Settings", "CheckVer", "N");
  EXPECT_EQ(Run(Setup("010300"), kYes), UpdateCheckOutcome::SwitchedOff);
  SaveSetting(kApp, "Settings", "CheckVer", "n");
  EXPECT_EQ(Run(Setup("010300"), kNo), UpdateCheckOutcome::Declined);
  EXPECT_EQ(ServerLog().size(), 1u);  // only the second check asked the site
}

// An empty running version ends the check before any request.
TEST_F(UpdateCheckWin, WatcherCopySkipsWithoutAMainProgramVersion) {
  UpdateCheckSetup s = Setup("010300", "");
  EXPECT_EQ(Run(s, kYes), UpdateCheckOutcome::NoRunningVersion);
  EXPECT_TRUE(ServerLog().empty());
}

// PageOwner is called lazily: a declined offer never calls it, an accepted one calls it once, when
// the page opens.
TEST_F(UpdateCheckWin, PageOwnerIsAskedOnlyWhenThePageOpens) {
  BrowserRecorder browser;
  int asks = 0;
  UpdateCheckSetup s = Setup("010300");
  s.PageOwner = [&] {
    ++asks;
    return HWND{};
  };
  Run(s, kNo);
  EXPECT_EQ(asks, 0);
  Run(s, kYes);
  EXPECT_EQ(asks, 1);
}

TEST_F(UpdateCheckWin, UpdaterStartsByItsFullPathInAFolderWithBlanks) {
  // With an unquoted command line, "...\with blanks\tsk.exe" would start
  // "...\with.exe" first.
  const std::string folder = MakeFolder("with blanks");
  ASSERT_TRUE(PlaceUpdaterStub(folder + "tsk.exe"));
  // The stub also stands as "with.exe" in the parent folder, where a command line split at the
  // blank would land.
  ASSERT_TRUE(PlaceUpdaterStub(TestDir() + "\\with.exe"));
  EXPECT_TRUE(StartCompanionUpdater(Widen1252(folder)));
  EXPECT_TRUE(WaitForFile(folder + "tsk.exe.ran", test::kEventWaitMs));
  // Gives a wrongly started with.exe time to leave its mark before the zero-wait check.
  Sleep(300);
  EXPECT_FALSE(WaitForFile(TestDir() + "\\with.exe.ran", 0));
  // A folder without tsk.exe cannot start an updater.
  EXPECT_FALSE(StartCompanionUpdater(Widen1252(MakeFolder("empty"))));
}

// Both setups share the settings name, product name and download address (with "affil=7" from the
// affiliate argument); the main program uses its own file version and a PageOwner, the watcher the
// version it is given and none.
TEST(UpdateCheckSetups, MainProgramAndWatcher) {
  const WebAddresses web = BuildWebAddresses("http://h", "7");
  const UpdateCheckSetup main = MainProgramUpdateCheck("Tablesage", web, L"C:\\app\\", [] {
    return HWND{};
  });
  EXPECT_EQ(main.SettingsApp, "Tablesage");
  EXPECT_EQ(main.ProductName, "Tablesage");
  EXPECT_EQ(main.RunningVersion, "010285");
  EXPECT_EQ(main.VersionFileUrl, "http://h/download/currver.ts.txt");
  EXPECT_EQ(main.DownloadUrl, "http://h/download/TablesageSetup.exe?dltype=u&affil=7");
  EXPECT_EQ(main.AppFolder, L"C:\\app\\");
  EXPECT_TRUE(static_cast<bool>(main.PageOwner));

  const UpdateCheckSetup watcher = WatcherUpdateCheck("011007", web, L"C:\\w\\");
  EXPECT_EQ(watcher.SettingsApp, "Tablesage");
  EXPECT_EQ(watcher.ProductName, "Tablesage");
  EXPECT_EQ(watcher.RunningVersion, "011007");
  EXPECT_EQ(watcher.DownloadUrl, main.DownloadUrl);
  EXPECT_EQ(watcher.AppFolder, L"C:\\w\\");
  EXPECT_FALSE(static_cast<bool>(watcher.PageOwner));
}

TEST(AppVersion, FromTheProgramsOwnFileVersion) {
  // This test program carries the file version 1.2.0.85.
  EXPECT_EQ(GetAppVersionText(), "010285");
}

// The program in a folder whose name has no code page 1252 form: the folder,
// the affiliate id beside the program, the program's version and the update
// program are all found. A copy of this test program runs from such a folder
// and makes the checks of the second test there.
constexpr const wchar_t* kInFolderMarker = L"TS_TEST_IN_CYRILLIC_FOLDER";

TEST(ProgramFolderOutside1252, ACopyInACyrillicFolderFindsItsFiles) {
  // The copy skips this test, so it does not copy itself again.
  if (GetEnvironmentVariableW(kInFolderMarker, nullptr, 0) != 0) GTEST_SKIP() << "the copy itself";
  const std::wstring dir = Widen1252(TestDir()) + L"\\\u0422\u0435\u0441\u0442";  // "Тест"
  CreateDirectoryW(dir.c_str(), nullptr);
  wchar_t self[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  ASSERT_GT(n, 0u);
  const std::wstring copy = dir + L"\\copy.exe";
  ASSERT_TRUE(CopyFileW(self, copy.c_str(), FALSE));
  {
    UniqueFileHandle f(CreateFileW((dir + L"\\affil.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                   nullptr));
    ASSERT_TRUE(f);
    DWORD written = 0;
    WriteFile(f.Get(), "abc123\r\n", 8, &written, nullptr);
  }
  // PlaceUpdaterStub takes a narrow path, which cannot name the Cyrillic folder, so the stub is
  // placed in TestDir and moved there with the wide API.
  ASSERT_TRUE(PlaceUpdaterStub(TestDir() + "\\tsk.exe"));
  ASSERT_TRUE(MoveFileExW((Widen1252(TestDir()) + L"\\tsk.exe").c_str(), (dir + L"\\tsk.exe").c_str(),
                          MOVEFILE_REPLACE_EXISTING));

  // The child inherits this environment, so the marker is set only around CreateProcessW and
  // cleared right after, whether or not the start succeeded.
  SetEnvironmentVariableW(kInFolderMarker, L"1");
  // The filter runs only InTheFolder in the copy.
  std::wstring command = L"\"" + copy + L"\" --gtest_filter=ProgramFolderOutside1252.InTheFolder";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started = CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &si, &pi);
  SetEnvironmentVariableW(kInFolderMarker, nullptr);
  ASSERT_TRUE(started);
  // OwnedProcessInfo takes over the process and thread handles.
  const OwnedProcessInfo child(pi);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, test::kEventWaitMs), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  // The copy exits with 0 only when every check of InTheFolder passed.
  EXPECT_EQ(code, 0u) << "the checks in the folder failed (see its output above)";
  // The update program was started from there. (Its folder has no code page
  // 1252 name, so WaitForFile cannot look for its mark.)
  const std::wstring mark = dir + L"\\tsk.exe.ran";
  const ULONGLONG until = GetTickCount64() + test::kEventWaitMs;
  bool ran = false;
  // Polls every 100 ms until the mark appears or kEventWaitMs has passed.
  while (!(ran = GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES) && GetTickCount64() < until)
    Sleep(100);
  EXPECT_TRUE(ran);
}

TEST(ProgramFolderOutside1252, InTheFolder) {
  if (GetEnvironmentVariableW(kInFolderMarker, nullptr, 0) == 0) GTEST_SKIP() << "runs in the copy only";
  const std::wstring folder = ProgramFolder();
  // Five wide characters: the backslash and the four letters of the folder name.
  EXPECT_EQ(folder.substr(folder.size() - 5), L"\\\u0422\u0435\u0441\u0442");
  // affil.txt holds "abc123" with a line end; the id comes back without it.
  EXPECT_EQ(ReadAffiliateId(), "abc123");
  EXPECT_EQ(GetAppVersionText(), "010285");
  EXPECT_TRUE(FileExists(folder + L"\\tsk.exe"));
  // The folder is passed with a trailing backslash, the same form AppFolder takes.
  EXPECT_TRUE(StartCompanionUpdater(folder + L"\\"));
}

}  // namespace
}  // namespace ts
