#include "overlay/showdown.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/paced_yield.h"
#include "engine/system_seams.h"
#include "platform/random.h"
#include "reading/client_rules.h"

namespace ts {
namespace {

using Action = ShowdownLabel::Action;

class CountingYielder : public Yielder {
 public:
  void DoEvents() override { ++count; }
  int count = 0;
};

// Moves msPerRead at every read, as if the work between two reads took that.
class SteppingClock : public Clock {
 public:
  Tick GetTickCount() override { return now += msPerRead; }
  Tick now = 0;
  Tick msPerRead = kYieldSliceMs;
};

// A table of ten seats whose card 1 of seat s lies at (100 s, 200 + s), card 2
// 12 lower, the board at y 150; the table's client origin at (3, 30) in the
// overlay and the data bar's top at 400.
struct ShowdownFixture : ::testing::Test {
  TableModel model;
  TableLayout layout;
  ShowdownHands hands{};
  ShowdownPlacement place;
  Random generator{7};
  SeededRandomSource random{generator};
  CountingYielder yield;
  // Each round works a whole slice: one yield per round unless a test says.
  SteppingClock clock;
  bool simDone = false;
  ShowdownRun run{model, random, yield, clock, 2500, simDone, {}};

  ShowdownFixture() {
    for (int s = 1; s <= 10; ++s) {
      layout.CardPos[s][1] = {100 * s, 200 + s};
      layout.CardPos[s][2] = {100 * s + 15, 212 + s};
    }
    for (int c = 1; c <= 5; ++c) layout.CardPos[0][c] = {200 + 40 * c, 150};
    place.RoomId = 7;
    place.SeatCount = 10;
    place.MySeat = 1;
    place.Layout = &layout;
    place.TableOriginX = 3;
    place.TableOriginY = 30;
    place.DataBarTop = 400;
  }

  // Seat s shows two cards; they and the board become known, as the reading
  // loop marks them.
  void Show(int seat, const char* c1, const char* c2) {
    hands[seat][1] = ParseCardText(c1);
    hands[seat][2] = ParseCardText(c2);
    model.KnownCards[hands[seat][1]] = model.KnownCards[hands[seat][2]] = true;
  }
  void Board(std::initializer_list<const char*> cards) {
    int i = 0;
    for (const char* c : cards) {
      model.BoardCards[++i] = ParseCardText(c);
      model.KnownCards[model.BoardCards[i]] = true;
    }
  }
  std::optional<ShowdownDisplay> Display() { return ShowShowdown(hands, place, run); }
};

void ExpectLabel(const ShowdownDisplay& d, int seat, const char* caption, uint32_t color) {
  const ShowdownLabel& l = d.Labels[seat];
  EXPECT_EQ(l.Do, Action::Place) << "seat " << seat;
  EXPECT_EQ(l.Caption, caption) << "seat " << seat;
  EXPECT_EQ(l.BackColor, color) << "seat " << seat;
}

TEST_F(ShowdownFixture, RiverTiedBestHandsAreWinnersAndTheBeatenHandIsX) {
  Board({"2C", "3D", "8H", "9S", "KC"});
  Show(2, "AH", "7D");  // ace high, K 9 8 7
  Show(5, "AD", "7C");  // the same hand
  Show(7, "QH", "4D");  // king high
  const auto d = Display();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->FoldedCaption, "");
  ExpectLabel(*d, 2, "Winner", kShowdownGreen);
  ExpectLabel(*d, 5, "Winner", kShowdownGreen);
  ExpectLabel(*d, 7, "X", kShowdownRed);
  for (int s : {1, 3, 4, 6, 8, 9, 10}) EXPECT_EQ(d->Labels[s].Do, Action::Park) << s;
  EXPECT_TRUE(d->AnyPlaced());
  EXPECT_EQ(model.BoardCardCount, 5);
  EXPECT_EQ(yield.count, 0);
}

TEST_F(ShowdownFixture, LabelsStandBelowEachSeatsFirstCard) {
  Board({"2C", "3D", "8H", "9S", "KC"});
  Show(2, "AH", "7D");
  Show(9, "QH", "4D");
  const auto d = Display();
  ASSERT_TRUE(d);
  // Offset: data bar top 400 - origin 30 - board y 150, plus card 2's drop 12.
  EXPECT_EQ(d->Labels[2].Left, 200 + 3 + 7);
  EXPECT_EQ(d->Labels[2].Top, 202 + 30 + 220 + 12);
  EXPECT_EQ(d->Labels[9].Left, 900 + 3 + 7);
  EXPECT_EQ(d->Labels[9].Top, 209 + 30 + 220 + 12);
}

TEST_F(ShowdownFixture, TheRoom8PlayersOwnLabelTakesItsFixedSpot) {
  place.RoomId = 8;
  place.MySeat = 4;
  Board({"2C", "3D", "8H", "9S", "KC"});
  Show(4, "AH", "7D");
  Show(6, "QH", "4D");
  const auto d = Display();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Labels[4].Left, 3 + 373);
  EXPECT_EQ(d->Labels[4].Top, 30 + 321);
  // Other seats: the room's offset 5 plus card 2's drop.
  EXPECT_EQ(d->Labels[6].Left, 600 + 3 + 7);
  EXPECT_EQ(d->Labels[6].Top, 206 + 30 + 5 + 12);
}

