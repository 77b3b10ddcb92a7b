#include "reading/core/pixels_win.h"

#include "platform/handles_win.h"

namespace ts {
namespace {

// Some window systems (Wine among them) give no pixel through a device
// context of another program's child window. What the pane shows at the
// point is the same pixel on the screen, so it is read through the pane's
// top-level window instead, but only where the pane itself is the window on
// top at that point: the pane's own device context would not show a window
// that covers it either.
Colour PanePixelThroughTopLevel(HWND pane, int32_t x, int32_t y) {
  HWND top = GetAncestor(pane, GA_ROOT);
  if (top == nullptr || top == pane) return kUnreadable;
  RECT client{};
  if (!GetClientRect(pane, &client) || x < 0 || y < 0 || x >= client.right || y >= client.bottom)
    return kUnreadable;
  POINT screen{x, y};
  if (!ClientToScreen(pane, &screen) || WindowFromPoint(screen) != pane) return kUnreadable;
  POINT at = screen;
  if (!ScreenToClient(top, &at)) return kUnreadable;
  WindowDC dc(top);
  if (!dc) return kUnreadable;
  return static_cast<Colour>(GetPixel(dc.Get(), at.x, at.y));
}

// Whether the pane's own device context reads nothing at the point (clamped
// into the pane's client area): then captures take the top-level road too.
bool PaneDcReadsNothing(HDC dc, HWND pane, int32_t x, int32_t y) {
  RECT client{};
  if (!GetClientRect(pane, &client) || client.right <= 0 || client.bottom <= 0) return false;
  const int32_t px = x < 0 ? 0 : x >= client.right ? client.right - 1 : x;
  const int32_t py = y < 0 ? 0 : y >= client.bottom ? client.bottom - 1 : y;
  return GetPixel(dc, px, py) == CLR_INVALID;
}

// The device context's visible region and the screen position of its
// origin (the region comes in screen coordinates); a null region when the
// device context cannot tell.
UniqueRegion VisibleRegion(HDC dc, POINT& origin) {
  UniqueRegion visible(CreateRectRgn(0, 0, 0, 0));
  if (!visible || GetRandomRgn(dc, visible.Get(), SYSRGN) != 1 || !GetDCOrgEx(dc, &origin)) return {};
  return visible;
}

}  // namespace

bool CopyBitsToArray(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& array, HDC dc) {
  if (!dc || width <= 0 || height <= 0) return false;
  array.Resize(width, height);  // sized by the real DIB stride

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;  // positive: bottom-up
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;

  UniqueDC mem = CreateMemoryDC(dc);
  if (!mem) return false;
  UniqueBitmap bmp(CreateCompatibleBitmap(dc, width, height));
  if (!bmp) return false;
  SelectGuard select(mem.Get(), bmp.Get());
  bool ok = BitBlt(mem.Get(), 0, 0, width, height, dc, x, y, SRCCOPY) != 0;
  // GetDIBits wants the bitmap not selected into any device context.
  select.Restore();
  if (ok)
    ok = GetDIBits(mem.Get(), bmp.Get(), 0, static_cast<UINT>(height), array.Bytes.data(), &bi,
                   DIB_RGB_COLORS) == height;
  return ok;
}

Colour DcPixelSource::Pixel(int32_t x, int32_t y) const {
  if (!dc_) return kUnreadable;
  const Colour c = static_cast<Colour>(GetPixel(dc_, x, y));
  return IsUnreadable(c) && childWindow_ != nullptr ? PanePixelThroughTopLevel(childWindow_, x, y) : c;
}

bool DcPixelSource::WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const {
  if (!dc_ || width < 1 || height < 1) return false;
  POINT origin{};
  const UniqueRegion visible = VisibleRegion(dc_, origin);
  if (!visible) return false;
  UniqueRegion outside(CreateRectRgn(x + origin.x, y + origin.y, x + origin.x + width, y + origin.y + height));
  return outside && CombineRgn(outside.Get(), outside.Get(), visible.Get(), RGN_DIFF) == NULLREGION;
}

bool DcPixelSource::ReadableParts(int32_t x, int32_t y, int32_t width, int32_t height,
                                  std::vector<SurfaceRect>& out) const {
  out.clear();
  if (!dc_ || width < 1 || height < 1) return false;
  POINT origin{};
  const UniqueRegion visible = VisibleRegion(dc_, origin);
  if (!visible) return false;
  UniqueRegion inside(CreateRectRgn(x + origin.x, y + origin.y, x + origin.x + width, y + origin.y + height));
  if (!inside) return false;
  const int kind = CombineRgn(inside.Get(), inside.Get(), visible.Get(), RGN_AND);
  if (kind == ERROR) return false;
  if (kind == NULLREGION) return true;
  // A region's rectangles never overlap.
  const DWORD size = GetRegionData(inside.Get(), 0, nullptr);
  if (size < sizeof(RGNDATAHEADER)) return false;
  std::vector<unsigned char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(inside.Get(), size, data) != size) return false;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    out.push_back({rects[i].left - origin.x, rects[i].top - origin.y, rects[i].right - rects[i].left,
                   rects[i].bottom - rects[i].top});
  return true;
}

bool DcPixelSource::Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const {
  if (childWindow_ != nullptr && dc_ != nullptr && PaneDcReadsNothing(dc_, childWindow_, x, y)) {
    // The same rectangle of the screen, through the pane's top-level window.
    HWND top = GetAncestor(childWindow_, GA_ROOT);
    if (top == nullptr || top == childWindow_) return false;
    POINT at{x, y};
    if (!ClientToScreen(childWindow_, &at) || !ScreenToClient(top, &at)) return false;
    WindowDC topDC(top);
    if (!topDC) return false;
    return CopyBitsToArray(at.x, at.y, width, height, out, topDC.Get());
  }
  return CopyBitsToArray(x, y, width, height, out, dc_);
}

}  // namespace ts
