/*
 * Starts the options utility: Main first takes a named mutex of the user's session, so a second
 * copy stops with a message, then fills the state with the folders and paths the window uses and
 * shows it.
 */
#include "options/options_start_win.h"

#include "options/shortcuts_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"

namespace ts::options {
namespace {

// Names the first copy in the user's session.
constexpr wchar_t kSingleCopyMutex[] = L"Local\\TablesageOptionsRunning";

}  // namespace

bool SingleCopyMark::Take() {
  // Already taken: a second call keeps the mutex it holds.
  if (mutex_) return true;
  UniqueMutex mutex(CreateMutexW(nullptr, FALSE, kSingleCopyMutex));
  // When another copy made the mutex, CreateMutexW opens that one and reports
  // ERROR_ALREADY_EXISTS; the other copy stays the first.
  const bool first = mutex && GetLastError() != ERROR_ALREADY_EXISTS;
  if (!first) return false;
  mutex_ = std::move(mutex);
  return true;
}

bool FillOptionsState(const OptionsSetup& setup, OptionsState& state) {
  state.SettingsApp = setup.SettingsApp;
  // The trailing backslash lets file names be appended directly.
  state.ProgramFolder = EnsureTrailingBackslash(setup.ExeFolder.empty() ? ProgramFolder() : setup.ExeFolder);
  state.WatcherExePath = state.ProgramFolder + L"TS_Watcher.exe";
  if (!FileExists(state.WatcherExePath)) {
    MsgBox("Tablesage Not Found", kOkOnly, kOptionsTitle);
    return false;
  }
  // An unknown Startup folder stays unknown: "" & "\" would put the shortcut
  // at the root of the current drive.
  const std::wstring startup = GetSpecialFolder(kFolderStartUp);
  state.StartupFolder = FolderExists(startup) ? EnsureTrailingBackslash(startup) : L"";
  state.LinkFileName = L"Tablesage Auto Attacher.lnk";
  return true;
}

bool Main(const OptionsSetup& setup, OptionsProgram& program) {
  SetAppTitle(kOptionsTitle);
  if (!program.mark.Take()) {
    MsgBox("This program is already running", kOkOnly, kOptionsTitle);
    return false;
  }
  if (!FillOptionsState(setup, program.state)) return false;
  program.form.Show();
  return true;
}

}  // namespace ts::options
