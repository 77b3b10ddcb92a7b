#include "reading/core/captured_area.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Counts the window's round trips.
class Counting : public PixelSource {
 public:
  explicit Counting(const PixelSource& s) : s_(s) {}
  mutable int Pixels = 0, Captures = 0;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++Pixels;
    return s_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++Captures;
    return s_.Capture(x, y, w, h, out);
  }

 private:
  const PixelSource& s_;
};

MemoryImage Pattern() {
  MemoryImage img(64, 48);
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 64; ++x) img.Set(x, y, MakeRGB(x * 4, y * 5, (x + y) & 0xFF));
  return img;
}

TEST(CapturedArea, AnswersEqualThoseOfTheWindow) {
  MemoryImage img = Pattern();
  Counting window(img);
  CapturedArea area(window, 64, 48);
  ASSERT_TRUE(area.Open(10, 5, 40, 30));
  EXPECT_EQ(window.Captures, 1);
  for (int32_t y = -2; y < 50; ++y)
    for (int32_t x = -2; x < 66; ++x) ASSERT_EQ(area.Pixel(x, y), img.Pixel(x, y)) << x << "," << y;
  const int32_t rects[][4] = {{10, 5, 31, 26}, {12, 7, 5, 3}, {35, 20, 6, 11}, {5, 5, 10, 10}, {60, 40, 10, 10}};
  for (const auto& r : rects) {
    CaptureArray a, b;
    ASSERT_TRUE(area.Capture(r[0], r[1], r[2], r[3], a));
    ASSERT_TRUE(img.Capture(r[0], r[1], r[2], r[3], b));
    EXPECT_EQ(a.Bytes, b.Bytes) << r[0] << "," << r[1];
  }
}

TEST(CapturedArea, ServesFromMemoryInsideOnly) {
  MemoryImage img = Pattern();
  Counting window(img);
  CapturedArea area(window, 64, 48);
  area.Open(-5, -5, 100, 20);  // clipped to the window
  window.Captures = 0;
  area.Pixel(0, 0);
  area.Pixel(63, 20);
  CaptureArray out;
  area.Capture(0, 0, 64, 21, out);
  EXPECT_EQ(window.Pixels, 0);
  EXPECT_EQ(window.Captures, 0);
  area.Pixel(0, 21);
  area.Capture(0, 15, 4, 7, out);
  EXPECT_EQ(window.Pixels, 1);
  EXPECT_EQ(window.Captures, 1);
  area.Close();
  area.Pixel(0, 0);
  EXPECT_EQ(window.Pixels, 2);
  EXPECT_FALSE(area.Open(70, 0, 80, 10));  // wholly outside
  EXPECT_FALSE(area.IsOpen());
}

}  // namespace
}  // namespace ts
