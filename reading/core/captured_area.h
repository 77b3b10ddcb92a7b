#pragma once
// One capture per reading tick: a rectangle of the table is captured once
// and served from memory; points and rectangles outside it, outside the
// window, or in a part of it that the window cannot read as itself (another
// window covers it), still go to the window, so every answer (unreadable
// points included) equals that of reading one by one.
#include <cstdint>
#include <vector>

#include "reading/core/pixel_source.h"

namespace ts {

class CapturedArea : public PixelSource {
 public:
  // window: the surface read; windowWidth x windowHeight its size (points
  // beyond it go to the window, which answers them as it does).
  CapturedArea(const PixelSource& window, int32_t windowWidth, int32_t windowHeight)
      : window_(window), windowWidth_(windowWidth), windowHeight_(windowHeight) {}
  // Captures the rectangle (both bounds included), clipped to the window.
  // False (and nothing is served from memory) when the capture fails or the
  // window cannot read all of it as itself (WhollyReadable).
  bool Open(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Captures the rectangle (both bounds included, clipped to the window)
  // with one copy, and serves from memory only its parts that the window
  // reads as itself (ReadableParts): a table partly covered by another
  // window is still captured once. False (and nothing is served from
  // memory) when no part is readable, the window cannot tell its parts, or
  // the capture fails.
  bool OpenReadable(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Forgets the capture: everything goes to the window again.
  void Close();
  bool IsOpen() const { return open_; }

  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  bool WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const override;

 private:
  // The rectangle (both bounds included) clipped to the window; false when
  // nothing of it lies in the window.
  bool Clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2, SurfaceRect& r) const;
  // Captures the bounding box of parts (within the window, not overlapping).
  bool Take(const std::vector<SurfaceRect>& parts);
  // The rectangle lies within the served parts.
  bool Holds(int32_t x, int32_t y, int32_t width = 1, int32_t height = 1) const;
  const PixelSource& window_;
  int32_t windowWidth_ = 0;
  int32_t windowHeight_ = 0;
  bool open_ = false;
  int32_t x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  std::vector<SurfaceRect> parts_;
  CaptureArray area_;
};

}  // namespace ts
