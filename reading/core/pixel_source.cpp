/*
 * Holds the shared parts of pixel reading: the line arithmetic of 24-bit bitmaps, CaptureArray
 * sizing, and the ReadableParts fallback that subclasses inherit. It also implements MemoryImage,
 * a surface whose Capture writes the same bottom-up blue-green-red layout that CaptureArray
 * describes.
 */
#include "reading/core/pixel_source.h"

#include <cstring>

namespace ts {

int32_t PadDIBWidth(int32_t w) {
  // 3 x w is a multiple of 4 exactly when w is; round up to the next multiple.
  while ((3 * static_cast<int64_t>(w)) % 4 != 0) ++w;
  // For example, 5 steps through 6 and 7 to 8, while a multiple of 4 comes back unchanged.
  return w;
}

void CaptureArray::Resize(int32_t width, int32_t height) {
  // An empty Bytes array always reassigns, so a zero-size array is re-zeroed on every call.
  if (width == Width && height == Height && !Bytes.empty()) return;
  Width = width;
  Height = height;
  // For example, width 5 needs 15 bytes per line, which rounds up to a stride of 16.
  Stride = static_cast<int32_t>(((static_cast<int64_t>(width) * 3 + 3) / 4) * 4);
  Bytes.assign(static_cast<size_t>(Stride) * static_cast<size_t>(height), 0);
}

bool PixelSource::ReadableParts(int32_t x, int32_t y, int32_t width, int32_t height,
                                std::vector<SurfaceRect>& out) const {
  out.clear();
  // An empty rectangle has nothing to read, so this counts as success with no parts.
  if (width < 1 || height < 1) return true;
  // This default answers all or nothing: a partly readable rectangle makes it return false instead
  // of listing parts.
  if (!WhollyReadable(x, y, width, height)) return false;
  out.push_back({x, y, width, height});
  return true;
}

MemoryImage::MemoryImage(int32_t width, int32_t height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void MemoryImage::Set(int32_t x, int32_t y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void MemoryImage::Fill(int32_t x, int32_t y, int32_t w, int32_t h, Colour c) {
  // Set drops out-of-range points, so Fill clips to the image, and a zero or negative size draws
  // nothing.
  for (int32_t j = y; j < y + h; ++j)
    for (int32_t i = x; i < x + w; ++i) Set(i, j, c);
}

Colour MemoryImage::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kUnreadable;
  // The top byte is masked off, so only out-of-bounds points read as kUnreadable.
  return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF;
}

bool MemoryImage::Capture(int32_t x, int32_t y, int32_t width, int32_t height, CaptureArray& out) const {
  if (width <= 0 || height <= 0) return false;
  out.Resize(width, height);
  for (int32_t row = 0; row < height; ++row) {
    const int32_t sy = y + height - 1 - row;  // bottom-up
    for (int32_t col = 0; col < width; ++col) {
      Colour c = Pixel(x + col, sy);
      // Points outside the image capture as black.
      if (IsUnreadable(c)) c = 0;
      uint8_t r, g, b;
      SplitRGB(c, r, g, b);
      uint8_t* p = &out.Bytes[static_cast<size_t>(row) * out.Stride + static_cast<size_t>(col) * 3];
      p[0] = b;
      p[1] = g;
      p[2] = r;
    }
  }
  return true;
}

void MemoryImage::Draw(int32_t x, int32_t y, const std::vector<const char*>& art,
                       const std::vector<Ink>& palette) {
  for (size_t j = 0; j < art.size(); ++j) {
    const size_t n = std::strlen(art[j]);
    // Each matching ink sets the pixel in turn, so when a character appears twice in the palette
    // the later ink wins.
    for (size_t i = 0; i < n; ++i)
      for (const auto& ink : palette)
        if (ink.Char == art[j][i]) Set(x + static_cast<int32_t>(i), y + static_cast<int32_t>(j), ink.Value);
  }
}

}  // namespace ts
