#include "reading/amounts/amount_controls_win.h"

#include <windows.h>

#include "reading/windows/window_helpers_win.h"

namespace ts {
namespace {

HWND H(WindowHandle w) { return reinterpret_cast<HWND>(w); }
WindowHandle W(HWND h) { return reinterpret_cast<WindowHandle>(h); }

constexpr int kMaxOuterPanes = 10;

}  // namespace

std::vector<ControlLabel> Win32AmountControlsEnv::WalkAmountControls(WindowHandle parent) {
  std::vector<ControlLabel> labels;
  HWND outer = nullptr;
  for (int i = 0; i < kMaxOuterPanes; ++i) {
    outer = FindWindowExW(H(parent), outer, L"AfxWnd70u", L"");
    if (outer == nullptr) break;
    HWND inner = nullptr;
    while ((inner = FindWindowExW(outer, inner, L"AfxWnd70u", L"")) != nullptr) {
      if (!IsStyleVisible(W(inner))) continue;
      HWND label = nullptr;
      while ((label = FindWindowExW(inner, label, nullptr, nullptr)) != nullptr) {
        if (IsStyleDisabled(W(label)) || !IsStyleVisible(W(label))) continue;
        RECT r{};
        if (!GetWindowRect(label, &r)) continue;
        labels.push_back({GetWindowTitle(W(label)), r.left});
      }
    }
  }
  return labels;
}

Tick Win32AmountControlsEnv::Now() { return static_cast<Tick>(GetTickCount()); }

}  // namespace ts
