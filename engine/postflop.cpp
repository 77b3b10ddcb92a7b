#include "engine/postflop.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/advice.h"
#include "engine/cards.h"
#include "engine/hand.h"
#include "engine/paced_yield.h"
#include "engine/preflop.h"
#include "engine/score_hand.h"
#include "engine/top_holdings.h"

namespace ts {
namespace {

constexpr uint32_t kPossibleBack = 0xFFFFFF;
constexpr uint32_t kImpossibleBack = 0xE0E0E0;
constexpr uint32_t kImpossibleFore = 0xC0C0C0;


std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// DrawPosition for a deck that still holds a card (remaining at least 1).
inline int DrawIndex(float rnd, int remaining) {
  if (!(rnd >= 0.0f)) rnd = 0.0f;  // NaN or negative from a broken generator
  if (rnd > 1.0f) rnd = 1.0f;
  // In double the product of a number below 1 and a small count stays below
  // the count; the clamp keeps a generator that answers 1.0 inside the deck.
  const int n = static_cast<int>(static_cast<double>(rnd) * remaining) + 1;
  return std::min(n, remaining);
}

// Bit counts and bit positions within a byte, for picking the n-th card of
// a deck held as a bit set without a population-count instruction.
struct ByteTables {
  std::array<uint8_t, 256> Count{};
  std::array<std::array<uint8_t, 8>, 256> Select{};  // [byte][k]: k-th set bit
};
constexpr ByteTables MakeByteTables() {
  ByteTables t;
  for (int v = 0; v < 256; ++v) {
    int k = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (v & (1 << bit)) t.Select[v][k++] = static_cast<uint8_t>(bit);
    t.Count[v] = static_cast<uint8_t>(k);
  }
  return t;
}
constexpr ByteTables kBytes = MakeByteTables();

// The simulation's deck: bit c is set while card c can still be dealt.
// Taking the n-th set bit is the same draw as walking the codes in ascending
// order and counting the cards not dealt.
struct Deck {
  uint64_t Available = 0;
  int Remaining = 0;
  CardCode Deal(RandomSource& random) {
    if (Remaining <= 0) return 0;
    const int n = DrawIndex(random.Rnd(), Remaining);
    // The byte that holds the n-th set bit is the number of bytes whose
    // running count stays below n; counted without branches, as the draws
    // are random and branches on them mispredict.
    int before = 0, byteIndex = 0, countBefore = 0;
    for (int i = 0; i < 7; ++i) {
      before += kBytes.Count[(Available >> (8 * i)) & 0xFF];
      const int below = before < n;
      byteIndex += below;
      countBefore += below * kBytes.Count[(Available >> (8 * i)) & 0xFF];
    }
    const unsigned byte = static_cast<unsigned>(Available >> (8 * byteIndex)) & 0xFF;
    const int bit = 8 * byteIndex + kBytes.Select[byte][n - countBefore - 1];
    Available &= ~(uint64_t{1} << bit);
    --Remaining;
    return static_cast<CardCode>(bit);
  }
};

// StartingHandValue of every pair of codes, built once: the simulation asks
// for it nine times a round.
const std::array<std::array<int16_t, 53>, 53>& StartingValues() {
  static const auto table = [] {
    std::array<std::array<int16_t, 53>, 53> t{};
    for (CardCode a = 1; a <= 52; ++a)
      for (CardCode b = 1; b <= 52; ++b) t[a][b] = StartingHandValue(a, b);
    return t;
  }();
  return table;
}

// Seats are 1..10; seat 1 is the player.
struct Seat {
  HandCards Hand;
  int32_t Score = 0;      // this round's score
  int16_t Start = 0;      // starting-hand value, opponents only
  bool RiverScored = false;  // scored on seven cards during the fold pruning
};

struct Run {
  EngineContext& ctx;
  PacedYield pace{ctx.Time, ctx.Yield};
  int64_t scorerCalls = 0;

