/*
 * Builds a DibCanvas from a memory DC and a 32-bit DIB section, then hands both to a MemoryCanvas.
 * Any failure leaves the object empty with zero sizes.
 */
#include "platform/dib_win.h"

namespace ts {

DibCanvas::DibCanvas(int width, int height) {
  UniqueDC dc = CreateMemoryDC();
  if (!dc || width <= 0 || height <= 0) return;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bmp(CreateDIBSection(dc.Get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Fields are set only once both handles exist, so a failed canvas stays false.
  if (!bmp || !bits) return;
  width_ = width;
  height_ = height;
  bits_ = static_cast<const uint32_t*>(bits);
  canvas_ = MemoryCanvas(std::move(bmp), std::move(dc));
}

}  // namespace ts
