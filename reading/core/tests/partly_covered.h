#pragma once
// A fake table window for the capture tests.
#include <utility>
#include <vector>

#include "reading/core/pixel_source.h"

namespace ts {

// A window as a table's device context answers with other windows over
// parts of it: a covered point reads as unreadable, a block copy shows what
// covers it (0x55 grey), and the readable parts are the rest, told row by row.
class PartlyCovered : public PixelSource {
 public:
  PartlyCovered(const MemoryImage& img, std::vector<SurfaceRect> covers) : img_(img), covers_(std::move(covers)) {}
  mutable int Pixels = 0, Captures = 0, Questions = 0;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++Pixels;
    return Covered(x, y) ? kUnreadable : img_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++Captures;
    if (!img_.Capture(x, y, w, h, out)) return false;
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c)
        if (Covered(x + c, y + h - 1 - r))
          for (int k = 0; k < 3; ++k) out.Bytes[static_cast<size_t>(r) * out.Stride + c * 3 + k] = 0x55;
    return true;
  }
  bool WhollyReadable(int32_t x, int32_t y, int32_t w, int32_t h) const override {
    ++Questions;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i)
        if (Covered(i, j) || i < 0 || j < 0 || i >= img_.Width() || j >= img_.Height()) return false;
    return true;
  }
  bool ReadableParts(int32_t x, int32_t y, int32_t w, int32_t h, std::vector<SurfaceRect>& out) const override {
    ++Questions;
    out.clear();
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w;) {
        if (Covered(i, j)) {
          ++i;
          continue;
        }
        int32_t end = i;
        while (end < x + w && !Covered(end, j)) ++end;
        out.push_back({i, j, end - i, 1});
        i = end;
      }
    return true;
  }

 private:
  bool Covered(int32_t x, int32_t y) const {
    for (const SurfaceRect& c : covers_)
      if (x >= c.X && x < c.X + c.Width && y >= c.Y && y < c.Y + c.Height) return true;
    return false;
  }
  const MemoryImage& img_;
  std::vector<SurfaceRect> covers_;
};

}  // namespace ts
