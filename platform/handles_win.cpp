/*
 * Builds off-screen drawing canvases and fills solid rectangles, each through owning handle types
 * that give GDI objects back on every path.
 */
#include "platform/handles_win.h"

#include <algorithm>

namespace ts {

MemoryCanvas CreateCanvas(HDC dc, int width, int height) {
  WindowDC screen;
  if (!dc) {
    screen = WindowDC(nullptr);
    dc = screen.Get();
  }
  // Sizes below 1 become 1, so a 0 x 0 request yields a 1 x 1 bitmap.
  UniqueBitmap bitmap(CreateCompatibleBitmap(dc, std::max(width, 1), std::max(height, 1)));
  UniqueDC mem(CreateCompatibleDC(dc));
  // If either step fails, the canvas comes back empty and its bool test is false.
  if (!bitmap || !mem) return {};
  return MemoryCanvas(std::move(bitmap), std::move(mem));
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  UniqueBrush b(CreateSolidBrush(colour));
  FillRect(dc, &r, b.Get());
}

}  // namespace ts
