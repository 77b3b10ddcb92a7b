// TS_Options.exe: the options utility.
#include <windows.h>

#include "options/options_start_win.h"
#include "platform/app_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ts::options::OptionsProgram program;
  // When Main refuses to start, the program ends at once with 0 and runs no message loop.
  if (!ts::options::Main({}, program)) return 0;
  return ts::RunMessageLoop();
}