TEST_F(ShowdownFixture, SeatsBeyondTheTableAreLeftAlone) {
  place.SeatCount = 6;
  Board({"2C", "3D", "8H", "9S", "KC"});
  Show(2, "AH", "7D");
  Show(5, "QH", "4D");
  const auto d = Display();
  ASSERT_TRUE(d);
  for (int s = 7; s <= 10; ++s) EXPECT_EQ(d->Labels[s].Do, Action::Keep) << s;
}

TEST_F(ShowdownFixture, FlopCountsEveryTurnAndRiver) {
  Board({"AC", "AH", "KS"});
  Show(1, "AS", "AD");  // four aces: nothing two cards bring beats them
  Show(3, "2C", "7D");
  const auto d = Display();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->FoldedCaption, "Showdown!");
  ExpectLabel(*d, 1, "100%", kShowdownGreen);
  ExpectLabel(*d, 3, "0%", kShowdownRed);
  EXPECT_EQ(model.BoardCardCount, 3);
  EXPECT_EQ(yield.count, 0);
}

TEST_F(ShowdownFixture, TurnSplitOnEveryRiverShowsBothZeroOnGreen) {
  Board({"AS", "KD", "QH", "JC"});
  Show(2, "TS", "2C");  // both hold the ace-high straight whatever comes
  Show(6, "TD", "3C");
  const auto d = Display();
  ASSERT_TRUE(d);
  ExpectLabel(*d, 2, "0%", kShowdownGreen);
  ExpectLabel(*d, 6, "0%", kShowdownGreen);
}

TEST_F(ShowdownFixture, TurnPercentagesCountTheRiversExactly) {
  Board({"2S", "7D", "9C", "KH"});
  Show(1, "AS", "AD");  // aces; seat 2 needs one of the two queens left
  Show(2, "QS", "QD");
  const auto d = Display();
  ASSERT_TRUE(d);
  // 44 rivers: 2 queens win for seat 2, 42 for seat 1. 42/44 = 95.45..
  ExpectLabel(*d, 1, "95%", kShowdownGreen);
  ExpectLabel(*d, 2, "5%", kShowdownRed);
}

TEST(ShowdownShareColor, GreenAtTheTopYellowWithinNinetyPercentRedBelow) {
  const struct {
    float share, top;
    uint32_t color;
  } cases[] = {
      {0.5f, 0.5f, kShowdownGreen},   {0.46f, 0.5f, kShowdownYellow},  // 92 %
      {0.445f, 0.5f, kShowdownRed},                                   // 89 %
      {0.45f, 0.5f, kShowdownYellow}, {0.0f, 1.0f, kShowdownRed},      {0.0f, 0.0f, kShowdownGreen},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowdownShareColor(c.share, c.top), c.color) << c.share << " of " << c.top;
}

TEST(JudgeShowdownRound, OneBestWinsSeveralTieZeroIgnored) {
  std::array<int32_t, 11> wins{}, ties{};
  std::array<int32_t, 11> scores{};
  scores[2] = 0x100000, scores[4] = 0x200000, scores[7] = 0x150000;
  JudgeShowdownRound(scores, wins, ties);
  EXPECT_EQ(wins[4], 1);
  EXPECT_EQ(wins[2] + wins[7] + ties[2] + ties[4] + ties[7], 0);

  scores[7] = 0x200000;
  JudgeShowdownRound(scores, wins, ties);
  EXPECT_EQ(wins[4], 1);
  EXPECT_EQ(ties[4], 1);
  EXPECT_EQ(ties[7], 1);
  EXPECT_EQ(ties[2], 0);
}

TEST_F(ShowdownFixture, PreflopSimulatesOnceAtTheSpeedsRoundCount) {
  run.SimIterations = 5000;
  Show(1, "AS", "AD");
  Show(4, "7C", "2D");
  const auto d = Display();
  ASSERT_TRUE(d);
  EXPECT_EQ(yield.count, 2000);  // one yield per round
  EXPECT_TRUE(simDone);
  EXPECT_EQ(d->FoldedCaption, "Showdown!");
  const int aces = std::stoi(d->Labels[1].Caption), sevens = std::stoi(d->Labels[4].Caption);
  EXPECT_GT(aces, 80);  // about 88 %
  EXPECT_LT(sevens, 20);
  EXPECT_LE(aces + sevens, 100);
  EXPECT_EQ(d->Labels[1].BackColor, kShowdownGreen);
  EXPECT_EQ(d->Labels[4].BackColor, kShowdownRed);

  // The next ticks of the same showdown leave the labels as they stand.
  EXPECT_FALSE(Display());
  EXPECT_EQ(yield.count, 2000);

  // The flop starts counting again.
  Board({"KC", "QD", "3H"});
  ASSERT_TRUE(Display());
  EXPECT_FALSE(simDone);
}

