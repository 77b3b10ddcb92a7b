/*
 * Checks CapturedArea against the source it wraps: after one capture it must answer points,
 * rectangle captures and readability exactly as the source would. It may ask the source only about
 * points or rectangles beyond the captured area or, when windows cover the table, about covered
 * points. Counting and PartlyCovered count each round trip, so the tests can assert how many calls
 * reached the source.
 */
#include "reading/core/captured_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "reading/core/tests/partly_covered.h"

namespace ts {
namespace {

// Counts the window's round trips.
class Counting : public PixelSource {
 public:
  explicit Counting(const PixelSource& s) : s_(s) {}
  // Mutable because the PixelSource methods are const; tests reset them to measure a single step.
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

// Every point gets a distinct colour, since x*4 and y*5 stay below 256 on a 64 by 48 image, so a
// read from the wrong position shows as a mismatch.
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
  // Open takes inclusive corners, here 10..40 by 5..30, which is why the first rectangle below is
  // 31 by 26.
  ASSERT_TRUE(area.Open(10, 5, 40, 30));
  EXPECT_EQ(window.Captures, 1);
  // The scan runs two points past every edge of the image, so points outside the area and outside
  // the window must also match the image's own answers.
  for (int32_t y = -2; y < 50; ++y)
    for (int32_t x = -2; x < 66; ++x) ASSERT_EQ(area.Pixel(x, y), img.Pixel(x, y)) << x << "," << y;
  // The rectangles mix the exact area, parts inside it, and rectangles that cross its edge or the
  // image's edge.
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
  // Reset after Open so that only the calls below are counted.
  window.Captures = 0;
  area.Pixel(0, 0);
  area.Pixel(63, 20);
  CaptureArray out;
  area.Capture(0, 0, 64, 21, out);
  EXPECT_EQ(window.Pixels, 0);
  EXPECT_EQ(window.Captures, 0);
  // Row 21 lies just below the clipped area (rows 0..20), so this point and the capture of rows
  // 15..21 each go to the window once.
  area.Pixel(0, 21);
  area.Capture(0, 15, 4, 7, out);
  EXPECT_EQ(window.Pixels, 1);
  EXPECT_EQ(window.Captures, 1);
  area.Close();
  area.Pixel(0, 0);
  // After Close, every point goes to the window again.
  EXPECT_EQ(window.Pixels, 2);
  EXPECT_FALSE(area.Open(70, 0, 80, 10));  // wholly outside
  EXPECT_FALSE(area.IsOpen());
}

// One capture of a partly covered table answers every point, rectangle and
// readability question as the window itself, and asks the window only where
// it must: the covered points and those beyond the capture.
TEST(CapturedArea, OneCaptureOfAPartlyCoveredTableAnswersAsTheWindow) {
  struct Case {
    const char* what;
    std::vector<SurfaceRect> covers;
    bool opens;
  };
  const Case cases[] = {
      {"nothing covered", {}, true},
      {"a window in the middle", {{20, 15, 12, 10}}, true},
      {"two windows, one over the edge", {{20, 15, 12, 10}, {-5, 40, 30, 20}}, true},
      {"a window over the corner of the capture", {{35, 25, 20, 20}}, true},
      {"all of it covered", {{0, 0, 64, 48}}, false},
  };
  const MemoryImage img = Pattern();
  for (const Case& c : cases) {
    const PartlyCovered window(img, c.covers);
    CapturedArea area(window, 64, 48);
    EXPECT_EQ(area.OpenReadable(5, 5, 50, 40), c.opens) << c.what;
    EXPECT_EQ(window.Captures, c.opens ? 1 : 0) << c.what;
    // OpenReadable asks the source exactly one readability question, whether or not it opens.
    EXPECT_EQ(window.Questions, 1) << c.what;
    for (int32_t y = -2; y < 50; ++y)
      for (int32_t x = -2; x < 66; ++x) {
        // The test's own window.Pixel call adds one; a served point adds nothing more, while any
        // other point adds a second call.
        const int before = window.Pixels;
        const Colour one = window.Pixel(x, y);
        ASSERT_EQ(area.Pixel(x, y), one) << c.what << " at " << x << "," << y;
        // Covered points inside the area are not served, because the capture holds the cover's
        // grey there while a point read must report unreadable.
        const bool served = c.opens && x >= 5 && x <= 50 && y >= 5 && y <= 40 && !IsUnreadable(one);
        ASSERT_EQ(window.Pixels - before, served ? 1 : 2) << c.what << " at " << x << "," << y;
      }
    const SurfaceRect rects[] = {{10, 5, 31, 9}, {18, 14, 5, 3}, {30, 20, 20, 20}, {0, 0, 10, 10}, {45, 35, 10, 10}};
    for (const SurfaceRect& r : rects) {
      EXPECT_EQ(area.WhollyReadable(r.X, r.Y, r.Width, r.Height), window.WhollyReadable(r.X, r.Y, r.Width, r.Height))
          << c.what << " rectangle at " << r.X << "," << r.Y;
      CaptureArray a, b;
      ASSERT_EQ(area.Capture(r.X, r.Y, r.Width, r.Height, a), window.Capture(r.X, r.Y, r.Width, r.Height, b));
      EXPECT_EQ(a.Bytes, b.Bytes) << c.what << " rectangle at " << r.X << "," << r.Y;
    }
  }
}

// A window that cannot tell its readable parts is not captured at all.
TEST(CapturedArea, NothingIsServedWhenTheWindowCannotTellItsParts) {
  struct Unsure : PixelSource {
    explicit Unsure(const MemoryImage& img) : img(img) {}
    const MemoryImage& img;
    Colour Pixel(int32_t x, int32_t y) const override { return img.Pixel(x, y); }
    bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
      return img.Capture(x, y, w, h, out);
    }
    // ReadableParts is not overridden here; with this source the test expects OpenReadable to fail
    // and leave the area closed.
    bool WhollyReadable(int32_t, int32_t, int32_t, int32_t) const override { return false; }
  };
  const MemoryImage img = Pattern();
  Unsure unsure(img);
  CapturedArea area(unsure, 64, 48);
  EXPECT_FALSE(area.OpenReadable(0, 0, 63, 47));
  EXPECT_FALSE(area.IsOpen());
  // An image in memory is readable all over.
  std::vector<SurfaceRect> parts;
  ASSERT_TRUE(img.ReadableParts(3, 4, 10, 20, parts));
  EXPECT_EQ(parts, (std::vector<SurfaceRect>{{3, 4, 10, 20}}));
}

}  // namespace
}  // namespace ts
