#pragma once
// Where the reading tick reads its table. A tick asks the table window for a
// few hundred single pixels (cards, seats, the dealer button, bands) and a
// few rectangles, each a round trip to the window system; the places it read
// are noted here, and the next tick captures the rectangle enclosing them
// once (CapturedArea::OpenReadable) and serves its reads from that. A place
// not read before, or not captured (covered by another window), is read from
// the window as ever.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "reading/amounts/amount_field.h"
#include "reading/core/captured_area.h"
#include "reading/core/pixel_source.h"

namespace ts {

// Passes every read to the surface and notes where it read.
class ReadRecorder : public PixelSource {
 public:
  explicit ReadRecorder(const PixelSource& surface) : surface_(surface) {}
  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  bool WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const override {
    return surface_.WhollyReadable(x, y, width, height);
  }
  bool ReadableParts(int32_t x, int32_t y, int32_t width, int32_t height,
                     std::vector<SurfaceRect>& out) const override {
    return surface_.ReadableParts(x, y, width, height, out);
  }
  // The rectangle (both bounds included) enclosing every place read since
  // the recorder was made; nullopt when nothing was read.
  std::optional<AmountRegion> Bounds() const { return bounds_; }
  const PixelSource& Surface() const { return surface_; }

 private:
  void Note(const AmountRegion& r) const;
  const PixelSource& surface_;
  mutable std::optional<AmountRegion> bounds_;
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