TEST_F(ShowdownFixture, PreflopRoundCountsBySpeed) {
  for (auto [iterations, rounds] : {std::pair{2500, 1000}, std::pair{8000, 3200}}) {
    simDone = false;
    yield.count = 0;
    run.SimIterations = iterations;
    Show(1, "AS", "AD");
    Show(2, "KS", "KD");
    ASSERT_TRUE(Display());
    EXPECT_EQ(yield.count, rounds) << iterations;
  }
}

TEST_F(ShowdownFixture, PreflopSimulationStopsWhenTheTableGoesDuringAYield) {
  Show(1, "AS", "AD");
  Show(4, "7C", "2D");
  run.StillWanted = [&] { return yield.count < 25; };
  EXPECT_FALSE(Display());  // no label is placed over whatever comes next
  EXPECT_EQ(yield.count, 25);
  EXPECT_FALSE(simDone);  // a later showdown simulates afresh
}

TEST_F(ShowdownFixture, PreflopRoundsYieldOncePerSliceOfWork) {
  // 1000 rounds: a yield before the first, then one per slice.
  for (auto [msPerRead, yields] : {std::pair{0u, 1}, std::pair{1u, 500}, std::pair{2u, 1000}}) {
    simDone = false;
    yield.count = 0;
    clock.msPerRead = msPerRead;
    Show(1, "AS", "AD");
    Show(2, "KS", "KD");
    ASSERT_TRUE(Display());
    EXPECT_EQ(yield.count, yields) << msPerRead;
  }
  // The table going during a paced yield still stops the rounds.
  simDone = false;
  yield.count = 0;
  clock.msPerRead = 1;
  run.StillWanted = [&] { return yield.count < 7; };
  EXPECT_FALSE(Display());
  EXPECT_EQ(yield.count, 7);
  EXPECT_FALSE(simDone);
}

TEST_F(ShowdownFixture, PreflopDealsFromTheUnseenCardsOnly) {
  // Every card but these seven known: the simulation can only deal them.
  Show(1, "AS", "AD");
  Show(2, "KS", "KD");
  run.SimIterations = 25;  // 10 rounds
  const auto d = Display();
  ASSERT_TRUE(d);
  EXPECT_EQ(model.SimDeckRemaining, 52 - 4 - 5);
  for (int c = 1; c <= 52; ++c)
    if (model.KnownCards[c]) {
      EXPECT_TRUE(model.SimDeckDealt[c]) << c;
    }
}

// Room 69's seats are the client's buttons.
class SeatButtons : public CardReadEnv {
 public:
  bool IsFullSizeBodogTable() override { return fullSize; }
  TablePoint BodogSeatButtonOffset(int16_t seat, bool) override { return buttons[seat]; }
  int16_t ReadFullTiltViewStyle() override { return 0; }
  bool fullSize = true;
  std::array<TablePoint, 11> buttons{};
};

TEST(ShowdownAnchorPoints, SeatButtonRoomAnchorsBesideEachButton) {
  SeatButtons env;
  ShowdownPlacement p;
  p.RoomId = 69;
  p.SeatCount = 6;
  p.SeatButtons = &env;
  p.ClientDx = 10, p.ClientDy = 20;
  const int16_t bottom = BottomSeatIndexFor(6);
  const int16_t other = bottom == 1 ? 2 : 1;
  env.buttons[bottom] = {300, 480};
  env.buttons[other] = {350, 20};
  auto a = ShowdownAnchorPoints(p);
  EXPECT_EQ(a[bottom][1], (TablePoint{10 + 300 + 97 + 6, 20 + 480 + 22}));
  EXPECT_EQ(a[bottom][2], (TablePoint{10 + 300 + 97 + 39 + 6, 20 + 480 + 22}));
  EXPECT_EQ(a[other][1], (TablePoint{10 + 350 + 12 + 6, 20 + 20 + 29}));
  // A seat without a button keeps (0, 0).
  const int16_t third = static_cast<int16_t>(bottom == 3 ? 4 : 3);
  EXPECT_EQ(a[third][1], (TablePoint{0, 0}));
  env.fullSize = false;
  a = ShowdownAnchorPoints(p);
  EXPECT_EQ(a[bottom][1].X, 10 + 300 + 98 + 6);
  EXPECT_EQ(ShowdownLabelOffset(p, a), 2);
}

}  // namespace
}  // namespace ts
