/*
 * Checks ReadRecorder, a PixelSource that answers through another source while noting each place
 * it was read. The first test reads points and captures on an 800x600 image and compares Bounds,
 * the smallest rectangle holding them all, with the expected one. The second test reads one tick
 * point by point through a partly covered window, then opens a CapturedArea on the recorded bounds
 * and reads the same tick again through it. Both ticks must give the same answers, while the
 * window gets one capture and far fewer pixel reads.
 */
#include "reading/amounts/read_areas.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "reading/core/captured_area.h"
#include "reading/core/tests/partly_covered.h"

namespace ts {
namespace {

TEST(ReadRecorder, BoundsEncloseEveryPlaceRead) {
  struct Case {
    const char* what;
    std::vector<SurfaceRect> points, captures;  // points: X, Y only
    std::optional<AmountRegion> bounds;
  };
  // AmountRegion is written x1, x2, y1, y2. A capture at (50, 60) of 40 by 2 reaches column 89 and
  // row 61, so together with the point (10, 10) the bounds are {10, 89, 10, 61}. A zero-width
  // capture adds nothing, and points outside the image still count.
  const Case cases[] = {
      {"nothing", {}, {}, std::nullopt},
      {"one point", {{5, 7}}, {}, AmountRegion{5, 5, 7, 7}},
      {"points across the table", {{100, 50}, {600, 400}, {40, 500}}, {}, AmountRegion{40, 600, 50, 500}},
      {"a capture and a point", {{10, 10}}, {{50, 60, 40, 2}}, AmountRegion{10, 89, 10, 61}},
      {"an empty capture", {{10, 10}}, {{50, 60, 0, 2}}, AmountRegion{10, 10, 10, 10}},
      {"beyond the window", {{-3, 5}, {900, 700}}, {}, AmountRegion{-3, 900, 5, 700}},
  };
  const MemoryImage img(800, 600);
  for (const Case& c : cases) {
    ReadRecorder recorder(img);
    for (const SurfaceRect& p : c.points) recorder.Pixel(p.X, p.Y);
    CaptureArray out;
    for (const SurfaceRect& r : c.captures) recorder.Capture(r.X, r.Y, r.Width, r.Height, out);
    const std::optional<AmountRegion> b = recorder.Bounds();
    // With no reads at all there are no bounds.
    ASSERT_EQ(b.has_value(), c.bounds.has_value()) << c.what;
    if (!b) continue;
    EXPECT_EQ(std::make_pair(b->x1, b->x2), std::make_pair(c.bounds->x1, c.bounds->x2)) << c.what;
    EXPECT_EQ(std::make_pair(b->y1, b->y2), std::make_pair(c.bounds->y1, c.bounds->y2)) << c.what;
  }
}

// A tick's reads: points around three places, one beside the edge of the
// window, one in the covered part, and a captured line.
struct TickAnswers {
  std::vector<Colour> pixels;
  std::vector<uint8_t> line;
  bool operator==(const TickAnswers&) const = default;
};
TickAnswers ReadTick(const PixelSource& s) {
  TickAnswers a;
  // Four 7x7 blocks of 49 points each, read row by row. The block around (197, 117) reaches column
  // 200 and row 120, just past the 200x120 image. The block around (100, 20) lies wholly inside
  // the covered square.
  for (auto [cx, cy] : {std::pair{40, 40}, std::pair{150, 90}, std::pair{197, 117}, std::pair{100, 20}})
    for (int32_t dy = -3; dy <= 3; ++dy)
      for (int32_t dx = -3; dx <= 3; ++dx) a.pixels.push_back(s.Pixel(cx + dx, cy + dy));
  CaptureArray line;
  if (s.Capture(120, 60, 40, 1, line)) a.line = line.Bytes;
  return a;
}

TEST(ReadRecorder, TheNextTickReadsFromOneCaptureWithTheSameAnswers) {
  MemoryImage img(200, 120);
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 200; ++x) img.Set(x, y, MakeRGB(x, y * 2, (x * y) & 0xFF));
  // The covered square spans columns 90 to 110 and rows 10 to 30, so it encloses every point of
  // the block around (100, 20).
  PartlyCovered window(img, {{90, 10, 21, 21}});  // over the place at (100, 20)

  ReadRecorder first(window);
  const TickAnswers oneByOne = ReadTick(first);
  const int pixelsOneByOne = window.Pixels;
  const std::optional<AmountRegion> bounds = first.Bounds();
  ASSERT_TRUE(bounds);

  // The counters are reset so that only the second tick's traffic to the window is measured.
  window.Pixels = window.Captures = 0;
  CapturedArea capture(window, img.Width(), img.Height());
  ASSERT_TRUE(capture.OpenReadable(bounds->x1, bounds->y1, bounds->x2, bounds->y2));
  ReadRecorder second(capture);
  EXPECT_EQ(ReadTick(second), oneByOne);
  EXPECT_EQ(window.Captures, 1);
  // Only the covered place and the points beyond the window still go to it.
  EXPECT_EQ(window.Pixels, 49 + 13);
  EXPECT_LT(window.Pixels, pixelsOneByOne / 3);
  const std::optional<AmountRegion> again = second.Bounds();
  ASSERT_TRUE(again);
  EXPECT_EQ(std::make_pair(again->x1, again->y1), std::make_pair(bounds->x1, bounds->y1));
  EXPECT_EQ(std::make_pair(again->x2, again->y2), std::make_pair(bounds->x2, bounds->y2));
  // Index 3 * 49 + 24 is the middle of the fourth block (dx = dy = 0); index 2 * 49 + 48 is the
  // last point of the third block, (200, 120).
  EXPECT_TRUE(IsUnreadable(oneByOne.pixels[3 * 49 + 24]));  // the covered centre
  EXPECT_TRUE(IsUnreadable(oneByOne.pixels[2 * 49 + 48]));  // beyond the corner
}

}  // namespace
}  // namespace ts