  HandScore Score(const HandCards& hand, bool withDraws, int count) {
    ++scorerCalls;
    return ScoreHand(hand, withDraws, count);
  }
  // After every yield: the overlay may have detached or closed meanwhile.
  bool YieldAndCheck() {
    pace.Now();
    return !ctx.Refresh.ShuttingDown;
  }
  // The same once the rounds have used up their slice of time.
  bool YieldWhenDueAndCheck() {
    pace.IfDue();
    return !ctx.Refresh.ShuttingDown;
  }
};

void PrepareChart(EngineView& v, const CategoryFlags& flags) {
  for (int row = 0; row < kChartRows; ++row) {
    v.SetChartBold(ChartColumn::Them, row, false);
    for (ChartColumn col : {ChartColumn::Me, ChartColumn::Them}) {
      bool possible = flags[col == ChartColumn::Me ? 0 : 1][row + 1];
      v.SetChartBackColor(col, row, possible ? kPossibleBack : kImpossibleBack);
      v.SetChartForeColor(col, row, possible ? kColorBlack : kImpossibleFore);
      v.SetChartCaption(col, row, possible ? "" : "n/a");
    }
  }
}

// "0%" reads as nothing made, and a row nothing was written to reads "<1%".
void TidyChartRow(EngineView& v, ChartColumn col, int row) {
  if (WithoutBlanks(v.ChartCaption(col, row)) == "0%") v.SetChartCaption(col, row, "");
  if (v.ChartCaption(col, row).empty()) v.SetChartCaption(col, row, "<1%");
}

}  // namespace

double PostflopAdviceScore(float p, double f) {
  const double pd = p;
  if (p <= static_cast<float>(f)) return f != 0 ? pd / f - 1.0 : 0.0;
  return (1.0 - f) != 0 ? 2.0 * (pd - f) / (1.0 - f) : 0.0;
}

int DrawPosition(float rnd, int remaining) { return remaining < 1 ? 1 : DrawIndex(rnd, remaining); }

CardCode DealRandomCard(std::array<bool, 53>& dealt, int16_t& remaining, RandomSource& random) {
  if (remaining <= 0) return 0;
  int n = DrawPosition(random.Rnd(), remaining);
  for (CardCode c = 1; c <= 52; ++c) {
    if (dealt[c]) continue;
    if (--n == 0) {
      dealt[c] = true;
      --remaining;
      return c;
    }
  }
  return 0;  // the count claimed more cards than the deck holds
}

CardCode DealRandomCard(TableModel& m, RandomSource& random) {
  return DealRandomCard(m.SimDeckDealt, m.SimDeckRemaining, random);
}

int32_t UpdateCategoryPossible(TableModel& m) {
  std::array<int16_t, 2> hole{m.HoleCards[1], m.HoleCards[2]};
  std::array<int16_t, 5> board{};
  for (int i = 0; i < 5; ++i) board[i] = m.BoardCards[i + 1];
  const int32_t top = TopPossibleHand(hole, board, m.HandStage);

  HandCards mine, boardOnly;
  int n = 0, nb = 0;
  for (int i = 1; i <= 2; ++i)
    if (IsCardCode(m.HoleCards[i])) mine.Cards[++n].Card = m.HoleCards[i];
  for (int i = 1; i <= 5; ++i)
    if (IsCardCode(m.BoardCards[i])) {
      mine.Cards[++n].Card = m.BoardCards[i];
      boardOnly.Cards[++nb].Card = m.BoardCards[i];
    }
  FillHandSuitsRanks(mine, 7);
  FillHandSuitsRanks(boardOnly, 7);
  const int32_t myScore = ScoreHand(mine, false, n);
  const int32_t boardScore = ScoreHand(boardOnly, false, nb);
  ComputeHandCategoryFlags(top, myScore, boardScore, hole, board, m.CategoryPossible);
  return top;
}

namespace {

// Everything the rounds deal from, taken before the first yield so that a
// reading tick that runs inside a yield cannot change the deck, the board or
// the seats; and what the rounds count.
struct Simulation {
  std::vector<CardCode> Unknown;  // the cards not seen at the table, ascending
  Deck FullDeck;                  // the same cards as a deck
  int BoardCount = 0;             // board cards already out
  int Seated = 1;
  int FoldedCount = 0;
  std::array<int16_t, 6> FoldedByStage{};
  int32_t Iterations = 0;

