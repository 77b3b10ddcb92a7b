// The real TS_Watcher.exe, copied beside the stand-in main program: its
// message without the main program, the second copy, the quit file, the
// command word and the welcome window's controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/tests/event_wait.h"
#include "platform/text1252_win.h"
#include "tools/tablesim/driver_win.h"
#include "watcher_win_fixture.h"

namespace ts {
namespace {

using namespace watchertest;
using test::kEventWaitMs;

// A started program, ended at the end of the test if it still runs.
class Program {
 public:
  // The command line quotes the program path and adds the arguments after one blank. If the start
  // fails, the handle stays empty and Started reports false.
  Program(const std::string& exe, const std::string& arguments) {
    std::wstring line = L"\"" + Widen1252(exe) + L"\"" + (arguments.empty() ? L"" : L" " + Widen1252(arguments));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessW(Widen1252(exe).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      // The thread handle is not needed and closes when this scope ends.
      UniqueThread thread(pi.hThread);
      process_.Reset(pi.hProcess);
      pid_ = pi.dwProcessId;
    }
  }
  ~Program() {
    if (!process_) return;
    // A program still running at the end of the test is terminated, then waited for up to the
    // usual timeout.
    if (WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) TerminateProcess(process_.Get(), 9);
    WaitForSingleObject(process_.Get(), kEventWaitMs);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  bool Started() const { return static_cast<bool>(process_); }
  // Polls the process every 50 ms, calling Pump between polls, until it ends or the time runs out.
  bool Ended(DWORD ms = kEventWaitMs) {
    const ULONGLONG until = GetTickCount64() + ms;
    do {
      if (WaitForSingleObject(process_.Get(), 0) == WAIT_OBJECT_0) return true;
      Pump(50);
    } while (GetTickCount64() < until);
    return false;
  }
  // A top-level window of the program with this title (visible or not).
  HWND Window(const std::string& title, DWORD ms = kEventWaitMs) {
    HWND found = nullptr;
    sim::WaitFor(
        [&] {
          // Reset on every attempt, so a failed attempt leaves no window from the last one.
          found = nullptr;
          struct S {
            DWORD pid;
            std::wstring title;
            HWND* out;
          } s{pid_, Widen1252(title), &found};
          // A lambda with no captures can serve as the callback. The wanted process, the title and
          // the result travel through the LPARAM.
          EnumWindows(
              [](HWND w, LPARAM p) -> BOOL {
                auto* s = reinterpret_cast<S*>(p);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                wchar_t t[256];
                const int n = GetWindowTextW(w, t, 256);
                // The match needs both the same process and the exact title. Titles are read up to
                // 255 characters.
                if (pid == s->pid && std::wstring(t, static_cast<size_t>(n)) == s->title) {
                  *s->out = w;
                  // FALSE stops the enumeration at the first match.
                  return FALSE;
                }
                return TRUE;
              },
              reinterpret_cast<LPARAM>(&s));
          return found != nullptr;
        },
        ms);
    return found;
  }

 private:
  UniqueProcess process_;
  DWORD pid_ = 0;
};

HWND ChildWithText(HWND parent, const std::string& text) {
  const std::wstring want = Widen1252(text);
  // Searches only the direct children, in order, and returns the first one whose text matches
  // exactly.
  for (HWND c = FindWindowExW(parent, nullptr, nullptr, nullptr); c; c = FindWindowExW(parent, c, nullptr, nullptr)) {
    wchar_t t[256];
    const int n = GetWindowTextW(c, t, 256);
    if (std::wstring(t, static_cast<size_t>(n)) == want) return c;
  }
  return nullptr;
}

void Touch(const std::string& path) {
  // The temporary handle closes at the end of the statement, leaving an empty file that was
  // created or truncated.
  UniqueFileHandle(CreateFileW(Widen1252(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
}

// The real program keeps its settings under "Tablesage": the cases switch the
// version check off and put back what they change.
class WatcherProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"CheckVer", "NoShowStartInfo", "NoAutoAttach"}) {
      // The byte default marks a missing value, so TearDown can delete the key instead of writing
      // a value back.
      const std::string v = GetSetting("Tablesage", "Settings", key, "\x01");
      saved_.push_back({key, v == "\x01" ? std::nullopt : std::optional<std::string>(v)});
    }
    SaveSetting("Tablesage", "Settings", "CheckVer", "N");
    // With the key deleted, the welcome window opens unless the command word hides it.
    DeleteSetting("Tablesage", "Settings", "NoShowStartInfo");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each case gets a folder of its own, named after the test, with the watcher copied into it.
    folder_ = MakeProgramFolder(info->name());
    ASSERT_TRUE(CopyFromOwnFolder("TS_Watcher.exe", folder_ + "TS_Watcher.exe"));
  }
  void TearDown() override {
    CloseStandIns();
    // Each saved key is written back, or deleted when it was absent before.
    for (auto& [key, v] : saved_) {
      if (v)
        SaveSetting("Tablesage", "Settings", key, *v);
      else
        DeleteSetting("Tablesage", "Settings", key);
    }
  }
  std::string Exe() const { return folder_ + "TS_Watcher.exe"; }

