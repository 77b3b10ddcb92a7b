#include "reading/windows/hwnd_win.h"

#include <cstring>

namespace ts::hwnd {

std::string ClassOf(HWND h) {
  char buf[260];
  const int n = GetClassNameA(h, buf, sizeof buf);
  if (n <= 0) return "";
  return std::string(buf, strnlen(buf, static_cast<size_t>(n)));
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
