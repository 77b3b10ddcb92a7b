#include "watcher/launch_win.h"

#include <windows.h>

#include "platform/text1252_win.h"

namespace ts {

bool LaunchMainProgram(const std::string& exePath, const std::string& command, const std::string& argument) {
  // The program is named by its full path, so that the command line's words
  // can never pick another program.
  const std::wstring exe = Widen1252(exePath);
  std::wstring line = Widen1252(argument.empty() ? command : command + " " + argument);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

}  // namespace ts
