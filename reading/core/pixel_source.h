#pragma once
// The seam between the table readers and a drawing surface: one pixel at a
// point, or a rectangle captured at once. One implementation reads a window's
// device context (pixels_win.h), one an in-memory image (MemoryImage below).
#include <cstdint>
#include <cstddef>
#include <vector>

#include "reading/core/colour.h"

namespace ts {

// PadDIBWidth: the smallest width not below w whose 24-bit line (3 x w bytes)
// is a multiple of 4 bytes, i.e. the next multiple of 4.
int32_t PadDIBWidth(int32_t w);

// A captured rectangle in the layout of a bottom-up 24-bit device-independent
// bitmap: bytes blue, green, red per pixel, pixels left to right, lines from
// the bottom up, each line Stride bytes long (3 x Width rounded up to 4).
struct CaptureArray {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;
  std::vector<uint8_t> Bytes;

  // Sizes the array for width x height pixels: all bytes zero after a change
  // of size; at the same size the bytes are kept (every capture writes all
  // its pixels), so a capture made again and again allocates nothing.
  void Resize(int32_t width, int32_t height);
  // Channel 0 blue, 1 green, 2 red; column from the left, row from the bottom.
  uint8_t At(int channel, int32_t column, int32_t row) const {
    return Bytes[static_cast<std::size_t>(row) * Stride + static_cast<std::size_t>(column) * 3 + channel];
  }
};

// A rectangle of a surface: its top-left corner and its size.
struct SurfaceRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const SurfaceRect&) const = default;
};

class PixelSource {
 public:
  virtual ~PixelSource() = default;
  // The colour at (x, y) of the surface, or kUnreadable.
  virtual Colour Pixel(int32_t x, int32_t y) const = 0;
  // Captures width x height pixels whose top-left corner is (x, y) into out
  // (resized here). False when the surface could not be read; out is then
  // not to be used.
  virtual bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const = 0;
  // Whether every point of the rectangle reads as the surface's own pixel, so
  // that a capture of it answers as its points read one by one would. A
  // window's device context says no where another window covers it: its
  // points read as unreadable there, while a block copy shows what covers
  // them. An image in memory always says yes.
  virtual bool WhollyReadable(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) const {
    return true;
  }
  // The wholly readable parts of the rectangle (see WhollyReadable), as
  // rectangles within it that do not overlap: a rectangle inside it is
  // wholly readable exactly when their union holds it. One question where
  // asking WhollyReadable of many rectangles would ask the window system
  // once each. False when the surface cannot tell its parts (this default
  // knows only whether the whole rectangle is readable).
  virtual bool ReadableParts(int32_t x, int32_t y, int32_t width, int32_t height,
                             std::vector<SurfaceRect>& out) const;
};

// An image held in memory, for tests and tools. Points outside it are
// unreadable; captured pixels outside it are black, as a window's block copy
// leaves them.
class MemoryImage : public PixelSource {
 public:
  MemoryImage() = default;
  MemoryImage(int32_t width, int32_t height, Colour fill = 0);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void Set(int32_t x, int32_t y, Colour c);
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, Colour c);
  Colour Pixel(int32_t x, int32_t y) const override;
  bool Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const override;
  // Draws ASCII art with its top-left at (x, y): each character of a line that
  // appears in `palette` (pairs of character and colour) sets that colour;
  // any other character leaves the pixel as it is.
  struct Ink {
    char Char;
    Colour Value;
  };
  void Draw(int32_t x, int32_t y, const std::vector<const char*>& art, const std::vector<Ink>& palette);

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace ts