  std::array<Seat, 11> seat{};
  std::array<SimPlayerRecord, 11> player{};
  std::array<int32_t, 9> oppCategory{};
  int32_t drawOuts = 0;
};

// Before the rounds: the flags of the categories still possible, the chart
// prepared for them and "Thinking..." on the data bar. Returns the best
// possible opponent hand.
int32_t ShowThinking(EngineContext& ctx, Run& run) {
  TableModel& m = ctx.Model;
  const int32_t top = UpdateCategoryPossible(m);
  run.scorerCalls += 2;
  PrepareChart(ctx.View, m.CategoryPossible);
  m.BarContent.AdviceText = "Thinking...";
  ctx.View.DrawDataBar(m.BarContent);
  return top;
}

// The snapshot of the table the rounds play from: the unknown cards as a
// deck, the seats and their folds, the player's cards and the board.
void PrepareSimulation(const EngineContext& ctx, Simulation& sim) {
  const TableModel& m = ctx.Model;
  for (CardCode c = 1; c <= 52; ++c)
    if (!m.KnownCards[c]) {
      sim.Unknown.push_back(c);
      sim.FullDeck.Available |= uint64_t{1} << c;
      ++sim.FullDeck.Remaining;
    }
  sim.Seated = std::clamp<int>(m.SeatedCount, 1, 10);
  sim.FoldedCount = m.FoldedCount;
  sim.FoldedByStage = m.FoldedByStage;
  sim.Iterations = ctx.Opt.SimIterations;

  sim.seat[1].Hand.Cards[1].Card = m.HoleCards[1];
  sim.seat[1].Hand.Cards[2].Card = m.HoleCards[2];
  int b = 0;
  while (b < 5 && m.BoardCards[b + 1] > 0) ++b;
  sim.BoardCount = b;
  for (int s = 1; s <= sim.Seated; ++s)
    for (int k = 1; k <= b; ++k) sim.seat[s].Hand.Cards[k + 2].Card = m.BoardCards[k];
}

// The player's rank among all holdings of the unknown cards, and the
// top-holdings list. Returns the number of holdings.
int32_t RankAmongHoldings(EngineContext& ctx, Run& run, const Simulation& sim) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  const int b = sim.BoardCount;
  const auto& unknown = sim.Unknown;
  const int unknownCount = static_cast<int>(unknown.size());
  HandCards hand;
  for (int k = 1; k <= b; ++k) hand.Cards[k + 2].Card = m.BoardCards[k];
  TopHandList list{};
  int32_t holdings = 0, rank = 1;
  const int32_t myScore = m.MyHandScore;
  for (int i = 0; i < unknownCount; ++i)
    for (int j = i + 1; j < unknownCount; ++j) {
      ++holdings;
      hand.Cards[1].Card = unknown[i];
      hand.Cards[2].Card = unknown[j];
      FillHandSuitsRanks(hand, b + 2);
      int32_t score = run.Score(hand, false, b + 2);
      if (score > myScore) ++rank;
      InsertHolding(list, unknown[i], unknown[j], static_cast<float>(score));
    }
  InsertOwnHand(list, m.HoleCards[1], m.HoleCards[2], static_cast<float>(myScore));
  const int32_t total = holdings + 1;
  m.HandRankPct = HandRankPercent(rank, total);
  const std::string pct = HandRankPercentText(m.HandRankPct, ctx.DecimalSeparator);
  v.SetCaption(EngineLabel::MyRank, MyRankText(rank, total, pct));
  v.SetCaption(EngineLabel::HandRank, pct);
  v.DrawTopHands(list);
  return holdings;
}

// A round's opponents get two cards each from the round's deck.
void DealOpponents(EngineContext& ctx, Simulation& sim, Deck& deck) {
  const auto& startingValue = StartingValues();
  for (int s = 1; s <= sim.Seated; ++s) {
    sim.player[s].InHand = 1;
    sim.seat[s].Score = 0;
    sim.seat[s].RiverScored = false;
  }
  for (int s = 2; s <= 10; ++s) sim.seat[s].Start = 0;
  for (int s = 2; s <= sim.Seated; ++s) {
    CardCode c1 = deck.Deal(ctx.Random), c2 = deck.Deal(ctx.Random);
    sim.seat[s].Hand.Cards[1].Card = c1;
    sim.seat[s].Hand.Cards[2].Card = c2;
    sim.seat[s].Start = startingValue[c1][c2];
  }
}

// Takes out the `count` weakest opponents still in, none stronger than the
// ceiling. The seat taken is the first in seat order whose value is at most
// the lowest value found below the ceiling: the smallest key of value and seat
// number, found without branches (the values are random).
template <class Strength>
void RemoveWeakest(Simulation& sim, int count, int64_t ceiling, Strength strength) {
  constexpr int64_t kOut = INT64_MAX;
  std::array<int64_t, 11> key;
  for (int s = 2; s <= sim.Seated; ++s)
    key[s] = sim.player[s].InHand ? (int64_t{strength(s)} << 4 | s) : kOut;
  for (int i = 0; i < count; ++i) {
    int64_t lowest = kOut;
    for (int s = 2; s <= sim.Seated; ++s) lowest = std::min(lowest, key[s]);
    if (lowest == kOut || (lowest >> 4) > ceiling) break;
    const int weakest = static_cast<int>(lowest & 15);
    key[weakest] = kOut;
    sim.player[weakest].InHand = 0;
  }
}

// Folds: the weakest hands dealt are taken out, by starting hand for the
// folds before the flop (or all of them), and with fold depth watched by the
// cards of each later street.
void FoldWeakest(EngineContext& ctx, Run& run, Simulation& sim) {
  const bool watchDepth = ctx.Opt.WatchFoldDepth;
  RemoveWeakest(sim, watchDepth ? sim.FoldedByStage[2] : sim.FoldedCount, 100,
                [&](int s) { return static_cast<int32_t>(sim.seat[s].Start); });
  if (!watchDepth) return;
  // A stage with folds is always one whose board cards are already out.
  for (int code = 3; code <= 5; ++code) {
    if (sim.FoldedByStage[code] <= 0) continue;
    for (int s = 2; s <= sim.Seated; ++s) {
      if (!sim.player[s].InHand) continue;
      if (code == 5) {
        sim.seat[s].Score = run.Score(sim.seat[s].Hand, false, 7);
        sim.seat[s].RiverScored = true;
      } else {
        sim.seat[s].Score = run.Score(sim.seat[s].Hand, true, code + 2);
      }
    }
    RemoveWeakest(sim, sim.FoldedByStage[code], 0xFFFFFF, [&](int s) { return sim.seat[s].Score; });
  }
}

// Completes the board for the players still in, from the river backwards.
void CompleteBoard(EngineContext& ctx, Simulation& sim, Deck& deck) {
  for (int pos = 7; pos >= sim.BoardCount + 3; --pos) {
    CardCode c = deck.Deal(ctx.Random);
    for (int s = 1; s <= sim.Seated; ++s)
      if (sim.player[s].InHand) {
        sim.seat[s].Hand.Cards[pos].Card = c;
        sim.seat[s].Score = 0;
        sim.seat[s].RiverScored = false;
      }
  }
}

// Scores the hands still in and counts wins, ties, categories and draw-outs.
void Showdown(const TableModel& m, Run& run, Simulation& sim) {
  auto& seat = sim.seat;
  auto& player = sim.player;
  int32_t best = 0, bestOpp = 0;
  int holders = 0;
  for (int s = 1; s <= sim.Seated; ++s) {
    if (!player[s].InHand) continue;
    if (!seat[s].RiverScored) seat[s].Score = run.Score(seat[s].Hand, false, 7);
    const int32_t sc = seat[s].Score;
    if (sc > best) {
      best = sc;
      holders = 1;
    } else if (sc == best) {
      ++holders;
    }
    if (s >= 2 && sc > bestOpp) bestOpp = sc;
  }
  if (sim.BoardCount < 5 && seat[1].Score > bestOpp &&
      ScoreCategoryIndex(seat[1].Score) > ScoreCategoryIndex(m.MyHandScore))
    ++sim.drawOuts;
  ++sim.oppCategory[ScoreCategoryIndex(bestOpp)];
  for (int s = 1; s <= sim.Seated; ++s) {
    if (!player[s].InHand) continue;
    if (seat[s].Score == best) {
      if (holders == 1)
        ++player[s].Wins;
      else
        ++player[s].Ties;
    }
    ++player[s].Rounds;
    ++player[s].CategoryCounts[ScoreCategoryIndex(seat[s].Score)];
  }
}

// The rounds, with a yield before the first and then one whenever
// the rounds have worked a slice of time (not before each round: see
// PacedYield). False when a shutdown was seen after a yield. A request
// pending after ten rounds ends them early.
bool PlayRounds(EngineContext& ctx, Run& run, Simulation& sim) {
  ctx.Refresh.RefreshPending = false;
  if (!run.YieldAndCheck()) return false;
  for (int32_t r = 1; r <= sim.Iterations; ++r) {
    if (!run.YieldWhenDueAndCheck()) return false;
    if (ctx.Refresh.RefreshPending && r > 10) break;
    Deck deck = sim.FullDeck;
    DealOpponents(ctx, sim, deck);
    FoldWeakest(ctx, run, sim);
    CompleteBoard(ctx, sim, deck);
    Showdown(ctx.Model, run, sim);
  }
  ctx.Refresh.RefreshPending = false;
  return true;
}

// The share of the player's rounds a count makes.
struct RoundShare {
  int32_t rounds;
  float operator()(int32_t count) const {
    return rounds > 0 ? static_cast<float>(count) / static_cast<float>(rounds) : 0.0f;
  }
};

// The player's chart column.
void ShowMyChartColumn(EngineContext& ctx, const SimPlayerRecord& me, RoundShare share) {
  const TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  const int currentRow = ScoreCategoryIndex(m.MyHandScore) - 1;  // -1 for high card: no row
  if (m.HandStage < 4) {
    for (int row = 0; row < kChartRows; ++row) {
      if (row == currentRow)
        v.SetChartCaption(ChartColumn::Me, row, "Current");
      else if (me.CategoryCounts[row + 1] > 0)
        v.SetChartCaption(ChartColumn::Me, row, PercentText(share(me.CategoryCounts[row + 1])));
      TidyChartRow(v, ChartColumn::Me, row);
    }
  } else if (currentRow >= 0 && currentRow < kChartRows) {
    v.SetChartCaption(ChartColumn::Me, currentRow, "Final");
  }
}

// The win and draw-out odds. A shared pot counts as a win.
void ShowOdds(EngineContext& ctx, const SimPlayerRecord& me, int32_t drawOuts, RoundShare share) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  m.WinOdds = share(me.Wins + me.Ties);
  if (m.HandStage < 4) {
    m.DrawOutOdds = share(drawOuts);
    v.SetCaption(EngineLabel::DrawOut, PercentText(m.DrawOutOdds));
  } else {
    m.DrawOutOdds = 0;
    v.SetCaption(EngineLabel::DrawOut, "n/a");
  }
  const std::string winText = PercentText(m.WinOdds);
  v.SetCaption(EngineLabel::WinOdds, winText);
  m.BarContent.WinOddsText = winText;
  v.DrawDataBar(m.BarContent);
}

