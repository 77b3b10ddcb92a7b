/*
 * Walks three levels of child windows under the table window and collects the labels the amount
 * readers parse, together with a millisecond tick clock for the readers' caching.
 */
#include "reading/amounts/amount_controls_win.h"

#include <windows.h>

#include "reading/windows/window_helpers_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {


constexpr int kMaxOuterPanes = 10;

}  // namespace

std::vector<ControlLabel> Win32AmountControlsEnv::WalkAmountControls(WindowHandle parent) {
  std::vector<ControlLabel> labels;
  HWND outer = nullptr;
  for (int i = 0; i < kMaxOuterPanes; ++i) {
    // Only the first 10 outer panes are visited; the inner and label loops run until FindWindowExW
    // returns null.
    outer = FindWindowExW(ToHwnd(parent), outer, L"AfxWnd70u", L"");
    if (outer == nullptr) break;
    HWND inner = nullptr;
    while ((inner = FindWindowExW(outer, inner, L"AfxWnd70u", L"")) != nullptr) {
      // Skipping an invisible inner pane also skips every label beneath it.
      if (!IsStyleVisible(ToWindowHandle(inner))) continue;
      HWND label = nullptr;
      while ((label = FindWindowExW(inner, label, nullptr, nullptr)) != nullptr) {
        if (IsStyleDisabled(ToWindowHandle(label)) || !IsStyleVisible(ToWindowHandle(label))) continue;
        RECT r{};
        if (!GetWindowRect(label, &r)) continue;
        labels.push_back({GetWindowTitle(ToWindowHandle(label)), r.left});
      }
    }
  }
  return labels;
}

Tick Win32AmountControlsEnv::Now() { return static_cast<Tick>(GetTickCount()); }

}  // namespace ts
