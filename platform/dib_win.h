#pragma once
// A surface whose pixels a program paints with GDI and then reads straight
// from memory: a top-down 32-bit DIB section selected into a memory device
// context of its own.
#include <windows.h>

#include <cstdint>

#include "platform/handles_win.h"

namespace ts {

class DibCanvas {
 public:
  DibCanvas() = default;
  // Empty (false) when the system gives no bitmap of that size.
  DibCanvas(int width, int height);

  explicit operator bool() const { return static_cast<bool>(canvas_); }
  HDC DC() const { return canvas_.DC(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y) as 0x00RRGGBB (the DIB's byte order). Call GdiFlush
  // after painting and before reading.
  uint32_t At(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }

 private:
  int width_ = 0, height_ = 0;
  const uint32_t* bits_ = nullptr;
  MemoryCanvas canvas_;
};

}  // namespace ts
