/*
 * Serves a window's pixel reads and captures from one block capture taken per open. Open and
 * OpenReadable clip a rectangle to the window and ask the window which parts of it read as its
 * own. Take then captures the bounding box of those parts once into area_. Holds decides for each
 * request whether memory can answer it, and every request it rejects goes to the wrapped window.
 * Both openers call Close first, so a failed open never leaves an earlier capture being served.
 */
#include "reading/core/captured_area.h"

#include <algorithm>

namespace ts {
namespace {

// The area shared by a and the rectangle, or 0 when they only touch or miss. For example, a =
// {0,0,10,10} against (5,5,10,10) gives w = 5 and h = 5, so 25.
int64_t Overlap(const SurfaceRect& a, int32_t x, int32_t y, int32_t width, int32_t height) {
  const int64_t w = std::min(a.X + a.Width, x + width) - std::max(a.X, x);
  const int64_t h = std::min(a.Y + a.Height, y + height) - std::max(a.Y, y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

bool CapturedArea::Clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2, SurfaceRect& r) const {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  // Both bounds are inclusive, so the right edge clamps to the last pixel. For example, x1 = -5
  // and x2 = 3 give X = 0 and Width = 4.
  x2 = std::min(x2, windowWidth_ - 1);
  y2 = std::min(y2, windowHeight_ - 1);
  if (x2 < x1 || y2 < y1) return false;
  r = {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
  return true;
}

bool CapturedArea::Open(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Closing before any check means a failure below leaves nothing served from memory.
  Close();
  SurfaceRect r;
  if (!Clip(x1, y1, x2, y2, r) || !window_.WhollyReadable(r.X, r.Y, r.Width, r.Height)) return false;
  return Take({r});
}

bool CapturedArea::OpenReadable(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Close();
  SurfaceRect r;
  std::vector<SurfaceRect> parts;
  if (!Clip(x1, y1, x2, y2, r) || !window_.ReadableParts(r.X, r.Y, r.Width, r.Height, parts)) return false;
  // A part reaching beyond the rectangle asked for is not the window's answer.
  std::erase_if(parts, [&r](const SurfaceRect& p) {
    // Empty parts and parts crossing r are dropped. If none remain, Take gets an empty list and
    // returns false.
    return p.Width < 1 || p.Height < 1 || p.X < r.X || p.Y < r.Y || p.X + p.Width > r.X + r.Width ||
           p.Y + p.Height > r.Y + r.Height;
  });
  return Take(parts);
}

bool CapturedArea::Take(const std::vector<SurfaceRect>& parts) {
  if (parts.empty()) return false;
  // The bounding box uses x2 and y2 one past the last pixel. For example, parts {0,0,10,5} and
  // {20,5,5,5} give x 0..25 and y 0..10, so w = 25 and h = 10.
  int32_t x1 = parts[0].X, y1 = parts[0].Y, x2 = x1 + parts[0].Width, y2 = y1 + parts[0].Height;
  for (const SurfaceRect& p : parts) {
    x1 = std::min(x1, p.X);
    y1 = std::min(y1, p.Y);
    x2 = std::max(x2, p.X + p.Width);
    y2 = std::max(y2, p.Y + p.Height);
  }
  const int32_t w = x2 - x1, h = y2 - y1;
  // Rows are indexed from the bottom using h_, so the height must match exactly. A wider capture
  // is tolerated because columns are indexed from the left.
  if (!window_.Capture(x1, y1, w, h, area_) || area_.Width < w || area_.Height != h) return false;
  // These fields change only after a successful capture. On failure, open_ stays false from the
  // earlier Close.
  x_ = x1, y_ = y1, w_ = w, h_ = h;
  parts_ = parts;
  open_ = true;
  return true;
}

void CapturedArea::Close() {
  open_ = false;
  parts_.clear();
}

bool CapturedArea::Holds(int32_t x, int32_t y, int32_t width, int32_t height) const {
  // The bounding-box test rejects most requests before the parts are summed.
  if (!open_ || width < 1 || height < 1 || x < x_ || y < y_ || x + width > x_ + w_ || y + height > y_ + h_)
    return false;
  // The parts do not overlap: they hold the rectangle when they cover all its pixels.
  int64_t covered = 0;
  for (const SurfaceRect& p : parts_) covered += Overlap(p, x, y, width, height);
  // For example, a 4 x 3 request met by parts covering 8 and 4 of its pixels totals 12, which
  // equals 4 * 3.
  return covered == int64_t{width} * height;
}

Colour CapturedArea::Pixel(int32_t x, int32_t y) const {
  if (!Holds(x, y)) return window_.Pixel(x, y);
  // area_ is stored bottom-up, so surface row y_ is its last row. For example, with h_ = 10, y =
  // y_ + 2 maps to row 7.
  int32_t row = h_ - 1 - (y - y_);
  int32_t col = x - x_;
  return MakeRGB(area_.At(2, col, row), area_.At(1, col, row), area_.At(0, col, row));
}

bool CapturedArea::WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const {
  // Pixels held in memory came from parts the window reported readable, so they count as readable
  // here.
  if (Holds(x, y, width, height)) return true;
  return window_.WhollyReadable(x, y, width, height);
}

bool CapturedArea::Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const {
  if (!Holds(x, y, width, height)) return window_.Capture(x, y, width, height, out);
  out.Resize(width, height);
  for (int32_t r = 0; r < height; ++r) {
    // Row r of the answer (from the bottom) is surface row y + height - 1 - r.
    int32_t srcRow = h_ - 1 - (y + height - 1 - r - y_);
    // Each line starts (x - x_) * 3 bytes into the source row. Whole rows of width * 3 bytes are
    // copied, and any padding bytes in out are left as they are.
    const uint8_t* src = &area_.Bytes[static_cast<std::size_t>(srcRow) * area_.Stride + static_cast<std::size_t>(x - x_) * 3];
    uint8_t* dst = &out.Bytes[static_cast<std::size_t>(r) * out.Stride];
    std::copy(src, src + static_cast<std::size_t>(width) * 3, dst);
  }
  return true;
}

}  // namespace ts
