#include <gtest/gtest.h>

#include <string>

#include "engine/tests/recording_view.h"

namespace ts {
namespace {

using testing::EngineFixture;

// Hole cards and board from card texts; they and nothing else are known.
void Hand(TableModel& m, const char* h1, const char* h2, std::initializer_list<const char*> board) {
  m.HoleCards = {0, ParseCardText(h1), ParseCardText(h2)};
  m.BoardCards = {0, 0, 0, 0, 0, 0};
  int i = 0;
  for (const char* b : board) m.BoardCards[++i] = ParseCardText(b);
  m.KnownCards.fill(false);
  for (int k = 1; k <= 2; ++k)
    if (m.HoleCards[k] > 0) m.KnownCards[m.HoleCards[k]] = true;
  for (int k = 1; k <= 5; ++k)
    if (m.BoardCards[k] > 0) m.KnownCards[m.BoardCards[k]] = true;
  RefreshGameState(m);
}

std::string Row(const testing::RecordingView& v, int row) {
  std::string s;
  for (const auto& g : v.OutCards[row]) s += g.RankChar;
  return s;
}

TEST(MadeHandKey, KeepsWhatTheHandIsMadeOf) {
  struct Case { int32_t score, key; };
  const Case cases[] = {
      {0x1C9876, 0x100000}, {0x2DC900, 0x2DC000}, {0x5E9876, 0x5E0000}, {0x0E9753, 0x000000},
      {0x3DC800, 0x300000}, {0x4E0000, 0x4E0000}, {0x6D2000, 0x6D2000}, {0x7D7000, 0x700000},
      {0x8D0000, 0x8D0000}, {0x7F6D2000, 0x6D2000},
  };
  for (const auto& c : cases) EXPECT_EQ(MadeHandKey(c.score), c.key) << std::hex << c.score;
}

TEST(Outs, AceKingBeforeTheFlop) {
  EngineFixture f;
  Hand(f.Model, "AS", "KD", {});
  CountOuts(f.Ctx);
  EXPECT_EQ(f.Model.OutsTotal, 6);
  EXPECT_EQ(f.View.OutCount[0], "6");
  // Two up to the ace, spades before diamonds, clubs and hearts.
  EXPECT_EQ(Row(f.View, 0), "KKKAAA");
  EXPECT_EQ(f.View.Text(EngineLabel::OutTotal), "6");
  for (int r = 1; r < kChartRows; ++r) EXPECT_TRUE(f.View.OutCards[r].empty());

  EngineFixture g;
  g.Opt.chkIgnorePairs = true;
  Hand(g.Model, "AS", "KD", {});
  CountOuts(g.Ctx);
  EXPECT_EQ(g.Model.OutsTotal, 0);
  EXPECT_EQ(g.View.Text(EngineLabel::OutTotal), "0");
}

TEST(Outs, PocketPairBeforeTheFlop) {
  EngineFixture f;
  Hand(f.Model, "8S", "8H", {});
  CountOuts(f.Ctx);
  EXPECT_EQ(f.Model.OutsTotal, 2);
  EXPECT_EQ(f.View.OutCount[2], "2");
  EXPECT_EQ(Row(f.View, 2), "88");
  EXPECT_EQ(f.View.Row(ChartColumn::Me, 0), "Current");
}

TEST(Outs, OnTheFlop) {
  // AS 7D on KC 7S 2H: the pair of sevens becomes trips with a seven (two
  // left) and two pair with an ace (three left). A king or a two pairs the
  // board, but the player's two pair with his seven beats the board's pair, so
  // they count too (three each).
  EngineFixture f;
  Hand(f.Model, "AS", "7D", {"KC", "7S", "2H"});
  CountOuts(f.Ctx);
  EXPECT_EQ(f.View.Row(ChartColumn::Me, 0), "Current");
  EXPECT_EQ(Row(f.View, 2), "77");
  EXPECT_EQ(Row(f.View, 1), "222KKKAAA");
  EXPECT_EQ(f.Model.OutsTotal, 11);
  // A higher kicker is never an out: no queen, jack or other card appears.
  for (int r : {0, 3, 4, 5, 6, 7}) EXPECT_TRUE(f.View.OutCards[r].empty()) << r;
}

TEST(Outs, BoardPairingCardIsNoOut) {
  // 9S 8S on KD KC 3H: the player has a pair of kings from the board. A third
  // king makes trips with the board alone (no hole card involved): no out.
  EngineFixture f;
  Hand(f.Model, "9S", "8S", {"KD", "KC", "3H"});
  CountOuts(f.Ctx);
  for (int r = 0; r < kChartRows; ++r)
    for (const auto& g : f.View.OutCards[r]) EXPECT_NE(g.RankChar, 'K') << r;
  // Nines and eights make two pair (kings and nines/eights); tens, sevens,
  // jacks and sixes make no straight yet: only the two-pair row.
  EXPECT_EQ(Row(f.View, 1), "888999");
  EXPECT_EQ(f.Model.OutsTotal, 6);
}

TEST(Outs, GlyphPlacesAndColours) {
  EngineFixture f;
  f.Opt.chk4Color = true;
  Hand(f.Model, "AS", "KD", {});
  CountOuts(f.Ctx);
  ASSERT_EQ(f.View.OutCards[0].size(), 6u);
  const auto& k1 = f.View.OutCards[0][0];  // KS
  EXPECT_EQ(k1.RankX, 0);
  EXPECT_EQ(k1.RankY, -1);
  EXPECT_EQ(k1.SuitX, -1);
  EXPECT_EQ(k1.SuitY, 10);
  EXPECT_EQ(k1.RankColor, kColorBlack);
  EXPECT_EQ(k1.SpriteOffset, 0);
  const auto& k2 = f.View.OutCards[0][1];  // KC (KD is held)
  EXPECT_EQ(k2.RankX, 9);
  EXPECT_EQ(k2.SuitX, 8);
  EXPECT_EQ(k2.RankColor, 0x00B400u);
  EXPECT_EQ(k2.SpriteOffset, 55);
  const auto& a3 = f.View.OutCards[0][5];  // AH
  EXPECT_EQ(a3.RankX, 45);
  EXPECT_EQ(a3.SuitX, 44);
  EXPECT_EQ(a3.RankColor, kColorRed);
  EXPECT_EQ(a3.SpriteOffset, 33);
}

TEST(Outs, NotCountedOnTheRiverOrWithoutCards) {
  EngineFixture f;
  Hand(f.Model, "AS", "KD", {"2C", "3C", "4C", "5C", "9H"});
  f.View.OutCount[1] = "3";
  CountOuts(f.Ctx);
  EXPECT_EQ(f.Model.OutsTotal, -1);
  EXPECT_EQ(f.View.OutCount[1], "");  // the window is emptied
  EXPECT_EQ(f.View.Text(EngineLabel::OutTotal), "");

  EngineFixture g;
  Hand(g.Model, "??", "??", {});
  CountOuts(g.Ctx);
  EXPECT_EQ(g.Model.OutsTotal, -1);
}

}  // namespace
}  // namespace ts
