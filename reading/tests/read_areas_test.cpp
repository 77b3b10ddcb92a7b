#include "reading/read_areas.h"

#include <gtest/gtest.h>

#include <random>

#include "reading/captured_area.h"

namespace ts {
namespace {

bool Covers(const std::vector<AmountRegion>& areas, const AmountRegion& r) {
  for (const AmountRegion& a : areas)
    if (a.x1 <= r.x1 && r.x2 <= a.x2 && a.y1 <= r.y1 && r.y2 <= a.y2) return true;
  return false;
}

TEST(MergeReadAreas, NearPlacesShareARectangleFarOnesDoNot) {
  struct Case {
    const char* what;
    std::vector<AmountRegion> reads;
    size_t areas;
  };
  const Case cases[] = {
      {"nothing", {}, 0},
      {"one point", {{5, 5, 7, 7}}, 1},
      {"the same point twice", {{5, 5, 7, 7}, {5, 5, 7, 7}}, 1},
      {"a card's points", {{100, 100, 50, 50}, {110, 110, 62, 62}, {104, 104, 70, 70}}, 1},
      {"two seats across the table", {{100, 100, 50, 50}, {600, 600, 400, 400}}, 2},
      {"one row of a band, far apart", {{10, 10, 300, 300}, {700, 700, 300, 300}}, 1},
      {"overlapping captures", {{0, 99, 0, 9}, {50, 149, 5, 14}}, 1},
      {"an empty rectangle", {{5, 4, 5, 5}}, 0},
  };
  for (const auto& c : cases) {
    const auto areas = MergeReadAreas(c.reads);
    EXPECT_EQ(areas.size(), c.areas) << c.what;
    for (const AmountRegion& r : c.reads)
      if (r.x1 <= r.x2) EXPECT_TRUE(Covers(areas, r)) << c.what;
  }
}

TEST(MergeReadAreas, EveryPlaceReadIsCoveredAndLittleIsWasted) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> around(-12, 12);
  // Reads clustered around ten seats of an 800 x 600 table, as a tick's are.
  std::vector<AmountRegion> reads;
  for (int seat = 0; seat < 10; ++seat) {
    const int32_t cx = 60 + 75 * seat, cy = seat % 2 ? 120 : 460;
    for (int i = 0; i < 40; ++i) {
      const int32_t x = cx + around(random), y = cy + around(random);
      reads.push_back({x, x, y, y});
    }
  }
  const auto areas = MergeReadAreas(reads);
  for (const AmountRegion& r : reads) ASSERT_TRUE(Covers(areas, r));
  int64_t captured = 0;
  for (const AmountRegion& a : areas) captured += int64_t{a.x2 - a.x1 + 1} * (a.y2 - a.y1 + 1);
  EXPECT_LE(areas.size(), 4u);
  EXPECT_LT(captured, 800 * 600 / 4);  // never the whole window
}

// A window as the table's device context answers: points outside it and
// points another window covers read as unreadable, while a block copy of a
// covered part shows what covers it.
class CoveredWindow : public PixelSource {
 public:
  CoveredWindow(const MemoryImage& img, AmountRegion covered) : img_(img), covered_(covered) {}
  mutable int Pixels = 0, Captures = 0;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++Pixels;
    return IsCovered(x, y) ? kUnreadable : img_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++Captures;
    if (!img_.Capture(x, y, w, h, out)) return false;
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c)
        if (IsCovered(x + c, y + h - 1 - r))
          for (int k = 0; k < 3; ++k) out.Bytes[static_cast<size_t>(r) * out.Stride + c * 3 + k] = 0x55;
    return true;
  }
  bool WhollyReadable(int32_t x, int32_t y, int32_t w, int32_t h) const override {
    return x + w - 1 < covered_.x1 || x > covered_.x2 || y + h - 1 < covered_.y1 || y > covered_.y2;
  }

 private:
  bool IsCovered(int32_t x, int32_t y) const {
    return x >= covered_.x1 && x <= covered_.x2 && y >= covered_.y1 && y <= covered_.y2;
  }
  const MemoryImage& img_;
  AmountRegion covered_;
};

// A tick's reads: points around three places, one beside the edge of the
// window, one in the covered part, and a captured line.
struct TickAnswers {
  std::vector<Colour> pixels;
  std::vector<uint8_t> line;
  bool operator==(const TickAnswers&) const = default;
};
TickAnswers ReadTick(const PixelSource& s) {
  TickAnswers a;
  for (auto [cx, cy] : {std::pair{40, 40}, std::pair{150, 90}, std::pair{197, 117}, std::pair{100, 20}})
    for (int32_t dy = -3; dy <= 3; ++dy)
      for (int32_t dx = -3; dx <= 3; ++dx) a.pixels.push_back(s.Pixel(cx + dx, cy + dy));
  CaptureArray line;
  if (s.Capture(120, 60, 40, 1, line)) a.line = line.Bytes;
  return a;
}

TEST(ReadRecorder, TheNextTickReadsFromCapturesWithTheSameAnswers) {
  MemoryImage img(200, 120);
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 200; ++x) img.Set(x, y, MakeRGB(x, y * 2, (x * y) & 0xFF));
  CoveredWindow window(img, {90, 110, 10, 30});  // over the place at (100, 20)

  ReadRecorder first(window);
  const TickAnswers oneByOne = ReadTick(first);
  const int pixelsOneByOne = window.Pixels;
  const auto areas = first.Areas();
  EXPECT_FALSE(areas.empty());

  window.Pixels = window.Captures = 0;
  CaptureChain chain(window, img.Width(), img.Height(), areas);
  ReadRecorder second(chain.Top());
  EXPECT_EQ(ReadTick(second), oneByOne);
  // Only the covered place and the points beyond the window still go to it.
  EXPECT_EQ(window.Pixels, 49 + 13);
  EXPECT_LT(window.Pixels, pixelsOneByOne / 3);
  EXPECT_EQ(second.Areas().size(), areas.size());
  EXPECT_TRUE(IsUnreadable(oneByOne.pixels[3 * 49 + 24]));  // the covered centre
  EXPECT_TRUE(IsUnreadable(oneByOne.pixels[2 * 49 + 48]));  // beyond the corner
}

}  // namespace
}  // namespace ts
