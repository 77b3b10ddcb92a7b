#include "engine/engine_view.h"

#include <gtest/gtest.h>

#include "engine/tests/recording_view.h"

namespace ts {
namespace {

TEST(SuitColors, ByLetterAndDeck) {
  struct Case { const char* suit; uint32_t two, four; int off2, off4; };
  const Case cases[] = {
      {"S", 0x000000, 0x000000, 0, 0},   {"H", 0x0000FF, 0x0000FF, 33, 33},
      {"D", 0x0000FF, 0xFF0000, 11, 44}, {"C", 0x000000, 0x00B400, 22, 55},
      {"h", 0x000000, 0x000000, 0, 0},   {"", 0x000000, 0x000000, 0, 0},
      {"SD", 0x000000, 0x000000, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SuitColor(c.suit, false), c.two) << c.suit;
    EXPECT_EQ(SuitColor(c.suit, true), c.four) << c.suit;
    EXPECT_EQ(SuitSpriteOffset(c.suit, false), c.off2) << c.suit;
    EXPECT_EQ(SuitSpriteOffset(c.suit, true), c.off4) << c.suit;
  }
}

// The fake must behave like the windows it stands for: what is written can be
// read back, and clearing the draws window empties counts, cards and total.
TEST(RecordingView, KeepsWhatTheWindowsWouldShow) {
  testing::EngineFixture f;
  EngineView& v = f.View;
  v.SetChartCaption(ChartColumn::Them, 3, "12%");
  v.SetChartBackColor(ChartColumn::Them, 3, 0xE0E0E0);
  EXPECT_EQ(v.ChartCaption(ChartColumn::Them, 3), "12%");
  EXPECT_EQ(v.ChartCaption(ChartColumn::Me, 3), "");
  EXPECT_EQ(v.ChartBackColor(ChartColumn::Them, 3), 0xE0E0E0u);
  v.SetOutCount(2, "4");
  v.DrawOutCard(2, OutCardGlyph{});
  v.SetCaption(EngineLabel::OutTotal, "4");
  v.ClearOuts();
  EXPECT_EQ(f.View.OutCount[2], "");
  EXPECT_TRUE(f.View.OutCards[2].empty());
  EXPECT_EQ(f.View.Text(EngineLabel::OutTotal), "");
}

}  // namespace
}  // namespace ts
