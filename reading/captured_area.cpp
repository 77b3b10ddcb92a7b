/*
 * Serves pixel and rectangle reads from one capture taken in Open, and passes any read that is not
 * wholly inside it to the wrapped window. CaptureChain stacks such captures, so each one's window
 * is the capture opened before it and the last reads fall through to the surface. The captured
 * bytes are stored as bottom-up rows of three bytes per pixel, so every lookup turns a surface row
 * into a stored row counted from the bottom.
 */
#include "reading/captured_area.h"

#include <algorithm>

namespace ts {

bool CapturedArea::Open(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Any earlier capture is dropped first, so a failed Open leaves nothing open.
  Close();
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, windowWidth_ - 1);
  y2 = std::min(y2, windowHeight_ - 1);
  // Clipping can empty the rectangle: x1 = 900 on an 800-wide window gives x2 = 799, which is less
  // than x1.
  if (x2 < x1 || y2 < y1) return false;
  int32_t w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (!window_.WhollyReadable(x1, y1, w, h)) return false;
  // The stored array may be wider than asked, but it must have exactly h rows, because lookups
  // count rows from its bottom.
  if (!window_.Capture(x1, y1, w, h, area_) || area_.Width < w || area_.Height != h) return false;
  x_ = x1, y_ = y1, w_ = w, h_ = h;
  open_ = true;
  return true;
}

void CapturedArea::Close() { open_ = false; }

bool CapturedArea::Holds(int32_t x, int32_t y) const {
  return open_ && x >= x_ && x < x_ + w_ && y >= y_ && y < y_ + h_;
}

Colour CapturedArea::Pixel(int32_t x, int32_t y) const {
  if (!Holds(x, y)) return window_.Pixel(x, y);
  // Example: with y_ = 5 and h_ = 20, reading y = 5 uses stored row 19, the top row of the area.
  int32_t row = h_ - 1 - (y - y_);
  int32_t col = x - x_;
  // A pixel's bytes are taken in reverse order, so byte 2 becomes MakeRGB's first channel.
  return MakeRGB(area_.At(2, col, row), area_.At(1, col, row), area_.At(0, col, row));
}

CaptureChain::CaptureChain(const PixelSource& surface, int32_t windowWidth, int32_t windowHeight,
                           const std::vector<AmountRegion>& areas)
    : surface_(surface) {
  for (const AmountRegion& r : areas) {
    // Each new area wraps Top(), the latest area opened, so a read falls through the chain down to
    // the surface. An area that does not open is dropped.
    auto area = std::make_unique<CapturedArea>(Top(), windowWidth, windowHeight);
    if (area->Open(r.x1, r.y1, r.x2, r.y2)) areas_.push_back(std::move(area));
  }
}

bool CapturedArea::WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const {
  // A rectangle wholly inside the capture counts as readable; anything else is judged by the
  // window.
  if (width >= 1 && height >= 1 && Holds(x, y) && Holds(x + width - 1, y + height - 1)) return true;
  return window_.WhollyReadable(x, y, width, height);
}

bool CapturedArea::Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const {
  // An empty rectangle, or one not wholly held by the capture, is read from the window.
  if (width < 1 || height < 1 || !Holds(x, y) || !Holds(x + width - 1, y + height - 1))
    return window_.Capture(x, y, width, height, out);
  out.Resize(width, height);
  for (int32_t r = 0; r < height; ++r) {
    // Row r of the answer (from the bottom) is surface row y + height - 1 - r.
    int32_t srcRow = h_ - 1 - (y + height - 1 - r - y_);
    // With y = 10, height = 3, y_ = 4 and h_ = 20, row r = 0 is surface row 12, which is stored
    // row 19 - 8 = 11.
    const uint8_t* src = &area_.Bytes[static_cast<std::size_t>(srcRow) * area_.Stride + static_cast<std::size_t>(x - x_) * 3];
    uint8_t* dst = &out.Bytes[static_cast<std::size_t>(r) * out.Stride];
    std::copy(src, src + static_cast<std::size_t>(width) * 3, dst);
  }
  return true;
}

}  // namespace ts
