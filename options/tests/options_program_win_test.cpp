// The real TS_Options.exe where the process matters: one copy at a time, the
// watcher beside it, the quit file, Exit, and what the executable carries.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "options_test_support_win.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"
#include "platform/text1252_win.h"

namespace ts::options {
namespace {

using namespace test;

// Returns the running test executable's folder with its backslash kept: the +1 after find_last_of
// turns "C:\b\t.exe" into "C:\b\".
std::string OwnFolder() {
  wchar_t self[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  const std::string path = Narrow1252(std::wstring(self, n));
  return path.substr(0, path.find_last_of('\\') + 1);
}

// The built utility is expected beside the test executable; SetUp copies it into each case's
// private folder.
std::string BuiltProgram() { return OwnFolder() + "TS_Options.exe"; }

// One started copy of the utility; ended by its handle if it is still
// running when the case is over.
class Copy {
 public:
  // The executable's path is quoted on the command line so that blanks in it stay one argument.
  // The copy's current folder is the one holding the executable.
  explicit Copy(const std::string& exe) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    std::wstring line = L"\"" + Widen1252(exe) + L"\"";
    const std::string folder = exe.substr(0, exe.find_last_of('\\'));
    if (CreateProcessW(Widen1252(exe).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       Widen1252(folder).c_str(), &si, &pi_)) {
      owned_ = OwnedProcessInfo(pi_);
      // Only the process handle is waited on later, so the thread handle is released at once.
      owned_.thread.Reset();
      started_ = true;
    }
  }
  // A copy still running is terminated and then waited for. This way its executable is no longer
  // in use when the fixture's folder is removed afterwards.
  ~Copy() {
    if (!started_) return;
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(pi_.hProcess, 1);
      WaitForSingleObject(pi_.hProcess, ts::test::kEventWaitMs);
    }
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  bool Started() const { return started_; }
  bool Running() const { return started_ && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }
  // False for a copy that never started, and false when it has not ended within ms.
  bool WaitForEnd(DWORD ms = ts::test::kEventWaitMs) const {
    return started_ && WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0;
  }
  DWORD Id() const { return pi_.dwProcessId; }

  // A visible top-level window of this copy with the caption, waiting up to ms.
  HWND WaitForWindow(const std::string& caption, DWORD ms = ts::test::kEventWaitMs) const {
    // Polls every 50 ms until the deadline.
    const ULONGLONG until = GetTickCount64() + ms;
    do {
      if (HWND w = FindWindowOf(caption)) return w;
      // If the copy has ended, no window can appear any more, so one last search decides the
      // result instead of waiting out the deadline.
      if (!Running()) return FindWindowOf(caption);
      Sleep(50);
    } while (GetTickCount64() < until);
    return nullptr;
  }
  HWND FindWindowOf(const std::string& caption) const {
    // The search state travels through LPARAM because the captureless lambda has to become a plain
    // callback.
    struct Search {
      DWORD pid;
      std::string caption;
      HWND found;
    } s{pi_.dwProcessId, caption, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) -> BOOL {
          auto* s = reinterpret_cast<Search*>(lp);
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          // Only a visible window of this process with exactly this caption matches. Returning
          // TRUE goes on to the next window; FALSE stops at the first match.
          if (pid != s->pid || !IsWindowVisible(w) || WindowText1252(w) != s->caption) return TRUE;
          s->found = w;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
  }

 private:
  PROCESS_INFORMATION pi_{};
  OwnedProcessInfo owned_;  // closes pi_'s process handle when the copy goes
  bool started_ = false;
};

// The texts of a window's children.
std::vector<std::string> ChildTexts(HWND w) {
  std::vector<std::string> texts;
  // EnumChildWindows also visits grandchildren, so the texts of nested controls are included.
  EnumChildWindows(
      w,
      [](HWND c, LPARAM lp) -> BOOL {
        reinterpret_cast<std::vector<std::string>*>(lp)->push_back(WindowText1252(c));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

bool HasText(HWND w, const std::string& text) {
  for (const std::string& t : ChildTexts(w))
    if (t == text) return true;
  return false;
}

// Returns the first child whose text matches exactly, or nullptr when there is none.
HWND ChildWithText(HWND w, const std::string& text) {
  struct Search {
    std::string text;
    HWND found;
  } s{text, nullptr};
  EnumChildWindows(
      w,
      [](HWND c, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        if (WindowText1252(c) != s->text) return TRUE;
        s->found = c;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

class OptionsProgramWin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PathExists(BuiltProgram())) << BuiltProgram();
    // FALSE lets the copy overwrite a file of the same name.
    ASSERT_TRUE(CopyFileW(Widen1252(BuiltProgram()).c_str(), Widen1252(Exe()).c_str(), FALSE));
  }
  std::string Exe() const { return folder_.Path() + "TS_Options.exe"; }

  // The folder is named "program" plus the process id and is removed with everything in it after
  // the case.
  TestFolder folder_{"program"};
  // The real program writes the options of the real application.
  SettingsKept settings_{"Tablesage", {{"Settings", "CheckVer"}, {"Settings", "NoShowStartInfo"}}};
  StartupLinkGuard link_;
};

TEST_F(OptionsProgramWin, SecondCopyShowsItsBoxWhileTheFirstStaysOpen) {
  ASSERT_TRUE(PlaceWatcher(folder_.Path()));
  Copy first(Exe());
  ASSERT_TRUE(first.Started());
  const HWND window = first.WaitForWindow("Tablesage Options");
  ASSERT_NE(window, nullptr);

  Copy second(Exe());
  ASSERT_TRUE(second.Started());
  const HWND box = second.WaitForWindow("TS_Options");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(HasText(box, "This program is already running"));
  EXPECT_EQ(second.FindWindowOf("Tablesage Options"), nullptr);
  // The message is posted rather than sent, so the test never blocks on another process's window
  // procedure. IDOK dismisses the box as pressing OK would.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(second.WaitForEnd());

  // The first copy is unaffected by the second one's refusal.
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(IsWindowVisible(window));
}

// No watcher is placed, so the program cannot find it and shows its box instead of the options
// window.
TEST_F(OptionsProgramWin, WithoutTheWatcherItSaysNotFoundAndShowsNoWindow) {
  Copy copy(Exe());
  ASSERT_TRUE(copy.Started());
  const HWND box = copy.WaitForWindow("TS_Options");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(HasText(box, "Tablesage Not Found"));
  EXPECT_EQ(copy.FindWindowOf("Tablesage Options"), nullptr);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(copy.WaitForEnd());
  EXPECT_EQ(copy.FindWindowOf("Tablesage Options"), nullptr);
}

TEST_F(OptionsProgramWin, QuitFileEndsIt) {
  ASSERT_TRUE(PlaceWatcher(folder_.Path()));
  Copy copy(Exe());
  ASSERT_NE(copy.WaitForWindow("Tablesage Options"), nullptr);
  // Creating die.now in the program's folder is the only thing done; the copy must then end by
  // itself.
  ASSERT_TRUE(WriteFileAt(folder_.Path() + "die.now"));
  EXPECT_TRUE(copy.WaitForEnd());
}

TEST_F(OptionsProgramWin, ExitEndsIt) {
  ASSERT_TRUE(PlaceWatcher(folder_.Path()));
  Copy copy(Exe());
  const HWND window = copy.WaitForWindow("Tablesage Options");
  ASSERT_NE(window, nullptr);
  const HWND exit = ChildWithText(window, "Exit");
  ASSERT_NE(exit, nullptr);
  // BM_CLICK makes the Exit button act as if it had been clicked.
  PostMessageW(exit, BM_CLICK, 0, 0);
  EXPECT_TRUE(copy.WaitForEnd());
}

// The window's icon is the program's resource 1 (the form class loads it).
TEST_F(OptionsProgramWin, CarriesItsIconAndVersion) {
  // Loading the file as data lets its resources be read without running it.
  UniqueModule file(LoadLibraryExW(Widen1252(Exe()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  ASSERT_TRUE(file);
  // Resource type 14 is RT_GROUP_ICON.
  HRSRC icon = FindResourceW(file.Get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
  EXPECT_NE(icon, nullptr);
  UniqueIcon loaded(
      static_cast<HICON>(LoadImageW(file.Get(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0)));
  EXPECT_TRUE(loaded);
  file.Reset();

  DWORD ignored = 0;
  // A size of 0 means the file has no version resource.
  const DWORD size = GetFileVersionInfoSizeW(Widen1252(Exe()).c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(Widen1252(Exe()).c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  wchar_t* name = nullptr;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904B0\\OriginalFilename",
                             reinterpret_cast<void**>(&name), &len));
  EXPECT_STREQ(name, L"TS_Options.exe");
}

}  // namespace
}  // namespace ts::options
