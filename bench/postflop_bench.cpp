// One whole refresh after the flop (outs, exhaustive hand rank, 8000 rounds
// of the showdown simulation with nine opponents, advice) with a yield that
// does nothing, against the same number of scorer calls alone, measured in
// the same run. The simulation's own work (dealing, pruning, counting) should
// stay within about three times the scorer's time.
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/cards.h"
#include "engine/hand.h"
#include "engine/refresh.h"
#include "engine/score_hand.h"

namespace ts {
namespace {

class NullView : public EngineView {
 public:
  std::string chart[2][kChartRows];
  uint32_t back[2][kChartRows] = {};
  void DrawDataBar(const DataBarContent&) override {}
  void DrawHandText(std::string_view) override {}
  void SetCaption(EngineLabel, std::string_view) override {}
  void SetForeColor(EngineLabel, uint32_t) override {}
  void SetMidBarPicture(int) override {}
  void SetChartCaption(ChartColumn c, int row, std::string_view t) override { chart[Col(c)][row] = t; }
  std::string ChartCaption(ChartColumn c, int row) const override { return chart[Col(c)][row]; }
  void SetChartBackColor(ChartColumn c, int row, uint32_t v) override { back[Col(c)][row] = v; }
  uint32_t ChartBackColor(ChartColumn c, int row) const override { return back[Col(c)][row]; }
  void SetChartForeColor(ChartColumn, int, uint32_t) override {}
  void SetChartBold(ChartColumn, int, bool) override {}
  void ClearOuts() override {}
  void SetOutCount(int, std::string_view) override {}
  void ClearOutCardList(int) override {}
  void DrawOutCard(int, const OutCardGlyph&) override {}
  void ClearTopCards() override {}
  void DrawTopHandNumbers() override {}
  void DrawTopHands(const TopHandList&) override {}

 private:
  static int Col(ChartColumn c) { return c == ChartColumn::Me ? 0 : 1; }
};

class FixedClock : public Clock {
 public:
  Tick GetTickCount() override { return 1000; }
};
class NoYield : public Yielder {
 public:
  void DoEvents() override {}
};
// xorshift32: cheap, so the benchmark measures the engine, not the generator.
class FastRandom : public RandomSource {
 public:
  float Rnd() override {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ >> 8) * (1.0f / 16777216.0f);
  }

 private:
  uint32_t s_ = 2463534242u;
};

// The table: ten seats, the player in seat 4, the button in seat 1; the
// player holds AH KH. Folds, when asked for, spread over the streets so far.
void SetUpTable(TableModel& m, int stage, bool folds) {
  const char* boards[] = {"", "", "QH 7H 2C", "QH 7H 2C 9D", "QH 7H 2C 9D 4S"};
  m = TableModel{};
  m.SeatCount = 10;
  m.MySeat = 4;
  m.DealerSeat = 1;
  m.HoleCards = {0, ParseCardText("AH"), ParseCardText("KH")};
  std::istringstream board(boards[stage]);
  std::string card;
  for (int n = 1; n <= 5 && board >> card; ++n) m.BoardCards[n] = ParseCardText(card);
  HandCards mine;
  int count = 0;
  for (int i = 1; i <= 2; ++i) mine.Cards[++count].Card = m.HoleCards[i];
  for (int i = 1; i <= 5; ++i)
    if (m.BoardCards[i] > 0) mine.Cards[++count].Card = m.BoardCards[i];
  for (int i = 1; i <= count; ++i) m.KnownCards[mine.Cards[i].Card] = true;
  FillHandSuitsRanks(mine, 7);
  m.MyHandScore = ScoreHand(mine, false, 7);
  m.BarContent.HandText = "Ace high";
  for (int s = 1; s <= 10; ++s) m.SeatState[s] = 1;
  if (folds) {
    // Three folded before the flop, then one on each later street so far.
    m.SeatState[5] = m.SeatState[6] = m.SeatState[7] = 2;
    if (stage >= 2) m.SeatState[8] = 3;
    if (stage >= 3) m.SeatState[9] = 4;
    if (stage >= 4) m.SeatState[10] = 5;
  }
}

// CPU time of this thread: the machine may be shared, and time spent waiting
// for a core belongs to neither side of the comparison.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void BM_PostflopRefresh(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const bool folds = state.range(1) != 0;
  const bool watchDepth = state.range(2) != 0;

  TableModel model;
  Options opt;
  opt.SimIterations = 8000;
  opt.WatchFoldDepth = watchDepth;
  RefreshState refresh;
  NullView view;
  static HoleTables tables;  // post-flop reads none of it
  FixedClock clock;
  NoYield yield;
  FastRandom random;
  EngineContext ctx{model, opt, refresh, view, tables, clock, yield, random};
  PostflopReport last;
  ctx.Steps.Postflop = [&](EngineContext& c) { last = RunPostflopAnalysis(c); };

  // Random distinct seven-card hands for the scorer alone.
  std::vector<HandCards> pool(4096);
  for (auto& h : pool) {
    std::array<bool, 53> dealt{};
    int16_t remaining = 52;
    for (int i = 1; i <= 7; ++i) h.Cards[i].Card = DealRandomCard(dealt, remaining, random);
    FillHandSuitsRanks(h, 7);
  }

  double refreshSeconds = 0, scorerSeconds = 0;
  int64_t calls = 0, refreshes = 0;
  int32_t sink = 0;
  for (auto _ : state) {
    SetUpTable(model, stage, folds);
    refresh = RefreshState{};
    const double t0 = ThreadSeconds();
    RefreshStuff(ctx);
    const double t1 = ThreadSeconds();
    for (int64_t i = 0; i < last.ScorerCalls; ++i) sink += ScoreHand(pool[i & 4095], false, 7);
    const double t2 = ThreadSeconds();
    benchmark::DoNotOptimize(sink);
    state.SetIterationTime(t1 - t0);
    refreshSeconds += t1 - t0;
    scorerSeconds += t2 - t1;
    calls += last.ScorerCalls;
    ++refreshes;
  }
  state.counters["scorer_calls"] = static_cast<double>(calls) / refreshes;
  state.counters["rounds"] = last.Rounds;
  state.counters["scorer_alone_ms"] = scorerSeconds / refreshes * 1e3;
  state.counters["refresh_ms"] = refreshSeconds / refreshes * 1e3;
  state.counters["x_scorer"] = scorerSeconds > 0 ? refreshSeconds / scorerSeconds : 0;
}

// Args: stage (2 flop, 3 turn, 4 river), folds (0 none, 1 some on every
// street so far), watch fold depth (0 off, 1 on).
BENCHMARK(BM_PostflopRefresh)
    ->ArgNames({"stage", "folds", "depth"})
    ->Args({2, 0, 0})->Args({3, 0, 0})->Args({4, 0, 0})
    ->Args({2, 1, 0})->Args({3, 1, 0})->Args({4, 1, 0})
    ->Args({2, 1, 1})->Args({3, 1, 1})->Args({4, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts

BENCHMARK_MAIN();
