/*
 * Pins down the colour metrics, the silver-grey bounds, how the unreadable marker is judged, DIB
 * row padding and the bottom-up BGR layout of a capture, each by expected values.
 */
#include "reading/core/colour.h"

#include <gtest/gtest.h>

#include "reading/core/pixel_source.h"

namespace ts {
namespace {

TEST(ColourMetrics, Table) {
  struct Case {
    int r, g, b;
    int min, max, red, green, blue, yellow, cyan, bright;
  };
  // Each row gives r, g and b, then the expected min, max, five excesses and brightness; for (10,
  // 200, 30), green exceeds the larger other channel by 170, and the brightness of 80 is the mean
  // 240/3.
  const Case cases[] = {
      {255, 0, 0, 0, 255, 255, 0, 0, 127, 0, 85},
      {255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 170},   // R not greater than G
      {0, 0, 255, 0, 255, 0, 0, 255, 0, 0, 85},
      {0, 255, 255, 0, 255, 0, 0, 0, 0, 255, 170},
      {128, 128, 128, 128, 128, 0, 0, 0, 0, 0, 128},
      {10, 200, 30, 10, 200, 0, 170, 0, 75, 20, 80},
      {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
      {2, 0, 0, 0, 2, 2, 0, 0, 1, 0, 1},
      {255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 255},
  };
  for (const auto& c : cases) {
    // The 0x7F high byte must change none of the metrics, which look only at the colour channels.
    const Colour v = MakeRGB(c.r, c.g, c.b) | 0x7F000000u;  // high byte ignored
    SCOPED_TRACE(::testing::Message() << c.r << "," << c.g << "," << c.b);
    EXPECT_EQ(MinRGB(v), c.min);
    EXPECT_EQ(MaxRGB(v), c.max);
    EXPECT_EQ(ChromaRGB(v), c.max - c.min);
    EXPECT_EQ(IsNeutralGrey(v), c.min == c.max);
    EXPECT_EQ(RedExcess(v), c.red);
    EXPECT_EQ(GreenExcess(v), c.green);
    EXPECT_EQ(BlueExcess(v), c.blue);
    EXPECT_EQ(YellowExcess(v), c.yellow);
    EXPECT_EQ(CyanExcess(v), c.cyan);
    // Brightness rounds the mean: (2, 0, 0) expects 1 while (1, 0, 0) expects 0.
    EXPECT_EQ(Brightness(v), c.bright);
  }
}

TEST(ColourMetrics, SilverGreyBounds) {
  // Each channel must lie in 161..169 inclusive; the channels may differ within that band, and a
  // single channel at 170 fails.
  EXPECT_TRUE(IsSilverGrey(MakeRGB(161, 161, 161)));
  EXPECT_TRUE(IsSilverGrey(MakeRGB(169, 169, 169)));
  EXPECT_TRUE(IsSilverGrey(MakeRGB(161, 169, 165)));
  EXPECT_FALSE(IsSilverGrey(MakeRGB(160, 160, 160)));
  EXPECT_FALSE(IsSilverGrey(MakeRGB(170, 170, 170)));
  EXPECT_FALSE(IsSilverGrey(MakeRGB(165, 165, 170)));
}

TEST(ColourMetrics, UnreadableJudgesAsWhite) {
  uint8_t r, g, b;
  SplitRGB(kUnreadable, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(Brightness(kUnreadable), 255);
  EXPECT_TRUE(IsNeutralGrey(kUnreadable));
  EXPECT_TRUE(IsUnreadable(kUnreadable));
  // kUnreadable reads as white to every metric, yet IsUnreadable tells it apart from plain white
  // 0xFFFFFF.
  EXPECT_FALSE(IsUnreadable(0xFFFFFF));
}

TEST(Capture, PadDIBWidth) {
  const std::pair<int, int> cases[] = {{1, 4}, {4, 4}, {5, 8}, {13, 16}, {0, 0}, {-5, -4}, {2, 4}, {3, 4}};
  // Widths round up to the next multiple of 4; 0 stays 0, and -5 becomes -4.
  for (auto [w, want] : cases) EXPECT_EQ(PadDIBWidth(w), want) << w;
}

TEST(Capture, MemoryImageLayoutIsBottomUpBgr) {
  MemoryImage img(10, 4, MakeRGB(1, 2, 3));
  img.Set(2, 1, MakeRGB(200, 100, 50));  // top-left of the capture
  img.Set(9, 2, MakeRGB(9, 9, 9));
  CaptureArray a;
  ASSERT_TRUE(img.Capture(2, 1, 8, 2, a));
  // 8 pixels of 3 bytes make a 24-byte stride, times 2 lines gives 48 bytes.
  EXPECT_EQ(a.Bytes.size(), 48u);
  EXPECT_EQ(a.At(2, 0, 1), 200);
  EXPECT_EQ(a.At(1, 0, 1), 100);
  EXPECT_EQ(a.At(0, 0, 1), 50);
  EXPECT_EQ(a.At(2, 7, 0), 9);   // (9, 2) is the bottom line
  EXPECT_EQ(a.At(2, 0, 0), 1);
  // Odd widths are padded per line to the real stride.
  ASSERT_TRUE(img.Capture(0, 0, 5, 3, a));
  // 5 pixels take 15 bytes, padded to 16; 3 lines give 48 bytes.
  EXPECT_EQ(a.Stride, 16);
  EXPECT_EQ(a.Bytes.size(), 48u);
}

}  // namespace
}  // namespace ts
