#pragma once
// The Win32 edge of pixel access: a device context as a PixelSource, and the
// rectangle capture CopyBitsToArray.
#include <windows.h>

#include <vector>

#include "reading/core/pixel_source.h"

namespace ts {

// Captures width x height pixels from (x, y) of dc into array as a bottom-up
// 24-bit bitmap. False (and the array not to be used) when there is no
// device context or the block copy or the read-back fails. Every object made
// here is released before it returns.
bool CopyBitsToArray(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& array, HDC dc);

class DcPixelSource : public PixelSource {
 public:
  explicit DcPixelSource(HDC dc = nullptr) : dc_(dc) {}
  // The device context, and optionally the child window it belongs to: a
  // point that such a device context cannot read is then read through the
  // window's top-level window (see Pixel); a capture that the device context
  // cannot make takes the same road.
  void SetDC(HDC dc, HWND childWindow = nullptr) {
    dc_ = dc;
    childWindow_ = childWindow;
  }
  HDC DC() const { return dc_; }
  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  // The rectangle lies wholly within the device context's visible region.
  bool WhollyReadable(int32_t x, int32_t y, int32_t width, int32_t height) const override;
  // The rectangle's parts within the device context's visible region: one
  // query of the region for all of them.
  bool ReadableParts(int32_t x, int32_t y, int32_t width, int32_t height,
                     std::vector<SurfaceRect>& out) const override;

 private:
  HDC dc_;
  HWND childWindow_ = nullptr;
};

}  // namespace ts
