#pragma once
// The options utility's start-up: one copy at a time, the watcher beside it,
// the folders it works with, and its window.
#include <windows.h>

#include <string>

#include "options/com_ref_win.h"
#include "options/options_window_win.h"
#include "platform/handles_win.h"

namespace ts::options {

// Caption of the utility's message boxes.
inline constexpr char kOptionsTitle[] = "TS_Options";
// Settings store application the utility writes in.
inline constexpr char kSettingsApp[] = "Tablesage";

// What a start of the utility may be told instead of the real program's
// values (tests run it in their own process, store and folder).
struct OptionsSetup {
  std::string SettingsApp = kSettingsApp;
  // Folder of the utility's executable; "" takes the running program's.
  std::wstring ExeFolder;
};

// Marks the first running copy of the utility for as long as it lives.
class SingleCopyMark {
 public:
  // True when no other copy holds the mark; this one holds it from now on.
  bool Take();

 private:
  UniqueMutex mutex_;
};

// OptionsState's state as the utility runs, with the window and the COM apartment
// the shortcut needs.
struct OptionsProgram {
  ComApartment com;
  SingleCopyMark mark;
  OptionsState state;
  OptionsWindow form{state};
};

// The utility's state, filled at its start-up: the program folder, the watcher
// beside it, the Startup folder and the link's name. False after "Tablesage
// Not Found".
bool FillOptionsState(const OptionsSetup& setup, OptionsState& state);

// The utility's start-up: refuses a second copy ("This program is already
// running") and a folder without the watcher ("Tablesage Not Found"), then
// shows OptionsWindow. False when the program is to end; otherwise it lives on in the
// window's events.
bool Main(const OptionsSetup& setup, OptionsProgram& program);

}  // namespace ts::options
