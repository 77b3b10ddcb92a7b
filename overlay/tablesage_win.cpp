// Tablesage.exe: Main over the command line, then the message loop.
#include <windows.h>

#include <memory>
#include <string>

#include "overlay/overlay_program_win.h"
#include "overlay/test_hook_win.h"
#include "platform/app_win.h"
#include "platform/text1252_win.h"

namespace {

// The arguments of the command line without the program path.
std::wstring ArgumentsOf(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The program object, owned here for the program's whole run and ended
  // before the platform's own objects (the timers' table) are.
  const auto app = std::make_unique<ts::OverlayProgram>();
  ts::RunMain(*app, ts::Narrow1252(ArgumentsOf(GetCommandLineW())));
  // Answers the tests' queries only when TS_TEST_HOOK is set.
  ts::TestHook hook({app->Model, app->OverlayWin, app->Sats, app->Refresh});
  return ts::RunMessageLoop();
}
