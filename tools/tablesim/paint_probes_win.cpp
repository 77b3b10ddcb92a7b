#include "tools/tablesim/paint_probes_win.h"

#include <vector>

#include "platform/dib_win.h"
#include "platform/handles_win.h"

namespace ts::sim {
namespace {

constexpr int kProbesPerWindow = 24;

RECT ClientOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Where a window's pixels can be seen: its client area cut by its parents'
// and the screen, less every visible top-level window above it (taken as its
// rectangle, so a shaped window hides a little more than it covers).
struct ScreenView {
  RECT Area{};
  std::vector<RECT> Covers;

  explicit ScreenView(HWND window) {
    Area = ClientOnScreen(window);
    for (HWND p = GetParent(window); p && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
         window = p, p = GetParent(p)) {
      const RECT pr = ClientOnScreen(p);
      IntersectRect(&Area, &Area, &pr);
    }
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&Area, &Area, &screen);
    for (HWND above = GetWindow(GetAncestor(window, GA_ROOT), GW_HWNDPREV); above;
         above = GetWindow(above, GW_HWNDPREV)) {
      RECT r{};
      if (IsWindowVisible(above) && !IsIconic(above) && GetWindowRect(above, &r)) Covers.push_back(r);
    }
  }

  bool Sees(POINT p) const {
    if (!PtInRect(&Area, p)) return false;
    for (const RECT& r : Covers)
      if (PtInRect(&r, p)) return false;
    return true;
  }
};

}  // namespace

Frame CaptureOwnFrame(HWND window) {
  Frame f;
  RECT r{};
  if (!IsWindowVisible(window) || IsIconic(window) || !GetClientRect(window, &r)) return f;
  DibCanvas canvas(r.right, r.bottom);
  WindowDC dc(window);
  if (!canvas || !dc) return f;
  BitBlt(canvas.DC(), 0, 0, r.right, r.bottom, dc.Get(), 0, 0, SRCCOPY);
  GdiFlush();
  f.Width = r.right, f.Height = r.bottom;
  f.Pixels.reserve(static_cast<size_t>(f.Width) * f.Height);
  for (int y = 0; y < f.Height; ++y)
    for (int x = 0; x < f.Width; ++x) {
      const uint32_t rgb = canvas.At(x, y);
      f.Pixels.push_back(RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    }
  return f;
}

void AddWindowProbes(HWND window, const Frame& before, PaintProbeSet& set) {
  if (!IsWindow(window)) return;
  const Frame after = CaptureOwnFrame(window);
  if (after.Width == 0) return;
  const ScreenView view(window);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  auto visible = [&](int32_t x, int32_t y) { return view.Sees(POINT{origin.x + x, origin.y + y}); };
  const uint32_t first = set.Count;
  AddChangedPixels(before, after, 0, visible, kProbesPerWindow, set);
  // Another program reads no pixel through a child window's own device
  // context under Wine (the readers go through the top-level window there
  // too), so every probe names its point in the top-level window.
  HWND top = GetAncestor(window, GA_ROOT);
  POINT shift{0, 0};
  MapWindowPoints(window, top, &shift, 1);
  for (uint32_t i = first; i < set.Count; ++i) {
    PaintProbe& p = set.Probes[i];
    p.Window = reinterpret_cast<uint64_t>(top);
    p.X += shift.x, p.Y += shift.y;
  }
}

}  // namespace ts::sim