  std::string folder_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(WatcherProgram, WithoutTheMainProgramItSaysSoAndEnds) {
  // With the main program gone from the folder, the watcher must report it missing.
  DeleteFileW(Widen1252(folder_ + "Tablesage.exe").c_str());
  Program w(Exe(), "NOSHOWSTARTINFO");
  ASSERT_TRUE(w.Started());
  HWND box = w.Window("TS Watcher");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(sim::WaitFor([&] { return ChildWithText(box, "Tablesage Not Found") != nullptr; }));
  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  // Posting the click keeps the test thread from waiting inside the message box.
  PostMessageW(ok, BM_CLICK, 0, 0);
  EXPECT_TRUE(w.Ended());
  // No start of the main program was recorded.
  EXPECT_TRUE(Starts(folder_).empty());
}

TEST_F(WatcherProgram, ASecondCopyStartsTheMainProgramAndEnds) {
  Program first(Exe(), "NOSHOWSTARTINFO");
  ASSERT_NE(first.Window("TS Watcher"), nullptr);
  Program second(Exe(), "");
  EXPECT_TRUE(second.Ended());
  // The second copy starts the main program with an empty argument and ends by itself.
  EXPECT_EQ(Starts(folder_, 1), (std::vector<std::string>{""}));
  // A short wait shows that the second copy never opened the welcome window.
  EXPECT_EQ(second.Window("Tablesage Installation Complete", 300), nullptr);
  Touch(folder_ + "die.now");
  EXPECT_TRUE(first.Ended()) << "the quit file ends the first copy at its next tick";
}

TEST_F(WatcherProgram, LowerCaseCommandWordShowsNoWelcomeWindow) {
  Program w(Exe(), "noshowstartinfo");
  ASSERT_NE(w.Window("TS Watcher"), nullptr);
  // The lower-case word hides the welcome window too; 1.5 seconds of waiting shows it never came.
  EXPECT_EQ(w.Window("Tablesage Installation Complete", 1500), nullptr);
  Touch(folder_ + "die.now");
  EXPECT_TRUE(w.Ended());
}

TEST_F(WatcherProgram, WelcomeWindowControls) {
  Program w(Exe(), "");
  HWND welcome = w.Window("Tablesage Installation Complete");
  ASSERT_NE(welcome, nullptr);
  HWND check = nullptr, close = nullptr;
  ASSERT_TRUE(sim::WaitFor(
      [&] {
        check = ChildWithText(welcome, "Don't show this again");
        close = ChildWithText(welcome, "Close");
        return check && close;
      }));
  ASSERT_NE(check, nullptr);
  ASSERT_NE(close, nullptr);
  // SendMessage returns only after the click is handled, so the setting can be checked straight
  // away. Three clicks leave the box ticked, so "1" is stored.
  SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_EQ(GetSetting("Tablesage", "Settings", "NoShowStartInfo"), "1");
  SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_EQ(GetSetting("Tablesage", "Settings", "NoShowStartInfo"), "0");
  SendMessageW(check, BM_CLICK, 0, 0);
  // Close is posted, because handling it unloads the window.
  PostMessageW(close, BM_CLICK, 0, 0);
  EXPECT_TRUE(sim::WaitFor([&] { return !IsWindow(welcome); }));
  EXPECT_FALSE(w.Ended(500)) << "closing the welcome window leaves the watcher running";
  Touch(folder_ + "die.now");
  EXPECT_TRUE(w.Ended());

  // Next start: no welcome window.
  DeleteFileW(Widen1252(folder_ + "die.now").c_str());
  Program again(Exe(), "");
  ASSERT_NE(again.Window("TS Watcher"), nullptr);
  EXPECT_EQ(again.Window("Tablesage Installation Complete", 1500), nullptr);
  Touch(folder_ + "die.now");
  EXPECT_TRUE(again.Ended());
}

TEST_F(WatcherProgram, QuitFileWithTheWelcomeWindowOpen) {
  Program w(Exe(), "");
  HWND welcome = w.Window("Tablesage Installation Complete");
  ASSERT_NE(welcome, nullptr);
  // The quit file acts even with the welcome window open: the window closes and then the watcher
  // ends.
  Touch(folder_ + "die.now");
  // Within 500 ms and 2000 ms after that; Wine takes its time to withdraw
  // windows, so the waits are generous.
  EXPECT_TRUE(sim::WaitFor([&] { return !IsWindow(welcome); })) << "the welcome window closes";
  EXPECT_TRUE(w.Ended()) << "and the first tick after it ends the watcher";
}

}  // namespace
}  // namespace ts
