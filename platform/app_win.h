#pragma once
// The program around the forms: its folder, the message loop, yielding and
// ending.
#include <functional>
#include <string>

namespace ts {

// The folder of the running program's executable, without a trailing
// backslash (except for a drive root, "C:\"). Wide, as the file system names
// it: a folder outside code page 1252 must still be found again.
std::wstring ProgramFolder();

// Processes the messages already queued (input, timers, painting) and
// returns. Called thousands of times in a row by the simulations, so an empty
// queue costs one status query and nothing more.
void DoEvents();

// Runs the message loop until the last loaded form unloads or
// EndProgram/PostQuitMessage ends it; returns the exit code.
int RunMessageLoop();

// Ends the program at once, from any depth, without running any more events.
[[noreturn]] void EndProgram(int exitCode = 0);

// Test hook: called by EndProgram instead of ending the process; it must not
// return (throw). An empty hook restores the real end.
void SetEndProgramHook(std::function<void(int exitCode)> hook);

}  // namespace ts
