#pragma once
// Starting the main program.
#include <string>

namespace ts {

// Starts exePath with the command line `command` (the quoted path), followed
// by a blank and the argument unless it is "", in a normal window; waits for
// nothing. False when the system refused the start.
bool LaunchMainProgram(const std::wstring& exePath, const std::wstring& command, const std::string& argument);

}  // namespace ts