// The best opponent's chart column, redder the likelier.
void ShowOpponentChartColumn(EngineView& v, const std::array<int32_t, 9>& oppCategory,
                             RoundShare share) {
  for (int row = 0; row < kChartRows; ++row) {
    const int32_t count = oppCategory[row + 1];
    const int q = RoundHalfEven(static_cast<double>(share(count) * 100.0f));
    if (v.ChartBackColor(ChartColumn::Them, row) == kPossibleBack) {
      v.SetChartForeColor(ChartColumn::Them, row, static_cast<uint32_t>(std::min(5 * q, 255)));
      v.SetChartBold(ChartColumn::Them, row, q >= 20);
    }
    if (count > 0) v.SetChartCaption(ChartColumn::Them, row, std::to_string(q) + "%");
    TidyChartRow(v, ChartColumn::Them, row);
  }
}

// The advice score, then the advice.
void ScorePostflopAdvice(EngineContext& ctx, int32_t top) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  float k = m.HandStage == 4 ? 1.1f : 1.0f;
  k += 0.025f * static_cast<float>(-ctx.Opt.AdviceLevelPost);
  if (m.SeatedCount != 2) {
    if (m.PositionPct <= 33)
      k += 0.1f;
    else if (m.PositionPct == 100)
      k -= 0.15f;
    else if (m.PositionPct >= 66)
      k -= 0.1f;
  }
  if (m.OpponentCount == 1) k -= 0.2f;
  const int stillIn = m.SeatedCount - m.FoldedCount;
  // Nobody left to share with gives no divisor: no share, a score of 0.
  m.FairShare = stillIn != 0 ? static_cast<double>(k) / stillIn : 0.0;
  m.AdviceScore = stillIn != 0 ? PostflopAdviceScore(m.WinOdds, m.FairShare) : 0.0;
  if (m.AdviceScore >= 2 && !MyHandAtLeast(m.HoleCards, m.BoardCards, top)) m.AdviceScore = 1.99;
  if (m.AdviceScore < 2 && RoundHalfEven(static_cast<double>(m.WinOdds * 100.0f)) >= 100) {
    v.SetCaption(EngineLabel::WinOdds, ">99%");
    m.BarContent.WinOddsText = ">99%";
    v.DrawDataBar(m.BarContent);
  }
  ComputeAdvice(ctx);
}

}  // namespace

PostflopReport RunPostflopAnalysis(EngineContext& ctx) {
  Run run{ctx};
  PostflopReport report;
  const int32_t top = ShowThinking(ctx, run);
  Simulation sim;
  PrepareSimulation(ctx, sim);
  report.Holdings = RankAmongHoldings(ctx, run, sim);
  const bool finished = PlayRounds(ctx, run, sim);
  const SimPlayerRecord& me = sim.player[1];
  report.Rounds = me.Rounds;
  report.ScorerCalls = run.scorerCalls;
  if (!finished) return report;
  report.Finished = true;

  TableModel& m = ctx.Model;
  // The results stay in the shared state until the next run.
  for (int s = 1; s <= 10; ++s) m.SimPlayer[s] = sim.player[s];
  m.OppCategoryCounts = sim.oppCategory;
  const RoundShare share{me.Rounds};
  ShowMyChartColumn(ctx, me, share);
  ShowOdds(ctx, me, sim.drawOuts, share);
  ShowOpponentChartColumn(ctx.View, sim.oppCategory, share);
  ScorePostflopAdvice(ctx, top);
  return report;
}

}  // namespace ts
