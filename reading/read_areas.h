#pragma once
// Where the reading tick reads its table. A tick asks the table window for a
// few hundred single pixels (cards, seats, the dealer button, bands), each a
// round trip to the window system; the places it read are noted here and
// merged into a few rectangles, which the next tick captures once each
// (CapturedArea) and serves its reads from. A place not read before, or not
// captured, is read from the window as ever.
#include <cstdint>
#include <functional>
#include <vector>

#include "reading/amount_field.h"
#include "reading/pixel_source.h"

namespace ts {

// A capture costs about as much as reading this many more pixels in it: the
// window system's round trip against the copy of the rectangle. Two places
// are captured as one rectangle when that wastes fewer pixels.
inline constexpr int64_t kCaptureCostPixels = 8192;

// Passes every read to the surface and notes where it read.
class ReadRecorder : public PixelSource {
 public:
  explicit ReadRecorder(const PixelSource& surface) : surface_(surface) {}
  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  bool WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const override {
    return surface_.WhollyReadable(x, y, width, height);
  }
  // The places read since the recorder was made, merged (MergeReadAreas).
  std::vector<AmountRegion> Areas() const;
  const PixelSource& Surface() const { return surface_; }

 private:
  const PixelSource& surface_;
  mutable std::vector<AmountRegion> reads_;
};

// Rectangles (both bounds included) that cover every place read: places
// close together share a rectangle when capturing them as one wastes fewer
// than mergeCost pixels (see kCaptureCostPixels), and when mayCapture
// allows the rectangle they would share (a rectangle partly covered by
// another window cannot be captured: two readable places on either side of
// a covered one stay apart).
std::vector<AmountRegion> MergeReadAreas(const std::vector<AmountRegion>& reads,
                                         int64_t mergeCost = kCaptureCostPixels,
                                         const std::function<bool(const AmountRegion&)>& mayCapture = {});

}  // namespace ts
