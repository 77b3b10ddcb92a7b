#include "reading/windows/hwnd_win.h"

#include <cwchar>

#include "platform/text1252_win.h"

namespace ts::hwnd {

// Texts of other programs' windows are read wide and converted to the code
// page 1252 texts the rules compare, whatever the system's ANSI code page.
std::string ClassOf(HWND h) {
  wchar_t buf[260];
  const int n = GetClassNameW(h, buf, 260);
  if (n <= 0) return "";
  return Narrow1252(std::wstring_view(buf, wcsnlen(buf, static_cast<size_t>(n))));
}

bool ReadRect(HWND h, WindowRect& out) {
  RECT r;
  if (!h || !GetWindowRect(h, &r)) return false;
  out = {r.left, r.top, r.right, r.bottom};
  return true;
}

bool ReadClientRect(HWND h, WindowRect& out) {
  RECT r;
  if (!h || !GetClientRect(h, &r)) return false;
  out = {r.left, r.top, r.right, r.bottom};
  return true;
}

}  // namespace ts::hwnd
