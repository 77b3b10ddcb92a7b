// TS_Watcher.exe: the tray watcher.
#include <windows.h>

#include "platform/app_win.h"
#include "platform/text1252_win.h"
#include "watcher/watcher_app_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ts::WatcherSetup setup;
  // Only the command line after the program name is passed on, narrowed to code page 1252.
  setup.arguments = ts::ArgumentsAfterProgramName(ts::Narrow1252(GetCommandLineW()));
  ts::WatcherApp app(std::move(setup));
  // Any start other than Running ends with exit code 0 and no message loop.
  if (app.Main() != ts::WatcherStart::Running) return 0;
  return ts::RunMessageLoop();
}
