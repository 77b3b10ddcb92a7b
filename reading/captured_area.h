#pragma once
// One capture per reading tick: the rectangle enclosing what a room's amount
// readers read is captured once and served from memory; points and
// rectangles outside it, or outside the window, still go to the window, so
// every answer (unreadable points included) equals that of reading one by one.
#include <cstdint>
#include <memory>
#include <vector>

#include "reading/amount_field.h"
#include "reading/pixel_source.h"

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
  // Forgets the capture: everything goes to the window again.
  void Close();
  bool IsOpen() const { return open_; }

  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  bool WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const override;

 private:
  bool Holds(int32_t x, int32_t y) const;
  const PixelSource& window_;
  int32_t windowWidth_ = 0;
  int32_t windowHeight_ = 0;
  bool open_ = false;
  int32_t x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  CaptureArray area_;
};

// The captures of one tick over one surface, each serving its rectangle and
// handing the rest to the one before it (the first to the surface). An area
// that cannot be captured is left to the surface.
class CaptureChain {
 public:
  CaptureChain(const PixelSource& surface, int32_t windowWidth, int32_t windowHeight,
               const std::vector<AmountRegion>& areas);
  // What the readers read while the captures are open.
  const PixelSource& Top() const { return areas_.empty() ? surface_ : *areas_.back(); }

 private:
  const PixelSource& surface_;
  std::vector<std::unique_ptr<CapturedArea>> areas_;
};

}  // namespace ts
