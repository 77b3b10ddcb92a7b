#include "watcher/launch_win.h"

#include <windows.h>

#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {

bool LaunchMainProgram(const std::wstring& exePath, const std::wstring& command, const std::string& argument) {
  // The program is named by its full path, so that the command line's words
  // can never pick another program.
  std::wstring line = argument.empty() ? command : command + L" " + Widen1252(argument);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  // Nothing waits for the program: its handles go at once.
  OwnedProcessInfo started(pi);
  return true;
}

}  // namespace ts
