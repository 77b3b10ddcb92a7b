#include "reading/amounts/amount_buttons_win.h"

#include <windows.h>

#include "platform/text1252_win.h"
#include "reading/windows/window_helpers_win.h"
#include "platform/window_handle_win.h"

namespace ts {

std::vector<ChildControl> Win32ButtonControlsEnv::DirectChildren(WindowHandle parent) {
  std::vector<ChildControl> out;
  if (parent == 0) return out;
  HWND p = ToHwnd(parent);
  // A client never holds this many buttons; the bound keeps a window list
  // that changes under the walk from running on.
  constexpr int kMaxChildren = 2000;
  HWND child = nullptr;
  for (int n = 0; n < kMaxChildren; ++n) {
    child = FindWindowExW(p, child, nullptr, nullptr);
    if (child == nullptr) break;
    ChildControl c;
    wchar_t cls[256] = {};
    if (GetClassNameW(child, cls, 256) > 0) c.ClassName = Narrow1252(cls);
    const auto w = ToWindowHandle(child);
    c.Title = GetWindowTitle(w);
    c.Visible = IsStyleVisible(w);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace ts
