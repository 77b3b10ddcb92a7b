/*
 * Tests AddChangedPixels, which compares two frames of one window and adds to a PaintProbeSet up
 * to a given number of probes, each naming the window, a pixel position and its new colour, for
 * pixels that differ and that a visibility callback lets through. Filled and Paint build the
 * frames by hand, so each case knows exactly which pixels changed. The return value is the number
 * of probes added, and the set's Count is capped at kMaxPaintProbes across calls.
 */
#include "platform/paint_probes.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Pixels is row-major, width times height colours; the size_t cast keeps the product from
// overflowing int32_t.
PixelFrame Filled(int32_t w, int32_t h, uint32_t color) {
  PixelFrame f;
  f.Width = w, f.Height = h;
  f.Pixels.assign(static_cast<size_t>(w) * h, color);
  return f;
}

// Writes a w by h block at (x0,y0) without bounds checks, so callers keep the block inside the
// frame.
void Paint(PixelFrame& f, int32_t x0, int32_t y0, int32_t w, int32_t h, uint32_t color) {
  for (int32_t y = y0; y < y0 + h; ++y)
    for (int32_t x = x0; x < x0 + w; ++x) f.Pixels[static_cast<size_t>(y) * f.Width + x] = color;
}

const auto kAllVisible = [](int32_t, int32_t) { return true; };

TEST(PaintProbes, NamesChangedPixelsSpreadOverEveryChangedArea) {
  const PixelFrame before = Filled(100, 50, 0x305020);
  PixelFrame after = before;
  Paint(after, 2, 3, 4, 4, 0xFFFFFF);    // a rank's glyph at the top left
  Paint(after, 90, 45, 5, 3, 0x0000DC);  // a suit at the bottom right
  PaintProbeSet set;
  // 16 plus 15 pixels changed, but the limit is 8; the loop below requires probes in both blocks,
  // which the first 8 changed pixels in row order (all in the top block) would not give.
  EXPECT_EQ(AddChangedPixels(before, after, 7, kAllVisible, 8, set), 8);
  ASSERT_EQ(set.Count, 8u);
  bool top = false, bottom = false;
  for (uint32_t i = 0; i < set.Count; ++i) {
    const PaintProbe& p = set.Probes[i];
    EXPECT_EQ(p.Window, 7u);
    EXPECT_EQ(p.Color, after.Pixels[static_cast<size_t>(p.Y) * 100 + p.X]);
    EXPECT_NE(p.Color, before.Pixels[static_cast<size_t>(p.Y) * 100 + p.X]);
    // The top block covers rows 3 to 6 and the bottom one rows 45 to 47.
    top |= p.Y < 10, bottom |= p.Y >= 45;
  }
  EXPECT_TRUE(top && bottom) << "both painted areas are probed";
}

TEST(PaintProbes, NothingChangedNamesNothing) {
  const PixelFrame f = Filled(20, 20, 0x123456);
  PaintProbeSet set;
  EXPECT_EQ(AddChangedPixels(f, f, 1, kAllVisible, 8, set), 0);
  EXPECT_EQ(set.Count, 0u);
}

TEST(PaintProbes, ANewWindowChangedEverywhere) {
  const PixelFrame after = Filled(10, 10, 0x00FF00);
  PaintProbeSet set;
  // With an empty before frame every pixel counts as changed, so the full limit of 5 is reached.
  EXPECT_EQ(AddChangedPixels(PixelFrame{}, after, 1, kAllVisible, 5, set), 5);
}

TEST(PaintProbes, CoveredPixelsAreLeftOut) {
  const PixelFrame before = Filled(40, 10, 0);
  PixelFrame after = before;
  Paint(after, 0, 0, 40, 10, 0xFFFFFF);
  PaintProbeSet set;
  // The left half lies under another window.
  AddChangedPixels(before, after, 1, [](int32_t x, int32_t) { return x >= 20; }, 6, set);
  ASSERT_GT(set.Count, 0u);
  for (uint32_t i = 0; i < set.Count; ++i) EXPECT_GE(set.Probes[i].X, 20);
  PaintProbeSet none;
  EXPECT_EQ(AddChangedPixels(before, after, 1, [](int32_t, int32_t) { return false; }, 6, none), 0);
}

TEST(PaintProbes, TheSetNeverOverflows) {
  const PixelFrame after = Filled(30, 30, 0xABCDEF);
  PaintProbeSet set;
  // At 20 probes per window over 900 changed pixels each, this many windows ask for more than
  // kMaxPaintProbes in total, and Count must stop exactly there.
  const int windows = kMaxPaintProbes / 20 + 2;  // more than the set holds
  for (int window = 0; window < windows; ++window) AddChangedPixels(PixelFrame{}, after, window, kAllVisible, 20, set);
  EXPECT_EQ(set.Count, static_cast<uint32_t>(kMaxPaintProbes));
}

}  // namespace
}  // namespace ts
