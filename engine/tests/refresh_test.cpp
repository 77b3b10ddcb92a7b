/*
 * Tests of the refresh pass. RefreshGameState derives the stage from the cards. RefreshStuff walks
 * the seats to set places, position, blinds and fold counts, clears the displays, then hands off
 * to the preflop or postflop step. ComputeAdvice is checked once the hand is over, and
 * RequestRefresh and CheckRefresh form the request/timer cycle over a FakeClock. Each test builds
 * an EngineFixture, deals with Deal, and swaps ctx.Steps for counters or hooks, so the heavy steps
 * never run but their calls can be seen. The cycle tests call InitRefreshState first, then move
 * the clock before each CheckRefresh.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tests/recording_view.h"

namespace ts {
namespace {

using testing::EngineFixture;

// A table of `seats` seats, seats listed in `inHand` holding cards, the
// button at `dealer`, the player at `mySeat` with hole cards AS KD and no board.
void Deal(TableModel& m, int seats, std::initializer_list<int> inHand, int dealer, int mySeat) {
  m.SeatCount = static_cast<int16_t>(seats);
  // States are zeroed first so that seats from an earlier deal drop out; only the listed seats end
  // up holding cards.
  m.SeatState.fill(0);
  for (int s : inHand) m.SeatState[s] = kSeatInHand;
  m.DealerSeat = static_cast<int16_t>(dealer);
  m.MySeat = static_cast<int16_t>(mySeat);
  m.HoleCards = {0, ParseCardText("AS"), ParseCardText("KD")};
  m.KnownCards.fill(false);
  // Both hole cards are marked known, which is why a deal with no board leaves 52 − 2 = 50 unknown
  // cards in the display test.
  m.KnownCards[m.HoleCards[1]] = m.KnownCards[m.HoleCards[2]] = true;
  // Any hand text other than kNotInHand makes the refresh treat the player as in the hand;
  // PositionLabels sets kNotInHand to see the label blanked.
  m.BarContent.HandText = "A-K Offsuit";
}

// Counters take the place of the two heavy steps, so a test sees which branch ran and how often
// without running either.
struct Counting {
  int preflop = 0, postflop = 0;
  void Install(EngineContext& ctx) {
    // The lambdas capture this, so a Counting must outlive every refresh run on that context; here
    // it always sits in the same scope as its fixture.
    ctx.Steps.Preflop = [this](EngineContext&) { ++preflop; };
    ctx.Steps.Postflop = [this](EngineContext&) { ++postflop; };
  }
};

TEST(GameState, StageFromTheCardsAlone) {
  struct Case { int h1, h2; int board[5]; int stage, round; };
  // Each row gives the hole cards, the board, the expected HandStage and the expected betting
  // round. Stage falls to 0 when a hole card is 0 or −1, while the round still follows the board.
  // Code 53 counts as present for the round (3) but not for the stage (1). A river card with no
  // turn card still reads as the flop.
  const Case cases[] = {
      {1, 2, {0, 0, 0, 0, 0}, 1, 2},     {1, 2, {3, 4, 5, 0, 0}, 2, 3},
      {1, 2, {3, 4, 5, 6, 0}, 3, 4},     {1, 2, {3, 4, 5, 6, 7}, 4, 5},
      {0, 2, {3, 4, 5, 6, 7}, 0, 5},     {1, -1, {3, 4, 5, 0, 0}, 0, 3},
      {1, 2, {3, 0, 5, 0, 0}, 1, 2},     // second card missing, third present
      {1, 2, {3, 4, 53, 0, 0}, 1, 3},    // not a card, but not 0 either
      {1, 2, {3, 4, 5, 0, 7}, 2, 3},
  };
  for (const auto& c : cases) {
    TableModel m;
    m.HoleCards = {0, static_cast<CardCode>(c.h1), static_cast<CardCode>(c.h2)};
    // Board slots run 1..5; slot 0 is left alone.
    for (int i = 0; i < 5; ++i) m.BoardCards[i + 1] = static_cast<CardCode>(c.board[i]);
    RefreshGameState(m);
    EXPECT_EQ(m.HandStage, c.stage) << c.h1 << " " << c.board[1] << " " << c.board[2];
    EXPECT_EQ(GetBettingRound(m), c.round);
  }
}

TEST(Refresh, PositionOverNinePlayers) {
  // With the button at 9, seat p is place p of 9, and the expected value is (p − 1) × 100 / 8
  // rounded with halves to even: place 2 gives 12.5 → 12, place 4 gives 37.5 → 38, place 6 gives
  // 62.5 → 62.
  const int expected[] = {0, 12, 25, 38, 50, 62, 75, 88, 100};
  for (int me = 1; me <= 9; ++me) {
    EngineFixture f;
    Deal(f.Model, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, me);
    RefreshStuff(f.Ctx);
    EXPECT_EQ(f.Model.PositionPct, expected[me - 1]) << me;
    EXPECT_EQ(f.Model.MyActiveIndex, me);
    EXPECT_EQ(f.Model.SeatedCount, 9);
  }
}

TEST(Refresh, PositionLabels) {
  struct Case { int me; const char* label; };
  // Six in the hand, button 6: places 1..6 give 0, 20, 40, 60, 80, 100.
  const Case cases[] = {{1, "First"}, {2, "Early"}, {3, "Early"}, {4, "Middle"}, {5, "Middle"}, {6, "Last"}};
  for (const auto& c : cases) {
    EngineFixture f;
    Deal(f.Model, 6, {1, 2, 3, 4, 5, 6}, 6, c.me);
    RefreshStuff(f.Ctx);
    EXPECT_EQ(f.View.Text(EngineLabel::Position), c.label) << c.me;
  }
  EngineFixture f;
  Deal(f.Model, 6, {1, 2, 3, 4, 5, 6}, 6, 6);
  f.Model.BarContent.HandText = kNotInHand;
  // A stale "Last" is planted so the check shows the refresh clears the label when the player is
  // out of the hand.
  f.View.Caption[EngineLabel::Position] = "Last";
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.View.Text(EngineLabel::Position), "");
}

TEST(Refresh, FoldedSeatsCountForPlacesButNotForPosition) {
  EngineFixture f;
  Deal(f.Model, 6, {1, 3, 4}, 6, 4);
  // Seats 2 and 5 are folded and seat 6 is empty. Seated places are 1..5, so seat 4 is place 4 of
  // 5. Active places are seats 1, 3 and 4, so seat 4 is place 3 of 3, which gives 100 and "Last".
  f.Model.SeatState[2] = 2;
  f.Model.SeatState[5] = 2;
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.Model.SeatedCount, 5);
  EXPECT_EQ(f.Model.MySeatedIndex, 4);
  EXPECT_EQ(f.Model.MyActiveIndex, 3);
  EXPECT_EQ(f.Model.PositionPct, 100);
  EXPECT_EQ(f.View.Text(EngineLabel::Position), "Last");
  EXPECT_EQ(f.Model.FoldedCount, 2);
}

TEST(Refresh, Blinds) {
  struct Case { int seats; std::initializer_list<int> in; int dealer, me; bool dbb, sb, bb; };
  const Case cases[] = {
      {6, {2, 5}, 2, 2, false, true, false},   // heads up, on the button: small blind
      {6, {2, 5}, 2, 5, false, false, true},   // heads up, the other: big blind
      {6, {2, 5}, 2, 2, true, false, true},    // dealer is BB when heads up
      {6, {2, 5}, 2, 5, true, true, false},
      {9, {1, 2, 3, 4, 5, 6, 7}, 7, 3, false, false, false},  // third after the button
      {9, {1, 2, 3, 4, 5, 6, 7}, 7, 1, false, true, false},
      {9, {1, 2, 3, 4, 5, 6, 7}, 7, 2, false, false, true},
  };
  for (const auto& c : cases) {
    EngineFixture f;
    Deal(f.Model, c.seats, c.in, c.dealer, c.me);
    // In the heads-up rows, setting chkDBB swaps which of the two players posts which blind.
    f.Opt.chkDBB = c.dbb;
    RefreshStuff(f.Ctx);
    EXPECT_EQ(f.Model.IsSmallBlind, c.sb) << c.me << " dbb " << c.dbb;
    EXPECT_EQ(f.Model.IsBigBlind, c.bb) << c.me << " dbb " << c.dbb;
  }
}

TEST(Refresh, NoButtonStopsAfterTheWalk) {
  EngineFixture f;
  Counting steps;
  steps.Install(f.Ctx);
  Deal(f.Model, 6, {1, 2, 3}, 0, 2);
  // Stage 3, position 77 and "Middle" are planted so the checks show that a table with no button
  // (dealer 0) gets its seat count and nothing else.
  f.Model.HandStage = 3;
  f.Model.PositionPct = 77;
  f.View.Caption[EngineLabel::Position] = "Middle";
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.Model.SeatedCount, 3);
  EXPECT_EQ(f.Model.HandStage, 3);
  EXPECT_EQ(f.Model.PositionPct, 77);
  EXPECT_EQ(f.View.Text(EngineLabel::Position), "Middle");
  EXPECT_TRUE(f.View.DataBarDraws.empty());
  EXPECT_EQ(steps.preflop, 0);
  EXPECT_FALSE(f.Refresh.RefreshBusy);
}

// A walk that never meets the player's seat leaves no place behind and ends
// the refresh, rather than going on with the previous refresh's places.
TEST(Refresh, PlayerSeatOutsideTheTableEndsTheRefresh) {
  for (int mySeat : {0, 7, -1}) {
    EngineFixture f;
    Counting steps;
    steps.Install(f.Ctx);
    Deal(f.Model, 6, {1, 2, 3, 4}, 6, 2);
    // A first good refresh leaves places and one preflop run behind, which the second refresh with
    // the bad seat must not reuse or add to.
    RefreshStuff(f.Ctx);
    ASSERT_EQ(f.Model.MySeatedIndex, 2);
    ASSERT_EQ(steps.preflop, 1);
    f.Model.MySeat = static_cast<int16_t>(mySeat);
    f.Model.PositionPct = 55;
    RefreshStuff(f.Ctx);
    EXPECT_EQ(f.Model.MySeatedIndex, 0) << mySeat;
    EXPECT_EQ(f.Model.MyActiveIndex, 0) << mySeat;
    EXPECT_EQ(f.Model.PositionPct, 55) << mySeat;
    EXPECT_EQ(steps.preflop, 1) << mySeat;
    EXPECT_FALSE(f.Refresh.RefreshBusy);
  }
}

TEST(Refresh, EveryOpponentFolded) {
  EngineFixture f;
  Counting steps;
  steps.Install(f.Ctx);
  Deal(f.Model, 6, {3}, 6, 3);
  f.Model.SeatState[1] = 2;
  f.Model.SeatState[2] = 3;
  // Remembered cards and a chart cell are planted so the checks can see them wiped once seat 3 is
  // the only one left.
  f.Model.RememberedHoleCards = {0, 5, 6};
  f.View.Chart[0][2] = "40%";
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.Model.HandStage, 0);
  EXPECT_EQ(f.Model.RememberedHoleCards[1], 0);
  EXPECT_EQ(f.Model.RememberedHoleCards[2], 0);
  EXPECT_EQ(f.View.Row(ChartColumn::Me, 2), "");  // displays cleared
  EXPECT_EQ(f.View.DataBarDraws.size(), 1u);
  EXPECT_EQ(steps.preflop + steps.postflop, 0);
}

TEST(Refresh, FoldsByBettingRound) {
  EngineFixture f;
  Deal(f.Model, 9, {1, 2, 3, 4}, 9, 1);
  // Three board cards make HandStage 2 and betting round 3.
  f.Model.BoardCards = {0, 10, 11, 12, 0, 0};  // flop
  f.Model.SeatState[5] = 2;
  f.Model.SeatState[6] = 3;
  f.Model.SeatState[7] = 4;  // a turn fold while the cards say flop counts on the flop
  f.Model.SeatState[8] = 5;
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.Model.HandStage, 2);
  // State 2 lands in round 2, while states 3, 4 and 5 all land in round 3, the current one.
  // FoldedCount counts all four.
  EXPECT_EQ(f.Model.FoldedByStage[2], 1);
  EXPECT_EQ(f.Model.FoldedByStage[3], 3);
  EXPECT_EQ(f.Model.FoldedByStage[4], 0);
  EXPECT_EQ(f.Model.FoldedByStage[5], 0);
  EXPECT_EQ(f.Model.FoldedCount, 4);
}

TEST(Refresh, ClearsTheDisplaysAndCountsUnknownCards) {
  EngineFixture f;
  Counting steps;
  steps.Install(f.Ctx);
  Deal(f.Model, 6, {1, 2, 3}, 3, 1);
  // Stale advice is planted to show the refresh blanks it before the first data bar repaint, which
  // then carries an empty advice text.
  f.Model.BarContent.AdviceText = "Fold";
  for (int r = 0; r < kChartRows; ++r) {
    // Every row of the opponents' column is filled, shaded and bolded so the checks show each row
    // reset to white, plain and empty.
    f.View.Chart[1][r] = "x";
    f.View.ChartBack[1][r] = 0xE0E0E0;
    f.View.ChartBold[1][r] = true;
  }
  f.View.Caption[EngineLabel::MyRank] = "3";
  f.View.Caption[EngineLabel::HandRank] = "50";
  RefreshStuff(f.Ctx);
  EXPECT_EQ(f.Model.BarContent.AdviceText, "");
  ASSERT_FALSE(f.View.DataBarDraws.empty());
  EXPECT_EQ(f.View.DataBarDraws[0].AdviceText, "");
  for (int r = 0; r < kChartRows; ++r) {
    EXPECT_EQ(f.View.ChartBack[1][r], kColorWhite);
    EXPECT_FALSE(f.View.ChartBold[1][r]);
  }
  for (int r = 0; r < kChartRows; ++r) {
    EXPECT_EQ(f.View.Row(ChartColumn::Them, r), "");
    EXPECT_EQ(f.View.Row(ChartColumn::Me, r), "");
  }
  // The top-hands window is left showing its numbers after the clear.
  EXPECT_TRUE(f.View.TopHandNumbersDrawn);
  EXPECT_EQ(f.View.Text(EngineLabel::MyRank), "");
  EXPECT_EQ(f.View.Text(EngineLabel::HandRank), "");
  EXPECT_EQ(f.Model.UnknownCardCount, 50);
  EXPECT_EQ(steps.preflop, 1);
  EXPECT_EQ(steps.postflop, 0);
}

TEST(Refresh, PostflopBranchLabels) {
  struct Case { int board[5]; const char* caption; int picture; const char* against; };
  const Case cases[] = {
      {{10, 11, 12, 0, 0}, "Pot odds vs: drawing out", 1, "4:1"},
      {{10, 11, 12, 20, 0}, "Pot odds vs: drawing out", 1, "4:1"},
      {{10, 11, 12, 20, 30}, "Pot odds vs: winning", 2, "1:1"},
  };
  for (const auto& c : cases) {
    EngineFixture f;
    Deal(f.Model, 6, {1, 2, 3}, 3, 1);
    for (int i = 0; i < 5; ++i) f.Model.BoardCards[i + 1] = static_cast<CardCode>(c.board[i]);
    bool sawReset = false;
    // The hook runs inside the postflop step and records whether the resets came first: draw-out
    // odds zeroed (they were preset to 0.7), the draw-out caption restored, and the
    // win-odds-against caption present but blank.
    f.Ctx.Steps.Postflop = [&](EngineContext& ctx) {
      sawReset = ctx.Model.DrawOutOdds == 0 && f.View.Text(EngineLabel::DrawOutCaption) == "Drawing Out" &&
                 f.View.Caption.count(EngineLabel::WinOddsAgainst) && f.View.Text(EngineLabel::WinOddsAgainst).empty();
      // Both odds are set so the printed ratio shows which one a branch uses: 4:1 fits the 0.2
      // draw-out chance and 1:1 fits the 0.5 win chance.
      ctx.Model.WinOdds = 0.5f;
      ctx.Model.DrawOutOdds = 0.2f;
    };
    f.Model.DrawOutOdds = 0.7f;
    RefreshStuff(f.Ctx);
    EXPECT_TRUE(sawReset);
    EXPECT_EQ(f.View.Text(EngineLabel::PotOddsCaption), c.caption);
    EXPECT_EQ(f.View.MidBarPicture, c.picture);
    EXPECT_EQ(f.View.Text(EngineLabel::WinOddsAgainst), c.against);
  }
}

// A shutdown seen inside the post-flop run: the run writes nothing more, and
// neither does the refresh after it (the windows may be gone).
TEST(Refresh, NothingIsWrittenAfterAShutdownInThePostflopRun) {
  const int boards[][5] = {{10, 11, 12, 0, 0}, {10, 11, 12, 20, 0}, {10, 11, 12, 20, 30}};
  for (const auto& board : boards) {
    EngineFixture f;
    Deal(f.Model, 6, {1, 2, 3}, 3, 1);
    for (int i = 0; i < 5; ++i) f.Model.BoardCards[i + 1] = static_cast<CardCode>(board[i]);
    size_t writesBefore = 0;
    // The hook raises the shutdown flag and snapshots the log length, so any logged write after
    // the step shows up as growth.
    f.Ctx.Steps.Postflop = [&](EngineContext& ctx) {
      ctx.Refresh.ShuttingDown = true;  // seen after a yield: the run ends
      writesBefore = f.View.Log.size();
    };
    RefreshStuff(f.Ctx);
    // Chart and out-card setters do not log, so this check covers captions, colors, the data bar
    // and the top cards. The next two checks cover the picture and the pot-odds caption directly.
    EXPECT_EQ(f.View.Log.size(), writesBefore) << board[3] << " " << board[4];
    EXPECT_EQ(f.View.MidBarPicture, -1);
    EXPECT_FALSE(f.View.Caption.count(EngineLabel::PotOddsCaption));
    EXPECT_FALSE(f.Refresh.RefreshBusy);
  }
}

// After every opponent folded, the reading loop's pot-only advice finds the
// hand over: no advice, no verdict, whatever the last score was.
TEST(Refresh, NoAdviceForAHandThatIsOver) {
  EngineFixture f;
  Counting steps;
  steps.Install(f.Ctx);
  Deal(f.Model, 6, {3}, 6, 3);
  f.Model.BoardCards = {0, 10, 11, 12, 0, 0};
  f.Model.SeatState[1] = 2;
  f.Model.SeatState[2] = 3;
  RefreshStuff(f.Ctx);
  ASSERT_EQ(f.Model.HandStage, 0);
  // Strong scores, odds and a 100-to-20 pot, in kMoneyScale units, are planted so an empty result
  // can only come from the hand being over.
  f.Model.AdviceScore = 0.7;
  f.Model.WinOdds = f.Model.DrawOutOdds = 0.6f;
  f.Model.PotSize = 100 * kMoneyScale;
  f.Model.AmountToCall = 20 * kMoneyScale;
  // The repaint count is taken so the check shows ComputeAdvice draws nothing for a finished hand.
  const size_t draws = f.View.DataBarDraws.size();
  ComputeAdvice(f.Ctx);
  EXPECT_EQ(f.Model.HandStage, 0);
  EXPECT_EQ(f.Model.BarContent.AdviceText, "");
  EXPECT_EQ(f.Model.BarContent.AdviceGauge, kNoGauge);
  EXPECT_EQ(f.View.DataBarDraws.size(), draws);
  EXPECT_EQ(f.View.Text(EngineLabel::FavText), "");
  EXPECT_EQ(f.View.Text(EngineLabel::PotOdds), "");
  EXPECT_EQ(f.Model.PotOddsRatio, 0);
}

// ---- the refresh cycle -------------------------------------------------------

struct Cycle : EngineFixture {
  Counting steps;
  // Deals a three-player hand with seat 1 as the player and the button at 3. InitRefreshState
  // reads the clock here, which is why the wrap test calls it again after moving Now.
  Cycle() {
    Deal(Model, 6, {1, 2, 3}, 3, 1);
    steps.Install(Ctx);
    InitRefreshState(Ctx);
  }
  // Moves the fake clock, 100 ms by default, and then lets CheckRefresh decide whether a pending
  // request is due.
  void Tick(int ms = 100) {
    Time.Now += ms;
    CheckRefresh(Ctx);
  }
};

TEST(RefreshCycle, OneRequestOneRefresh) {
  Cycle c;
  c.Tick();
  EXPECT_EQ(c.steps.preflop, 0);  // nothing runs before the first request
  RequestRefresh(c.Ctx);
  c.Tick();
  EXPECT_EQ(c.steps.preflop, 1);
  // Ticks with no new request start nothing, so one request is served exactly once.
  for (int i = 0; i < 5; ++i) c.Tick();
  EXPECT_EQ(c.steps.preflop, 1);
}

TEST(RefreshCycle, RequestsDuringARefreshGiveExactlyOneMore) {
  Cycle c;
  int runs = 0;
  // The first refresh yields three times; in each yield the reading loop asks
  // for a refresh and the refresh timer ticks.
  c.Ctx.Steps.Preflop = [&](EngineContext& ctx) {
    if (++runs > 1) return;
    for (int i = 0; i < 3; ++i) ctx.Yield.DoEvents();
    RefreshStuff(ctx);  // a re-entrant call only notes the request
  };
  // Each of the three yields moves the clock 500 ms, asks again and runs the timer check while the
  // first refresh is still busy; none of this may start a nested run.
  c.Yield.OnYield = [&] {
    c.Time.Now += 500;
    RequestRefresh(c.Ctx);
    EXPECT_TRUE(c.Refresh.RefreshPending);
    CheckRefresh(c.Ctx);
  };
  RequestRefresh(c.Ctx);
  c.Tick();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(c.Yield.Calls, 3);
  EXPECT_FALSE(c.Refresh.RefreshBusy);
  // The three yield requests and the re-entrant call add up to a single further run, making two in
  // all.
  for (int i = 0; i < 10; ++i) c.Tick();
  EXPECT_EQ(runs, 2);
}

// The tick count wraps after 49.7 days and passes the sign boundary after
// 24.8; neither may stop the refreshes.
TEST(RefreshCycle, RequestsAreServedAcrossTheTickBoundaries) {
  // The starts lie 256 ms before the sign boundary, 256 ms before the wrap, and on the last tick.
  // Six 130 ms steps cover 780 ms, so each run crosses its boundary partway through.
  for (Tick start : {0x7FFFFF00u, 0xFFFFFF00u, 0xFFFFFFFFu}) {
    Cycle c;
    c.Time.Now = start;
    InitRefreshState(c.Ctx);
    int expected = 0;
    for (int i = 0; i < 6; ++i) {
      RequestRefresh(c.Ctx);
      c.Tick(130);
      ++expected;
      EXPECT_EQ(c.steps.preflop, expected) << std::hex << start << " step " << i;
    }
  }
  // A program idle for 30 days still serves the next request.
  Cycle c;
  // 720 hours is 2,592,000,000 ms, which carries the tick count past the sign boundary of about
  // 2,147,483,648 from its start of 1000.
  for (int day = 0; day < 30 * 24; ++day) c.Tick(3600 * 1000);
  RequestRefresh(c.Ctx);
  c.Tick();
  EXPECT_EQ(c.steps.preflop, 1);
}

TEST(RefreshCycle, AFailingStepLeavesNoRefreshBusy) {
  Cycle c;
  int calls = 0;
  c.Ctx.Steps.Preflop = [&](EngineContext&) {
    if (++calls == 1) throw std::runtime_error("step failed");
  };
  RequestRefresh(c.Ctx);
  // The clock is moved by hand rather than through Tick, so that EXPECT_THROW wraps the
  // CheckRefresh call itself.
  c.Time.Now += 100;
  EXPECT_THROW(CheckRefresh(c.Ctx), std::runtime_error);
  // The exception passes out of CheckRefresh, yet the busy flag is down, so the next request runs
  // the step again.
  EXPECT_FALSE(c.Refresh.RefreshBusy);
  RequestRefresh(c.Ctx);
  c.Tick();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ts
