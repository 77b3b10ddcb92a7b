#include "reading/core/table_pixels.h"

#include <gtest/gtest.h>

#include "reading/reading_context.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// A surface whose pixel (x, y) encodes its own coordinates, so a read tells
// which surface point it reached.
class CoordinateSurface : public PixelSource {
 public:
  Colour Pixel(int32_t x, int32_t y) const override {
    if (x < 0 || y < 0 || x >= 100 || y >= 100) return kUnreadable;
    return MakeRGB(x, y, 0);
  }
  bool Capture(int32_t, int32_t, int32_t, int32_t, CaptureArray&) const override { return false; }
};

struct Fixture : ::testing::Test {
  CoordinateSurface surface;
  ReadingContext ctx;
  TablePixels& reader = ctx.Reader;
  Tick now = 1000;
  void SetUp() override {
    reader.TableDC = &surface;
    reader.Clock = [this] { return now; };
  }
};

using ReadTablePixelTest = Fixture;

TEST_F(ReadTablePixelTest, FrameOffsetsByFamily) {
  struct Case {
    int16_t room, layout;
    bool sim;
    int x, y;
  };
  const Case cases[] = {
      {7, 1, false, 5, 9},    // Ongame
      {7, 1, true, 7, 11},    // Ongame in simulator mode
      {69, 1, false, 10, 40}, // GameClient: unchanged
      {5, 2, false, 10, 40},  // MpPoker small layout
      {5, 1, false, 7, 11},   // MpPoker normal layout
      {75, 1, true, 7, 39},   // Carbon simulator
      {96, 1, true, 7, 39},
      {75, 1, false, 7, 11},
      {0, 1, false, 7, 11},   // no room
      {4, 1, true, 7, 11},
  };
  for (const auto& c : cases) {
    ctx.Room.RoomId = c.room;
    ctx.Room.LayoutMode = c.layout;
    reader.SimulatorMode = c.sim;
    EXPECT_EQ(reader.ReadTablePixel(10, 40), MakeRGB(c.x, c.y, 0)) << c.room << " sim " << c.sim;
  }
}

TEST_F(ReadTablePixelTest, FailureFlagHoldsForHalfASecond) {
  EXPECT_NE(reader.ReadTablePixel(10, 40), kUnreadable);
  EXPECT_FALSE(reader.PixelReadFailed);
  EXPECT_EQ(reader.ReadTablePixel(500, 500), kUnreadable);
  EXPECT_TRUE(reader.PixelReadFailed);
  EXPECT_EQ(reader.PixelFailTick, 1000u);
  now = 1200;
  reader.ReadTablePixel(10, 40);
  EXPECT_TRUE(reader.PixelReadFailed);
  now = 1500;  // exactly 500 ms: not yet
  reader.ReadTablePixel(10, 40);
  EXPECT_TRUE(reader.PixelReadFailed);
  now = 1600;
  reader.ReadTablePixel(10, 40);
  EXPECT_FALSE(reader.PixelReadFailed);
}

TEST_F(ReadTablePixelTest, FailureAcrossTickWrap) {
  now = 0xFFFFFF00u;
  reader.ReadTablePixel(500, 500);
  EXPECT_TRUE(reader.PixelReadFailed);
  now = 0x00000010u;  // 272 ms later, after the wrap
  reader.ReadTablePixel(10, 40);
  EXPECT_TRUE(reader.PixelReadFailed);
  now = 0x00000200u;  // 768 ms later
  reader.ReadTablePixel(10, 40);
  EXPECT_FALSE(reader.PixelReadFailed);
}

TEST_F(ReadTablePixelTest, FailureStampedLongAgoIsStale) {
  now = 5000;
  reader.ReadTablePixel(500, 500);
  EXPECT_TRUE(reader.PixelReadFailed);
  now = 5000 + 25u * 24 * 3600 * 1000;  // 25 days on: old, not from the future
  reader.ReadTablePixel(10, 40);
  EXPECT_FALSE(reader.PixelReadFailed);
}

TEST_F(ReadTablePixelTest, NoSurfaceIsUnreadable) {
  reader.TableDC = nullptr;
  EXPECT_EQ(reader.ReadTablePixel(10, 40), kUnreadable);
  EXPECT_TRUE(reader.PixelReadFailed);
}

}  // namespace
}  // namespace ts
