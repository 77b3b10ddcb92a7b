#include "platform/paint_probes_win.h"

#include <vector>

#include "platform/dib_win.h"
#include "platform/handles_win.h"

namespace ts {
namespace {

RECT ClientOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Where a window's pixels can be seen: its client area cut by its parents'
// and the screen, inside its top-level window's shape, less every visible
// top-level window above it (taken as its rectangle, so a shaped window hides
// a little more than it covers).
struct ScreenView {
  RECT Area{};
  std::vector<RECT> Covers;
  UniqueRegion Shape;  // in the top-level window's coordinates; empty: none
  POINT ShapeOrigin{};

  explicit ScreenView(HWND window) {
    Area = ClientOnScreen(window);
    for (HWND p = GetParent(window); p && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
         window = p, p = GetParent(p)) {
      const RECT pr = ClientOnScreen(p);
      IntersectRect(&Area, &Area, &pr);
    }
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&Area, &Area, &screen);
    const HWND top = GetAncestor(window, GA_ROOT);
    TakeShape(top);
    for (HWND above = GetWindow(top, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
      RECT r{};
      if (IsWindowVisible(above) && !IsIconic(above) && GetWindowRect(above, &r)) Covers.push_back(r);
    }
  }

  void TakeShape(HWND top) {
    RECT wr{};
    UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    if (!shape || GetWindowRgn(top, shape.Get()) == ERROR || !GetWindowRect(top, &wr)) return;
    Shape = std::move(shape);
    ShapeOrigin = {wr.left, wr.top};
  }

  bool Sees(POINT p) const {
    if (!PtInRect(&Area, p)) return false;
    if (Shape && !PtInRegion(Shape.Get(), p.x - ShapeOrigin.x, p.y - ShapeOrigin.y)) return false;
    for (const RECT& r : Covers)
      if (PtInRect(&r, p)) return false;
    return true;
  }
};

// The pixels of a w x h area of a device context at (x, y).
PixelFrame CopyFrame(HDC source, int x, int y, int w, int h) {
  PixelFrame f;
  DibCanvas canvas(w, h);
  if (!canvas || !source) return f;
  BitBlt(canvas.DC(), 0, 0, w, h, source, x, y, SRCCOPY);
  GdiFlush();
  f.Width = w, f.Height = h;
  f.Pixels.reserve(static_cast<size_t>(f.Width) * f.Height);
  for (int row = 0; row < f.Height; ++row)
    for (int col = 0; col < f.Width; ++col) {
      const uint32_t rgb = canvas.At(col, row);
      f.Pixels.push_back(RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    }
  return f;
}

bool Shown(HWND window, RECT& client) {
  return IsWindowVisible(window) && !IsIconic(window) && GetClientRect(window, &client);
}

}  // namespace

PixelFrame CaptureOwnFrame(HWND window) {
  RECT r{};
  if (!Shown(window, r)) return {};
  WindowDC dc(window);
  return CopyFrame(dc.Get(), 0, 0, r.right, r.bottom);
}

PixelFrame CaptureScreenFrame(HWND window) {
  RECT r{};
  if (!Shown(window, r)) return {};
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  WindowDC screen(nullptr);
  return CopyFrame(screen.Get(), origin.x, origin.y, r.right, r.bottom);
}

void AddWindowProbes(HWND window, const PixelFrame& before, PaintProbeSet& set, int room) {
  if (!IsWindow(window)) return;
  const PixelFrame after = CaptureOwnFrame(window);
  if (after.Width == 0) return;
  const ScreenView view(window);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  auto visible = [&](int32_t x, int32_t y) { return view.Sees(POINT{origin.x + x, origin.y + y}); };
  const uint32_t first = set.Count;
  AddChangedPixels(before, after, 0, visible, room, set);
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

}  // namespace ts
