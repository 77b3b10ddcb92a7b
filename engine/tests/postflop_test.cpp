#include <gtest/gtest.h>

#include <cmath>

#include "engine/analysis.h"
#include "engine/hole_tables.h"
#include "engine/paced_yield.h"
#include "engine/tests/analysis_fixture.h"

namespace ts {
namespace {

using testing::CardList;
using testing::Deal;
using testing::DrawsFor;
using testing::EngineFixture;
using testing::ScoreCards;
using testing::SeededRandom;

// A fixture whose random source is either a seeded generator or a fixed
// list of draws (which deals the same cards in every round).
struct Table : EngineFixture {
  SeededRandom Seeded{12345};
  EngineContext SeededCtx{Model, Opt, Refresh, View, Tables, Time, Yield, Seeded};

  explicit Table(const std::string& hole, const std::string& board, int seated = 2, int folded = 0) {
    Deal(Model, hole, board, seated, folded);
    Opt.SimIterations = 200;
    Refresh.RefreshBusy = true;  // the analysis runs inside a refresh
    // Each round works a whole slice, so every round yields: the tests count
    // rounds by yields. The pacing itself is tested on its own.
    Time.StepPerRead = kYieldSliceMs;
  }
  // Every round deals these cards, in this order (opponents' hole cards
  // seat by seat, then the board from the river backwards).
  void DealEachRound(const std::string& cards) {
    Random.Values = DrawsFor(CardList(cards), Model.KnownCards);
    Random.Next = 0;
  }
  PostflopReport RunFixed() { return RunPostflopAnalysis(Ctx); }
  PostflopReport RunSeeded() { return RunPostflopAnalysis(SeededCtx); }
};

TEST(DealRandomCard, DrawPositionNeverPassesTheEnd) {
  const float justBelowOne = std::nextafter(1.0f, 0.0f);
  for (int n = 1; n <= 52; ++n) {
    EXPECT_EQ(DrawPosition(0.0f, n), 1);
    EXPECT_EQ(DrawPosition(justBelowOne, n), n) << n;
    EXPECT_EQ(DrawPosition(1.0f, n), n) << n;  // a generator that misbehaves
    for (int k = 1; k <= n; ++k) EXPECT_EQ(DrawPosition(testing::PickNth(k, n), n), k);
  }
}

TEST(DealRandomCard, TakesTheNthCardNotDealtAndMarksIt) {
  std::array<bool, 53> dealt{};
  dealt.fill(true);
  dealt[5] = dealt[20] = dealt[52] = false;
  int16_t remaining = 3;
  testing::ListRandom r;
  r.Values = {testing::PickNth(2, 3), std::nextafter(1.0f, 0.0f), 0.0f};
  EXPECT_EQ(DealRandomCard(dealt, remaining, r), 20);
  EXPECT_EQ(DealRandomCard(dealt, remaining, r), 52);
  EXPECT_EQ(DealRandomCard(dealt, remaining, r), 5);
  EXPECT_EQ(remaining, 0);
  EXPECT_TRUE(dealt[5] && dealt[20] && dealt[52]);
  // An empty deck deals nothing and stays as it is.
  EXPECT_EQ(DealRandomCard(dealt, remaining, r), 0);
  EXPECT_EQ(remaining, 0);
}

TEST(DealRandomCard, EveryCardEquallyLikely) {
  SeededRandom r(7);
  std::array<int, 53> seen{};
  const int draws = 52 * 2000;
  for (int i = 0; i < draws; ++i) {
    std::array<bool, 53> dealt{};
    int16_t remaining = 52;
    ++seen[DealRandomCard(dealt, remaining, r)];
  }
  EXPECT_EQ(seen[0], 0);
  for (int c = 1; c <= 52; ++c) EXPECT_NEAR(seen[c], 2000, 4 * std::sqrt(2000.0)) << c;
}

TEST(PostflopAnalysis, HoldingsOfTheExhaustiveRankByStreet) {
  struct Case { const char* board; int holdings; const char* total; };
  const Case cases[] = {
      {"7C 8D 2H", 1081, "/ 1082"},
      {"7C 8D 2H JS", 1035, "/ 1036"},
      {"7C 8D 2H JS 4C", 990, "/ 991"},
  };
  for (const auto& c : cases) {
    Table t("AS KD", c.board);
    t.Opt.SimIterations = 20;
    PostflopReport rep = t.RunSeeded();
    EXPECT_EQ(rep.Holdings, c.holdings) << c.board;
    EXPECT_NE(t.View.Text(EngineLabel::MyRank).find(std::string("\r\n") + c.total + "\r\n"),
              std::string::npos)
        << t.View.Text(EngineLabel::MyRank);
  }
}

TEST(PostflopAnalysis, HandRankAndTopHandsOnTheRiver) {
  // Quad kings on the board with the ace: nothing beats the player, and the
  // holdings that tie him (every other ace) do not count against him.
  Table t("AS 2D", "KS KD KC KH 3C");
  t.Opt.SimIterations = 20;
  t.RunSeeded();
  EXPECT_EQ(t.Model.HandRankPct, 100.0f);
  EXPECT_EQ(t.View.Text(EngineLabel::HandRank), "100");
  EXPECT_EQ(t.View.Text(EngineLabel::MyRank), "1\r\n/ 991\r\n(100%)");
  // The player's own hand stands above the equal holdings.
  EXPECT_EQ(t.View.TopHands[1].Card1, ParseCardText("AS"));
  EXPECT_EQ(t.View.TopHands[1].Strength, static_cast<float>(0x7DE000));
  EXPECT_EQ(t.View.TopHands[2].Strength, static_cast<float>(0x7DE000));
  // The data bar is not painted with the rank after the flop.
  EXPECT_TRUE(t.View.HandTexts.empty());
}

TEST(PostflopAnalysis, ShowsThinkingBeforeTheRounds) {
  Table t("AS KD", "7C 8D 2H");
  int drawsAtFirstYield = -1;
  std::string adviceAtFirstYield;
  t.Yield.OnYield = [&] {
    if (drawsAtFirstYield < 0) {
      drawsAtFirstYield = static_cast<int>(t.View.DataBarDraws.size());
      adviceAtFirstYield = t.View.DataBarDraws.back().AdviceText;
    }
  };
  t.RunSeeded();
  EXPECT_EQ(drawsAtFirstYield, 1);
  EXPECT_EQ(adviceAtFirstYield, "Thinking...");
}

TEST(PostflopAnalysis, RequestDuringTheRunStopsItAfterTenRounds) {
  struct Case { int requestAtYield; int rounds; };
  // Yield 1 comes before the rounds, round r yields as call r + 1: a request
  // in round 5 is seen at the start of round 11, after ten rounds.
  const Case cases[] = {{6, 10}, {1, 10}, {11, 10}, {12, 10}, {13, 11}, {0, 200}};
  for (const auto& c : cases) {
    Table t("AS KD", "7C 8D 2H", 4);
    t.Yield.OnYield = [&] {
      if (t.Yield.Calls == c.requestAtYield) RequestRefresh(t.SeededCtx);
    };
    PostflopReport rep = t.RunSeeded();
    EXPECT_EQ(rep.Rounds, c.rounds) << "request at yield " << c.requestAtYield;
    EXPECT_EQ(t.Model.SimPlayer[1].Rounds, c.rounds);
    EXPECT_TRUE(rep.Finished);
    EXPECT_FALSE(t.Refresh.RefreshPending);
  }
}

TEST(PostflopAnalysis, ARequestBeforeTheRoundsIsAlreadyServed) {
  Table t("AS KD", "7C 8D 2H", 4);
  t.Refresh.RefreshPending = true;
  EXPECT_EQ(t.RunSeeded().Rounds, 200);
}

TEST(PostflopAnalysis, TableChangesDuringTheRunDoNotReachTheRounds) {
  // The same seed with and without a reading tick that rewrites the table in
  // the middle of the run: the rounds deal from what the run took at its start.
  auto run = [](bool tick) {
    Table t("AS KD", "7C 8D 2H", 4, 1);
    t.Model.FoldedByStage[2] = 1;
    t.Yield.OnYield = [&] {
      if (!tick || t.Yield.Calls != 30) return;
      t.Model.BoardCards[4] = ParseCardText("QS");
      t.Model.BoardCards[5] = ParseCardText("QD");
      t.Model.KnownCards[ParseCardText("QS")] = true;
      t.Model.KnownCards.fill(true);
      t.Model.UnknownCardCount = 0;
      t.Model.SeatedCount = 9;
      t.Model.FoldedCount = 7;
      t.Model.FoldedByStage = {0, 0, 3, 2, 2, 0};
    };
    t.RunSeeded();
    return t.Model;
  };
  const TableModel calm = run(false), busy = run(true);
  for (int s = 1; s <= 10; ++s) {
    EXPECT_EQ(calm.SimPlayer[s].Rounds, busy.SimPlayer[s].Rounds) << s;
    EXPECT_EQ(calm.SimPlayer[s].Wins, busy.SimPlayer[s].Wins) << s;
    EXPECT_EQ(calm.SimPlayer[s].Ties, busy.SimPlayer[s].Ties) << s;
    EXPECT_EQ(calm.SimPlayer[s].CategoryCounts, busy.SimPlayer[s].CategoryCounts) << s;
  }
  EXPECT_EQ(calm.OppCategoryCounts, busy.OppCategoryCounts);
  EXPECT_EQ(calm.WinOdds, busy.WinOdds);
  EXPECT_EQ(calm.DrawOutOdds, busy.DrawOutOdds);
  EXPECT_EQ(calm.SimPlayer[5].Rounds, 0);  // seats beyond those dealt in stay out
}

TEST(PostflopAnalysis, ShutdownDuringAYieldStopsTheRunWithoutWriting) {
  for (int stopAtCall : {1, 2, 7}) {
    Table t("AS KD", "7C 8D 2H", 3);
    t.Model.WinOdds = 0.123f;
    t.Model.AdviceScore = 0.456;
    t.Model.SimPlayer[1].Rounds = 77;
    size_t logAtStop = 0, drawsAtStop = 0;
    t.Yield.OnYield = [&] {
      if (t.Yield.Calls != stopAtCall) return;
      t.Refresh.ShuttingDown = true;
      logAtStop = t.View.Log.size();
      drawsAtStop = t.View.DataBarDraws.size();
    };
    PostflopReport rep = t.RunSeeded();
    EXPECT_FALSE(rep.Finished);
    EXPECT_EQ(t.Yield.Calls, stopAtCall);
    EXPECT_EQ(rep.Rounds, stopAtCall - 2 > 0 ? stopAtCall - 2 : 0);
    EXPECT_EQ(t.View.Log.size(), logAtStop);
    EXPECT_EQ(t.View.DataBarDraws.size(), drawsAtStop);
    EXPECT_EQ(t.Model.WinOdds, 0.123f);
    EXPECT_EQ(t.Model.AdviceScore, 0.456);
    EXPECT_EQ(t.Model.SimPlayer[1].Rounds, 77);
  }
}

// The rounds look at the message queue by time worked, not per round: a
// clock that moves 1 ms a read lets two rounds pass per 2 ms slice.
TEST(PostflopAnalysis, RoundsYieldOncePerSliceOfWork) {
  struct Case { Tick msPerRead; int yields; };
  // The yield before the rounds, then one every kYieldSliceMs / msPerRead
  // rounds; a clock that stands still lets the rounds run through.
  const Case cases[] = {{0, 1}, {1, 1 + 100}, {2, 1 + 200}, {5, 1 + 200}};
  for (const auto& c : cases) {
    Table t("AS KD", "7C 8D 2H", 4);
    t.Time.StepPerRead = c.msPerRead;
    const PostflopReport rep = t.RunSeeded();
    EXPECT_EQ(rep.Rounds, 200) << c.msPerRead;
    EXPECT_EQ(t.Yield.Calls, c.yields) << c.msPerRead;
  }
}

// What arrives in a paced yield still stops the rounds: a newer request ten
// rounds on, a shutdown at once.
TEST(PostflopAnalysis, PacedYieldsStillLetARequestOrAShutdownIn) {
  struct Case { int atYield; bool shutdown; int rounds; };
  // 1 ms a read: yield k (k >= 2) comes at the start of round 2 (k - 1).
  const Case cases[] = {{2, false, 10}, {8, false, 13}, {3, true, 3}, {50, true, 97}};
  for (const auto& c : cases) {
    Table t("AS KD", "7C 8D 2H", 4);
    t.Time.StepPerRead = 1;
    t.Yield.OnYield = [&] {
      if (t.Yield.Calls != c.atYield) return;
      if (c.shutdown) t.Refresh.ShuttingDown = true;
      else RequestRefresh(t.SeededCtx);
    };
    t.Model.SimPlayer[1].Rounds = 77;
    const PostflopReport rep = t.RunSeeded();
    EXPECT_EQ(rep.Finished, !c.shutdown) << c.atYield;
    EXPECT_EQ(rep.Rounds, c.rounds) << c.atYield;
    // A run stopped by a shutdown writes nothing.
    EXPECT_EQ(t.Model.SimPlayer[1].Rounds, c.shutdown ? 77 : c.rounds) << c.atYield;
  }
}

// Which opponents meet the player at the showdown: Rounds per seat when every
// round deals the same cards.
TEST(PostflopAnalysis, FoldedSeatsTakeOutTheWeakestHands) {
  struct Case {
    const char* what;
    const char* board;
    int seated, foldedCount;
    std::array<int16_t, 6> byStage;
    bool watch;
    const char* deals;
    std::array<int, 5> inShowdown;  // seats 1..4: 1 when in every showdown
  };
  const Case cases[] = {
      {"pre-flop fold takes the weaker starting hand", "9S 8C 3D 4H 5C", 3, 1, {0, 0, 1, 0, 0, 0},
       false, "7C 2D AC AD", {0, 1, 0, 1, 0}},
      {"equal starting values: the lower seat goes", "9S 8C 3D 4H 5C", 3, 1, {0, 0, 1, 0, 0, 0},
       false, "7C 2D 7H 2S", {0, 1, 0, 1, 0}},
      // With fold depth off every fold is a pre-flop fold: ace-king stays.
      {"fold depth off", "9S 8C 3D", 4, 2, {0, 0, 1, 1, 0, 0}, false,
       "7C 2D AC KD 9H 8H KH QS", {0, 1, 0, 1, 0}},
      // With fold depth on the flop fold judges the flop: ace-king high goes,
      // the two pair stays.
      {"fold depth on", "9S 8C 3D", 4, 2, {0, 0, 1, 1, 0, 0}, true,
       "7C 2D AC KD 9H 8H KH QS", {0, 1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    Table t("KS JD", c.board, c.seated, c.foldedCount);
    t.Model.FoldedByStage = c.byStage;
    t.Opt.WatchFoldDepth = c.watch;
    t.Opt.SimIterations = 30;
    t.DealEachRound(c.deals);
    t.RunFixed();
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(t.Model.SimPlayer[s].Rounds, c.inShowdown[s] * 30) << c.what << ", seat " << s;
  }
}

TEST(PostflopAnalysis, TiesCountAsWins) {
  // Everyone plays the royal flush on the board.
  Table t("2C 3D", "AS KS QS JS TS");
  t.DealEachRound("4H 5H");
  t.RunFixed();
  EXPECT_EQ(t.Model.SimPlayer[1].Ties, 200);
  EXPECT_EQ(t.Model.SimPlayer[2].Ties, 200);
  EXPECT_EQ(t.Model.SimPlayer[1].Wins, 0);
  EXPECT_EQ(t.Model.WinOdds, 1.0f);
  EXPECT_EQ(t.Model.AdviceScore, 2.0);  // he holds the best possible hand
  EXPECT_EQ(t.View.Text(EngineLabel::WinOdds), "100%");
}

TEST(PostflopAnalysis, WinningEveryRoundWithoutTheNuts) {
  // Four kings are possible on this board; the player's two pair is not the
  // best possible hand even though this opponent never beats it.
  Table t("AS AH", "KS KD 7C 7H 4S");
  t.DealEachRound("2C 3D");
  t.RunFixed();
  EXPECT_EQ(t.Model.SimPlayer[1].Wins, 200);
  EXPECT_EQ(t.Model.WinOdds, 1.0f);
  EXPECT_EQ(t.Model.AdviceScore, 1.99);
  EXPECT_EQ(t.View.Text(EngineLabel::WinOdds), ">99%");
  EXPECT_EQ(t.Model.BarContent.WinOddsText, ">99%");
}

TEST(PostflopAnalysis, RiverDisplays) {
  struct Case { const char* hole; const char* board; int finalRow; };
  const Case cases[] = {
      {"AS AH", "KS KD 7C 7H 4S", 1},   // two pair: row 1
      {"AS 2H", "KS QD 9C 7H 4S", -1},  // high card: no row of its own
  };
  for (const auto& c : cases) {
    Table t(c.hole, c.board);
    t.RunSeeded();
    EXPECT_EQ(t.Model.DrawOutOdds, 0.0f);
    EXPECT_EQ(t.View.Text(EngineLabel::DrawOut), "n/a");
    for (int row = 0; row < kChartRows; ++row)
      EXPECT_EQ(t.View.Row(ChartColumn::Me, row), row == c.finalRow ? "Final" : "n/a")
          << c.hole << " row " << row;
  }
}

TEST(PostflopAnalysis, ChartColumnsOnTheFlop) {
  struct Case {
    const char* deals;  // opponent's hole cards, river, turn
    std::array<const char*, 8> me;
    std::array<const char*, 8> them;
  };
  // Player AH KH on 9S 8S 2D: pair, two pair and trips are possible for him,
  // everything for the opponents.
  const Case cases[] = {
      // Nobody improves: the player ends with ace high, the opponent with a
      // pair of fours.
      {"4C 4D 3C 5D", {"<1%", "<1%", "<1%", "n/a", "n/a", "n/a", "n/a", "n/a"},
       {"100%", "<1%", "<1%", "<1%", "<1%", "<1%", "<1%", "<1%"}},
      // The river pairs his king; the opponent's straight.
      {"6C 7D KC TD", {"100%", "<1%", "<1%", "n/a", "n/a", "n/a", "n/a", "n/a"},
       {"<1%", "<1%", "<1%", "100%", "<1%", "<1%", "<1%", "<1%"}},
  };
  for (const auto& c : cases) {
    Table t("AH KH", "9S 8S 2D");
    t.DealEachRound(c.deals);
    t.RunFixed();
    for (int row = 0; row < kChartRows; ++row) {
      EXPECT_EQ(t.View.Row(ChartColumn::Me, row), c.me[row]) << c.deals << " me row " << row;
      EXPECT_EQ(t.View.Row(ChartColumn::Them, row), c.them[row]) << c.deals << " them row " << row;
    }
    // A certain category is bold and fully red in the opponents' column.
    for (int row = 0; row < kChartRows; ++row) {
      bool certain = std::string(c.them[row]) == "100%";
      EXPECT_EQ(t.View.ChartBold[1][row], certain) << row;
      EXPECT_EQ(t.View.ChartFore[1][row], certain ? 0xFFu : 0u) << row;
    }
  }
}

TEST(PostflopAnalysis, CurrentCategoryRowOnTheTurn) {
  Table t("AH AD", "9S 9C 2D 4H");  // two pair now
  t.DealEachRound("5C 6C 3S");      // opponent 5C 6C, river 3S: his straight
  t.RunFixed();
  EXPECT_EQ(t.View.Row(ChartColumn::Me, 1), "Current");
  EXPECT_EQ(t.Model.DrawOutOdds, 0.0f);  // he never improved to win
  EXPECT_EQ(t.View.Text(EngineLabel::DrawOut), "0%");
  EXPECT_EQ(t.Model.WinOdds, 0.0f);
}

TEST(PostflopAnalysis, DrawingOutCountsWinsByAHigherCategory) {
  Table t("AH KH", "9H 8H 2D 3C");  // flush draw on the turn
  t.DealEachRound("QC QD 4H");      // the river makes his flush
  t.RunFixed();
  EXPECT_EQ(t.Model.DrawOutOdds, 1.0f);
  EXPECT_EQ(t.Model.WinOdds, 1.0f);
  EXPECT_EQ(t.View.Text(EngineLabel::DrawOut), "100%");
}

TEST(PostflopAnalysis, HeadsUpThePositionDoesNotChangeTheFairShare) {
  struct Case { int seated, folded, position; double share; };
  const Case cases[] = {
      {2, 0, 0, 0.8 / 2},    // heads up: 1.0 - 0.2 (one opponent)
      {2, 0, 100, 0.8 / 2},
      {3, 1, 0, 0.9 / 2},    // three dealt in: early position adds 0.1
      {3, 1, 100, 0.65 / 2},  // the button takes 0.15
      {4, 0, 50, 1.0 / 4},
  };
  for (const auto& c : cases) {
    Table t("AS KD", "7C 8D 2H", c.seated, c.folded);
    t.Model.PositionPct = static_cast<int16_t>(c.position);
    t.Model.OpponentCount = 1;  // as the last pre-flop step left it
    if (c.seated == 4) t.Model.OpponentCount = 3;
    t.Opt.SimIterations = 20;
    t.RunSeeded();
    EXPECT_NEAR(t.Model.FairShare, c.share, 1e-6) << c.seated << " " << c.position;
  }
}

TEST(PostflopAnalysis, AdviceScoreBandsAndZeroDivisor) {
  EXPECT_EQ(PostflopAdviceScore(0.0f, 0.25), -1.0);
  EXPECT_EQ(PostflopAdviceScore(0.25f, 0.25), 0.0);
  EXPECT_EQ(PostflopAdviceScore(1.0f, 0.25), 2.0);
  EXPECT_NEAR(PostflopAdviceScore(0.625f, 0.25), 1.0, 1e-9);
  EXPECT_EQ(PostflopAdviceScore(0.0f, 0.0), 0.0);  // no share: no divisor
  // Everybody folded as the table was read: the run still finishes, score 0.
  Table t("AS KD", "7C 8D 2H", 2, 2);
  t.Opt.SimIterations = 20;
  t.RunSeeded();
  EXPECT_EQ(t.Model.FairShare, 0.0);
  EXPECT_EQ(t.Model.AdviceScore, 0.0);
}

// Exact share of showdowns not lost heads up: every opponent holding and
// every completion of the board, all equally likely in the simulation.
double ExactWinOdds(const std::string& hole, const std::string& board) {
  auto h = CardList(hole), b = CardList(board);
  std::array<bool, 53> known{};
  for (CardCode c : h) known[c] = true;
  for (CardCode c : b) known[c] = true;
  std::vector<CardCode> unknown;
  for (CardCode c = 1; c <= 52; ++c)
    if (!known[c]) unknown.push_back(c);
  long good = 0, all = 0;
  auto showdown = [&](const std::vector<CardCode>& fullBoard, CardCode o1, CardCode o2) {
    std::vector<CardCode> mine = h, theirs = {o1, o2};
    mine.insert(mine.end(), fullBoard.begin(), fullBoard.end());
    theirs.insert(theirs.end(), fullBoard.begin(), fullBoard.end());
    ++all;
    if (ScoreCards(mine) >= ScoreCards(theirs)) ++good;
  };
  for (size_t i = 0; i < unknown.size(); ++i)
    for (size_t j = i + 1; j < unknown.size(); ++j) {
      if (b.size() == 5) {
        showdown(b, unknown[i], unknown[j]);
        continue;
      }
      for (CardCode river : unknown) {
        if (river == unknown[i] || river == unknown[j]) continue;
        auto full = b;
        full.push_back(river);
        showdown(full, unknown[i], unknown[j]);
      }
    }
  return static_cast<double>(good) / all;
}

TEST(PostflopAnalysis, WinOddsAgreeWithExactEnumeration) {
  struct Case { const char* hole; const char* board; };
  const Case cases[] = {
      {"AH KH", "QH 7H 2C 9D"},     // turn: flush draw and two overcards
      {"8S 8D", "KC 9H 4S 2D"},     // turn: an underpair
      {"QS JS", "KD TC 4H 4S 2C"},  // river: queen high
      {"AD 5C", "AS 9H 9C 3D 7S"},  // river: aces up with a weak kicker
  };
  for (const auto& c : cases) {
    Table t(c.hole, c.board);
    t.Opt.SimIterations = 8000;
    t.Opt.WatchFoldDepth = false;
    t.RunSeeded();
    const double exact = ExactWinOdds(c.hole, c.board);
    const double se = std::sqrt(exact * (1 - exact) / 8000);
    EXPECT_NEAR(t.Model.WinOdds, exact, 4 * se) << c.hole << " / " << c.board;
  }
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// The whole refresh with the two odds steps plugged in: the table as the
// reading loop leaves it, the refresh derives the game state and branches.
TEST(RefreshWithOddsSteps, PreflopAndPostflop) {
  struct Case { const char* board; int stage; };
  const Case cases[] = {{"", 1}, {"7C 8D 2H", 2}, {"7C 8D 2H JS", 3}, {"7C 8D 2H JS 4C", 4}};
  for (const auto& c : cases) {
    EngineFixture f;
    LoadHoleTables(f.Tables);
    SeededRandom seeded(99);
    EngineContext ctx{f.Model, f.Opt, f.Refresh, f.View, f.Tables, f.Time, f.Yield, seeded};
    ctx.Steps = AnalysisSteps();
    Deal(f.Model, "AS KD", c.board);
    f.Model.SeatCount = 6;
    f.Model.MySeat = 3;
    f.Model.DealerSeat = 1;
    f.Model.SeatState = {0, 1, 1, 1, 2, 0, 1, 0, 0, 0, 0};  // seat 4 folded pre-flop
    f.Model.HandStage = 0;
    f.Model.BarContent.HandText = "Ace high";
    f.Opt.SimIterations = 300;
    RefreshStuff(ctx);
    EXPECT_EQ(f.Model.HandStage, c.stage) << c.board;
    EXPECT_FALSE(f.Refresh.RefreshBusy);
    EXPECT_GT(f.Model.WinOdds, 0.0f) << c.board;
    EXPECT_LT(f.Model.WinOdds, 1.0f) << c.board;
    EXPECT_FALSE(f.Model.BarContent.AdviceText.empty()) << c.board;
    EXPECT_NE(f.Model.BarContent.AdviceText, "Thinking...") << c.board;
    EXPECT_FALSE(f.View.Text(EngineLabel::HandRank).empty()) << c.board;
    if (c.stage >= 2) {
      EXPECT_EQ(f.Model.SimPlayer[1].Rounds, 300) << c.board;
    }
  }
}

}  // namespace
}  // namespace ts
