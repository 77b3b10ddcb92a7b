#include "engine/refresh.h"

#include <algorithm>
#include <cmath>

#include "engine/hand.h"
#include "engine/outs.h"

namespace ts {

uint64_t WideTick(RefreshState& r, Clock& clock) {
  const Tick now = clock.GetTickCount();
  if (now < r.LastTick) ++r.TickWraps;
  r.LastTick = now;
  return (static_cast<uint64_t>(r.TickWraps) << 32) | now;
}

void InitRefreshState(EngineContext& ctx) {
  RefreshState& r = ctx.Refresh;
  r.LastTick = ctx.Time.GetTickCount();
  r.TickWraps = 0;
  r.RefreshRequestTick = r.RefreshServedTick = WideTick(r, ctx.Time);
  r.RefreshBusy = false;
  r.RefreshPending = false;
}

namespace {

// A request's stamp is later than every stamp before it, even when the coarse
// system tick has not moved since the request the running refresh serves;
// otherwise such a request would never be served.
void StampRequest(EngineContext& ctx) {
  RefreshState& r = ctx.Refresh;
  const uint64_t now = WideTick(r, ctx.Time);
  const uint64_t floor = std::max(r.RefreshRequestTick, r.RefreshServedTick) + 1;
  r.RefreshRequestTick = std::max(now, floor);
}

}  // namespace

void RequestRefresh(EngineContext& ctx) {
  RefreshState& r = ctx.Refresh;
  StampRequest(ctx);
  if (r.RefreshBusy) r.RefreshPending = true;
}

void CheckRefresh(EngineContext& ctx) {
  RefreshState& r = ctx.Refresh;
  WideTick(r, ctx.Time);  // keeps the wrap count current while idle
  if (!r.RefreshBusy && RefreshWaiting(r)) RefreshStuff(ctx);
}

void RefreshGameState(TableModel& m) {
  if (m.HoleCards[1] <= 0 || m.HoleCards[2] <= 0) {
    m.HandStage = 0;
    return;
  }
  int gap = 6;
  for (int i = 1; i <= 5; ++i) {
    if (!IsCardCode(m.BoardCards[i])) {
      gap = i;
      break;
    }
  }
  m.HandStage = gap <= 3 ? 1 : gap == 4 ? 2 : gap == 5 ? 3 : 4;
}

void RefreshHandStageOfTable(TableModel& m) {
  RefreshGameState(m);
  if (m.SeatedCount - m.FoldedCount <= 1) m.HandStage = 0;
}

int16_t GetBettingRound(const TableModel& m) {
  if (m.BoardCards[1] != 0 && m.BoardCards[2] != 0 && m.BoardCards[3] != 0) {
    if (m.BoardCards[4] == 0) return 3;
    if (m.BoardCards[5] == 0) return 4;
    return 5;
  }
  return 2;
}

namespace {

// Clears RefreshBusy however the refresh ends, a thrown error included;
// otherwise no later refresh would ever run.
struct BusyGuard {
  RefreshState& r;
  ~BusyGuard() { r.RefreshBusy = false; }
};

const char* PositionText(int pct) {
  if (pct == 100) return "Last";
  if (pct == 0) return "First";
  if (pct < 45) return "Early";
  if (pct < 81) return "Middle";
  return "Late";
}

void ClearDisplays(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  // The needle goes with the advice: a refresh that ends without advice must
  // not leave the previous hand's needle beside an empty advice text.
  m.BarContent.AdviceText.clear();
  m.BarContent.AdviceGauge = kNoGauge;
  v.DrawDataBar(m.BarContent);
  for (int row = 0; row < kChartRows; ++row) {
    for (ChartColumn col : {ChartColumn::Me, ChartColumn::Them}) {
      v.SetChartCaption(col, row, "");
      v.SetChartBackColor(col, row, kColorWhite);
      v.SetChartForeColor(col, row, kColorBlack);
    }
    v.SetChartBold(ChartColumn::Them, row, false);
  }
  v.ClearTopCards();
  v.DrawTopHandNumbers();
  v.SetCaption(EngineLabel::MyRank, "");
  v.SetCaption(EngineLabel::HandRank, "");
  v.SetCaption(EngineLabel::Advice, "");
}

// Folds, and whether any opponent is still in the hand.
void CountFolds(TableModel& m, int seats) {
  int folded = 0, opponentsIn = 0;
  for (int s = 1; s <= seats; ++s) {
    if (m.SeatState[s] >= 2) ++folded;
    if (m.SeatState[s] == kSeatInHand && s != m.MySeat) ++opponentsIn;
  }
  m.FoldedCount = static_cast<int16_t>(folded);
  if (opponentsIn == 0) m.RememberedHoleCards[1] = m.RememberedHoleCards[2] = 0;
}

// Walks once round the table from the seat after the button, counting the
// seated players and those still in the hand (`active`), and the player's
// places among them. The place indexes start from 0 so that a walk that
// misses MySeat cannot leave the previous refresh's places behind. False
// when the walk did not pass the player's seat.
bool WalkFromButton(TableModel& m, int seats, int& active) {
  m.SeatedCount = 0;
  m.MySeatedIndex = 0;
  m.MyActiveIndex = 0;
  active = 0;
  if (seats <= 0) return false;
  bool sawMySeat = false;
  int seat = m.DealerSeat + 1;
  if (seat > seats) seat -= seats;
  if (seat < 1 || seat > seats) seat = (((m.DealerSeat % seats) + seats) % seats) + 1;
  for (int k = 0; k < seats; ++k) {
    const bool mine = seat == m.MySeat;
    if (m.SeatState[seat] != kSeatEmpty || mine) {
      ++m.SeatedCount;
      if (mine) m.MySeatedIndex = m.SeatedCount;
    }
    if (m.SeatState[seat] == kSeatInHand || mine) {
      ++active;
      if (mine) {
        m.MyActiveIndex = static_cast<int16_t>(active);
        sawMySeat = true;
      }
    }
    seat = seat == seats ? 1 : seat + 1;
  }
  return sawMySeat;
}

// The position among the players still in the hand (halves to even) and its
// label.
void SetPosition(EngineContext& ctx, int active) {
  TableModel& m = ctx.Model;
  if (active <= 1) {
    m.PositionPct = 100;
  } else {
    m.PositionPct = static_cast<int16_t>(std::nearbyint(100.0 / (active - 1) * (m.MyActiveIndex - 1)));
  }
  ctx.View.SetCaption(EngineLabel::Position,
                      m.BarContent.HandText == kNotInHand ? "" : PositionText(m.PositionPct));
}

// Heads up the button posts the small blind unless the option says the
// button is the big blind.
void SetBlinds(TableModel& m, bool buttonIsBigBlind) {
  if (m.SeatedCount == 2 && !buttonIsBigBlind) {
    m.IsSmallBlind = m.MySeat == m.DealerSeat;
    m.IsBigBlind = !m.IsSmallBlind;
  } else {
    m.IsSmallBlind = m.MySeatedIndex == 1;
    m.IsBigBlind = m.MySeatedIndex == 2;
  }
}

// Folds by betting round; a fold code later than the current round counts
// under the current round.
void CountFoldsByStage(TableModel& m, int seats) {
  for (int k = 2; k <= 5; ++k) m.FoldedByStage[k] = 0;
  const int current = m.HandStage + 1 < 2 ? 2 : m.HandStage + 1;
  for (int s = 1; s <= seats; ++s) {
    const int code = m.SeatState[s];
    if (code >= 2) ++m.FoldedByStage[code > current ? current : code];
  }
}

void CountUnknownCards(TableModel& m) {
  int known = 0;
  for (int c = 1; c <= 52; ++c)
    if (m.KnownCards[c]) ++known;
  m.UnknownCardCount = static_cast<int16_t>(52 - known);
}

// After the flop: the simulation, then the odds it found against the next
// card or the river.
void RunPostflopOdds(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  v.SetCaption(EngineLabel::DrawOutCaption, "Drawing Out");
  v.SetCaption(EngineLabel::WinOddsAgainst, "");
  m.DrawOutOdds = 0;
  if (ctx.Steps.Postflop) ctx.Steps.Postflop(ctx);
  // A run that stopped for a shutdown wrote nothing more; neither does the
  // refresh, as the windows may be gone.
  if (ctx.Refresh.ShuttingDown) return;
  // The simulation yields, so the stage is read again as it now stands.
  if (m.HandStage == 4) {
    v.SetCaption(EngineLabel::PotOddsCaption, "Pot odds vs: winning");
    v.SetMidBarPicture(2);
    v.SetCaption(EngineLabel::WinOddsAgainst, OddsAgainstText(m.WinOdds, 2, ctx.DecimalSeparator));
  } else {
    v.SetCaption(EngineLabel::PotOddsCaption, "Pot odds vs: drawing out");
    v.SetMidBarPicture(1);
    v.SetCaption(EngineLabel::WinOddsAgainst, OddsAgainstText(m.DrawOutOdds, 2, ctx.DecimalSeparator));
  }
}

}  // namespace

void RefreshStuff(EngineContext& ctx) {
  RefreshState& r = ctx.Refresh;
  TableModel& m = ctx.Model;
  // Re-entry: only note the request; the running refresh's simulation sees
  // it and the timer serves it afterwards.
  if (r.RefreshBusy) {
    StampRequest(ctx);
    r.RefreshPending = true;
    return;
  }
  r.RefreshBusy = true;
  BusyGuard guard{r};  // clears RefreshBusy however the refresh ends
  r.RefreshServedTick = r.RefreshRequestTick;

  // The seat arrays hold ten seats; a larger count cannot be walked.
  const int seats = m.SeatCount < 0 ? 0 : m.SeatCount > 10 ? 10 : m.SeatCount;
  CountFolds(m, seats);
  int active = 0;
  if (!WalkFromButton(m, seats, active)) return;
  // No hand to look at.
  if (m.SeatedCount <= 1 || m.DealerSeat < 1) return;
  SetPosition(ctx, active);
  SetBlinds(m, ctx.Opt.chkDBB);
  // No hand once at most one player is left.
  RefreshHandStageOfTable(m);
  CountFoldsByStage(m, seats);
  ClearDisplays(ctx);
  CountOuts(ctx);
  CountUnknownCards(m);
  if (m.HandStage == 1) {
    if (ctx.Steps.Preflop) ctx.Steps.Preflop(ctx);
  } else if (m.HandStage >= 2 && m.HandStage <= 4) {
    RunPostflopOdds(ctx);
  }
}

}  // namespace ts
