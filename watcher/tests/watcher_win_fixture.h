#pragma once
// What the watcher's Windows tests share: a program folder with the stand-in
// main program, its log, and the clean-up of its windows.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/tests/event_wait.h"

namespace ts::watchertest {

// The stand-in programs built beside the tests.
inline constexpr const char* kStandInWithVersion = "ts_test_tablesage_v.exe";
inline constexpr const char* kStandInWithoutVersion = "ts_test_tablesage_nov.exe";

// The folder of the running test program, with its trailing backslash.
std::string OwnFolder();
// Copies a file of the test program's folder to the path.
bool CopyFromOwnFolder(const char* name, const std::string& path);
// A fresh folder under the fixtures' private folder (or the temp folder),
// with its trailing backslash; with the stand-in as Tablesage.exe unless
// standIn is null.
std::string MakeProgramFolder(const std::string& name, const char* standIn = kStandInWithVersion);

// The arguments of every start of the stand-in in that folder, in order
// ("" for a start without one), waiting up to ms for at least `atLeast`.
std::vector<std::string> Starts(const std::string& folder, size_t atLeast = 0, DWORD ms = test::kEventWaitMs);

// The stand-in's overlay windows that are open now ("Tablesage [h]" titles).
std::vector<std::string> OverlayTitles();
// Closes every stand-in window and waits until they are gone.
void CloseStandIns();

// Pumps this thread's messages for ms.
void Pump(DWORD ms);

}  // namespace ts::watchertest
