/*
 * Keeps one rectangle that grows over every pixel and capture read through a recorder. It also
 * stacks one capture per requested area. Each new capture reads through the current top, so a read
 * outside all areas falls back, area by area, to the surface.
 */
#include "reading/amounts/read_areas.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ts {

void ReadRecorder::Note(const AmountRegion& r) const {
  if (!bounds_) {
    bounds_ = r;
    return;
  }
  bounds_ = AmountRegion{std::min(bounds_->x1, r.x1), std::max(bounds_->x2, r.x2), std::min(bounds_->y1, r.y1),
                         std::max(bounds_->y2, r.y2)};
}

Colour ReadRecorder::Pixel(int32_t x, int32_t y) const {
  Note({x, x, y, y});
  return surface_.Pixel(x, y);
}

bool ReadRecorder::Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const {
  // An empty or negative size is not noted, so it never widens the bounds; the capture request
  // still goes to the surface.
  if (width > 0 && height > 0) Note({x, x + width - 1, y, y + height - 1});
  return surface_.Capture(x, y, width, height, out);
}

CaptureChain::CaptureChain(const PixelSource& surface, int32_t windowWidth, int32_t windowHeight,
                           const std::vector<AmountRegion>& areas)
    : surface_(surface) {
  for (const AmountRegion& r : areas) {
    // Built over the current Top(), so a later area hands reads outside its rectangle to this one.
    // An area whose Open fails is dropped, and its reads go to the top as it was before.
    auto area = std::make_unique<CapturedArea>(Top(), windowWidth, windowHeight);
    if (area->Open(r.x1, r.y1, r.x2, r.y2)) areas_.push_back(std::move(area));
  }
}

}  // namespace ts
