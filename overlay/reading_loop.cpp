#include "overlay/reading_loop.h"

#include <exception>

#include "engine/hand.h"
#include "engine/refresh.h"
#include "engine/score_hand.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"
#include "reading/identify/realmoney.h"

namespace ts {
namespace {

constexpr int kMaxSeats = 10;

// A point of the pause and felt tests, in the table window's frame.
struct Probe {
  int32_t X, Y;
};

// The Casino family's game view: each group holds a bright point.
constexpr Probe kCasinoGroups[3][2] = {{{204, 213}, {601, 213}}, {{201, 213}, {598, 213}}, {{206, 286}, {603, 286}}};
constexpr int16_t kCasinoBright = 30;
constexpr Probe kCasinoRoom56Extra{782, 51};
constexpr int16_t kCasinoRoom56Bright = 20;
// The main client's prompt: the first two black, the third not.
constexpr Probe kMainClientPoints[3] = {{523, 180}, {285, 180}, {285, 185}};
// Room 4's felt.
constexpr Probe kRoom4Felt{376, 184};
constexpr int16_t kRoom4FeltGreen = 50;

// The working data of one tick.
struct TickData {
  std::array<bool, 11> SeenWithCards{};  // seats 1..10
  std::array<bool, 53> Known{};          // cards 1..52
  bool Changed = false;
  int InHandCount = 0;
};

void MarkKnown(TickData& t, CardCode c) {
  if (IsCardCode(c)) t.Known[static_cast<size_t>(c)] = true;
}

bool Bright(TableReadPort& table, Probe p, int16_t threshold) {
  return MaxRGB(table.ReadTablePixel(p.X, p.Y)) >= threshold;
}

// The client-family tests of whether the client shows its game view (and
// not a pause, a prompt or a view of its own). False when the tick ends
// (paused).
bool PassesPauseTests(ReadingLoopContext& ctx) {
  const int16_t room = ctx.Room.RoomId;
  TableReadPort& table = ctx.Table;
  bool paused = false;
  if (IsCasinoExeRoom(room)) {
    bool all = true;
    for (const auto& group : kCasinoGroups)
      all = all && (Bright(table, group[0], kCasinoBright) || Bright(table, group[1], kCasinoBright));
    if (room == kRoomNoblePoker) all = all && Bright(table, kCasinoRoom56Extra, kCasinoRoom56Bright);
    if (!all) paused = true;
  }
  if (IsMainClientRoom(room)) {
    if (table.ReadTablePixel(kMainClientPoints[0].X, kMainClientPoints[0].Y) == 0 &&
        table.ReadTablePixel(kMainClientPoints[1].X, kMainClientPoints[1].Y) == 0 &&
        table.ReadTablePixel(kMainClientPoints[2].X, kMainClientPoints[2].Y) != 0)
      paused = true;
  }
  if (IsPacificRoom(room)) {
    // Board card 3's point, found through the card reader's layout: a failed
    // read there with a clear window means the client shows a view of its
    // own.
    const TablePoint p = ctx.Table.CardPoint(0, 3);
    if (IsUnreadable(table.ReadTablePixel(p.X, p.Y)) &&
        ctx.Windows.CheckTableCovered(true) == CoverResult::Clear)
      paused = true;
  }
  if (IsCarbonPokerRoom(room) && !table.CarbonHeight573()) {
    if (ctx.Windows.FindFlashTablePane() != ctx.Windows.TableWindow()) {
      ctx.View.SetStatusText(kPausingUntilReturn);
      paused = true;
    }
  }
  if (paused) {
    // The data bar keeps what it showed until the game view returns.
    ctx.Overlay.DataBarParked = true;
    if (ctx.View.StatusText().empty()) ctx.View.SetStatusText(kUserPrompt);
    return false;
  }
  if (ctx.Overlay.DataBarParked) {
    ctx.Overlay.DataBarParked = false;
    ctx.View.MoveDataBar(ctx.Overlay.DataBarHomeLeft, ctx.Overlay.DataBarHomeTop);
    ctx.Overlay.RegionDirty = true;
  }
  ctx.View.SetStatusText("");
  return true;
}

// Ends the tick on a visibility condition: the status text, the paused flag
// and the data bar's error page.
void PauseReading(ReadingLoopContext& ctx, std::string_view text) {
  ctx.View.SetStatusText(text);
  ctx.Overlay.ReadingPaused = true;
  ctx.View.DrawDataBarPrompt();
}

// The status text of a covering test's result; "" when it passes.
const char* CoveredText(CoverResult result, bool room69Grid) {
  switch (result) {
    case CoverResult::Clear: return "";
    case CoverResult::Overlay: return kCoveringGameWindow;
    case CoverResult::NoWindow: return room69Grid ? kGameWindowCovered : kGameWindowOffscreen;
    case CoverResult::SiblingPane: return room69Grid ? kUserPrompt : kGameWindowCovered;
    default: return kGameWindowCovered;
  }
}

// The tests of whether the table can be seen: minimised, off the screen,
// covered, or (one room) its felt hidden. False when the tick ends (paused).
bool PassesVisibilityTests(ReadingLoopContext& ctx) {
  const int16_t room = ctx.Room.RoomId;
  std::string text;
  if (IsPartyGamingRoom(room)) {
    // No covering test for this family: only a minimised table pauses.
    if (ctx.Windows.TableShowState() == 1) text = kGameWindowMinimized;
  } else if (IsCarbonPokerRoom(room)) {
    // No covering test either: a pixel read that fails while the seats are
    // read pauses the tick instead (RunReadingTick).
    WindowRect r;
    if (ctx.Windows.TableWindowRect(r) && r.left < -600) text = kGameWindowOffscreen;
  } else if (room == kRoomBodogPoker) {
    WindowRect r;
    if (ctx.Windows.TableWindowRect(r)) {
      if (r.left < 0) {
        text = kGameWindowOffscreen;
      } else {
        // The lobby shows another table in its pane.
        if (!ctx.Windows.BodogOwnWindow() && ctx.Windows.FindBodogTablePane() != ctx.Windows.TableWindow() &&
            !Like(UCase(ctx.Room.TableTitle), "*SIMULATOR*"))
          text = "(Pausing until Game \"" + ctx.Room.TableTitle + "\" returns to main window)";
        else
          text = CoveredText(ctx.Windows.CheckTableCovered(false), true);
      }
    }
  } else {
    // The overlay's own showdown labels lie over the table: they do not cover it.
    CoverResult covered = ctx.Windows.CheckTableCovered(true);
    if (covered == CoverResult::Overlay && ctx.Overlay.ShowdownShown) covered = CoverResult::Clear;
    text = CoveredText(covered, false);
  }
  if (text.empty() && room == kRoomPokerStars &&
      GreenExcess(ctx.Table.ReadTablePixel(kRoom4Felt.X, kRoom4Felt.Y)) < kRoom4FeltGreen)
    text = kGameWindowCovered;
  if (!text.empty()) {
    PauseReading(ctx, text);
    return false;
  }
  ctx.View.SetStatusText("");
  return true;
}

// A new dealer only when two readings in a row say so.
void ReadDealer(ReadingLoopContext& ctx, TickData& t) {
  TableModel& m = ctx.Engine.Model;
  if (ctx.Table.FindDealerButtonSeat() == m.DealerSeat) return;
  const int16_t second = ctx.Table.FindDealerButtonSeat();
  if (second == m.DealerSeat) return;
  m.DealerSeat = second;
  t.Changed = true;
}

// A card from the debug ini when a value is given there; nullopt-like -1
// when the value is empty (the card is read from the table).
int DebugCard(ReadingLoopContext& ctx, const std::string& key) {
  const std::string v = ctx.Program.ReadDebugSetting(key);
  if (v.empty()) return -1;
  return ParseCardText(v);
}

// The player's two cards as the table shows them.
void ReadHoleCards(ReadingLoopContext& ctx, CardCode& c1, CardCode& c2) {
  const int16_t seat = ctx.Engine.Model.MySeat;
  if (ctx.DebugMode) {
    const int d1 = DebugCard(ctx, "PlayerCard1");
    const int d2 = DebugCard(ctx, "PlayerCard2");
    c1 = d1 >= 0 ? static_cast<CardCode>(d1) : ctx.Table.ReadCard(seat, 1);
    c2 = d2 >= 0 ? static_cast<CardCode>(d2) : ctx.Table.ReadCard(seat, 2);
    return;
  }
  c1 = ctx.Table.ReadCard(seat, 1);
  c2 = ctx.Table.ReadCard(seat, 2);
  if (IsCarbonPokerRoom(ctx.Room.RoomId) && UCase(ctx.Room.RealMoneyFlag) == "U") {
    const int16_t money = ctx.Table.IsCarbonRealMoney();
    ctx.Room.RealMoneyFlag = RealMoneyFlagFor(money);
  }
}

void SetSeatState(TableModel& m, int16_t seat, int16_t state) {
  if (seat >= 1 && seat <= kMaxSeats) m.SeatState[static_cast<size_t>(seat)] = state;
}

void MarkSeen(TickData& t, int16_t seat) {
  if (seat >= 1 && seat <= kMaxSeats) t.SeenWithCards[static_cast<size_t>(seat)] = true;
}

// The player's cards read, taken into the hand: a new pair starts his hand;
// no pair, once his seat shows no cards, keeps the remembered pair or ends
// his hand. False when the tick ends.
bool TakeHoleCards(ReadingLoopContext& ctx, TickData& t, CardCode& c1, CardCode& c2) {
  TableModel& m = ctx.Engine.Model;
  ReadingLoopState& loop = ctx.Loop;
  // One card read: the other is still being dealt or hidden for a moment.
  if ((c1 == 0) != (c2 == 0)) return false;
  if (c1 > 0 && c2 > 0 && c1 != c2) {
    MarkSeen(t, m.MySeat);
    const bool sameHand = m.RememberedHoleCards[1] != 0 && m.RememberedHoleCards[2] != 0 &&
                          m.RememberedHoleCards[1] == c1 && m.RememberedHoleCards[2] == c2;
    m.RememberedHoleCards[1] = c1;
    m.RememberedHoleCards[2] = c2;
    MarkKnown(t, c1);
    MarkKnown(t, c2);
    if (loop.HandPhase != 1 || !sameHand) {
      loop.HandPhase = 1;
      t.Changed = true;
      for (int16_t s = 1; s <= m.SeatCount && s <= kMaxSeats; ++s)
        if (s != m.MySeat) m.SeatState[static_cast<size_t>(s)] = kSeatEmpty;
      // A covered place must not answer a card of the last hand.
      ctx.Table.ClearCardCache();
      m.BarContent.HandText.clear();
      ctx.Engine.View.DrawDataBar(m.BarContent);
    }
    SetSeatState(m, m.MySeat, kSeatInHand);
    return true;
  }
  // No usable pair. While his seat may still show cards (a pointer or an
  // animation over the faces for a moment), nothing is taken from this tick:
  // a fold here would start a new hand next tick and lose the others' folds.
  if (ctx.Table.SeatHasCards(m.MySeat) != SeatCards::No) return false;
  if (m.RememberedHoleCards[1] > 0 && m.RememberedHoleCards[2] > 0 && ctx.Engine.Opt.KeepCardsAfterFold) {
    // The engine goes on with the remembered pair until a new pair is read.
    if (loop.HandPhase == 1) loop.HandPhase = 2;
    c1 = m.RememberedHoleCards[1];
    c2 = m.RememberedHoleCards[2];
    MarkKnown(t, c1);
    MarkKnown(t, c2);
    SetSeatState(m, m.MySeat, kSeatInHand);
    MarkSeen(t, m.MySeat);
    return true;
  }
  if (loop.HandPhase == 1) {
    // He folded in the current betting round.
    loop.HandPhase = 0;
    t.Changed = true;
    SetSeatState(m, m.MySeat, GetBettingRound(m));
  }
  m.RememberedHoleCards[1] = m.RememberedHoleCards[2] = 0;
  m.BarContent.HandText = kNotInHand;
  m.BarContent.AdviceGauge = kNoGauge;
  m.BarContent.WinOddsText.clear();
  ctx.Engine.View.ClearOuts();
  ctx.Engine.View.DrawDataBar(m.BarContent);
  return true;
}

// Keeps the hole cards read and shows them on the data bar.
void StoreHoleCards(ReadingLoopContext& ctx, TickData& t, CardCode c1, CardCode c2) {
  TableModel& m = ctx.Engine.Model;
  if (m.HoleCards[1] != c1 || m.HoleCards[2] != c2) {
    m.HoleCards[1] = c1;
    m.HoleCards[2] = c2;
    t.Changed = true;
  }
  m.BarContent.Card1Text = CardText(m.HoleCards[1]);
  m.BarContent.Card2Text = CardText(m.HoleCards[2]);
  ctx.Engine.View.DrawDataBar(m.BarContent);
}

// The board cards.
void ReadBoard(ReadingLoopContext& ctx, TickData& t) {
  TableModel& m = ctx.Engine.Model;
  for (int16_t pos = 1; pos <= 5; ++pos) {
    CardCode c = 0;
    bool fromIni = false;
    if (ctx.DebugMode) {
      const CardCode d = ParseCardText(ctx.Program.ReadDebugSetting("CommCard" + std::to_string(pos)));
      if (d > 0) {
        c = d;
        fromIni = true;
      }
    }
    if (!fromIni) c = ctx.Table.ReadCard(0, pos);
    MarkKnown(t, c);
    if (m.BoardCards[static_cast<size_t>(pos)] != c) {
      m.BoardCards[static_cast<size_t>(pos)] = c;
      t.Changed = true;
    }
  }
}

// The other seats' states from whether they show cards, and the info
// window's count of seats in the hand and folded. A seat whose test cannot
// tell keeps its state.
void ReadOtherSeats(ReadingLoopContext& ctx, TickData& t) {
  TableModel& m = ctx.Engine.Model;
  for (int16_t s = 1; s <= m.SeatCount && s <= kMaxSeats; ++s) {
    if (s == m.MySeat) continue;
    int16_t& state = m.SeatState[static_cast<size_t>(s)];
    switch (ctx.Table.SeatHasCards(s)) {
      case SeatCards::Yes:
        MarkSeen(t, s);
        if (state != kSeatInHand) {
          state = kSeatInHand;
          t.Changed = true;
        }
        break;
      case SeatCards::No:
        if (state == kSeatInHand) {
          state = GetBettingRound(m);
          t.Changed = true;
        }
        break;
      case SeatCards::Unknown: break;
    }
  }
  int folded = 0;
  t.InHandCount = 0;
  for (int16_t s = 1; s <= m.SeatCount && s <= kMaxSeats; ++s) {
    if (m.SeatState[static_cast<size_t>(s)] >= 2) ++folded;
    if (t.SeenWithCards[static_cast<size_t>(s)]) ++t.InHandCount;
  }
  ctx.View.SetFoldedText(FoldedText(t.InHandCount, folded));
}

// Looks for a showdown (outside the Carbon family) once the river is out or
// at most one seat was seen holding cards: when two seats or more show both
// their cards, they go on show. True when a showdown is on show and the tick
// ends.
bool ShowdownOnShow(ReadingLoopContext& ctx, TickData& t) {
  TableModel& m = ctx.Engine.Model;
  ReadingLoopState& loop = ctx.Loop;
  const bool look = !IsCarbonPokerRoom(ctx.Room.RoomId) &&
                    (IsCardCode(m.BoardCards[5]) || t.InHandCount <= 1);
  if (look) {
    loop.RevealedSeatCount = 0;
    for (int16_t s = 1; s <= kMaxSeats; ++s) {
      auto& cards = loop.ShowdownCards[static_cast<size_t>(s)];
      if (s > m.SeatCount) {
        cards[1] = 0;
        continue;
      }
      cards[1] = ctx.Table.ReadCard(s, 1);
      if (!IsCardCode(cards[1])) continue;
      cards[2] = ctx.Table.ReadCard(s, 2);
      if (!IsCardCode(cards[2])) continue;
      MarkKnown(t, cards[1]);
      MarkKnown(t, cards[2]);
      ++loop.RevealedSeatCount;
      MarkSeen(t, s);
    }
    if (loop.RevealedSeatCount >= 2) {
      for (size_t c = 1; c <= 52; ++c) m.KnownCards[c] = t.Known[c];
      ctx.View.ShowShowdown();
      return true;
    }
  }
  loop.ShowdownSimDone = false;
  if (ctx.View.ParkShowdownLabels()) ctx.Overlay.RegionDirty = true;
  ctx.Overlay.ShowdownShown = false;
  return false;
}

// The player's hand score, and its name on the data bar.
void ScoreMyHand(ReadingLoopContext& ctx) {
  TableModel& m = ctx.Engine.Model;
  HandCards hand;
  int n = 0;
  for (size_t i = 1; i <= 2; ++i)
    if (m.HoleCards[i] > 0) hand.Cards[static_cast<size_t>(++n)].Card = m.HoleCards[i];
  for (size_t i = 1; i <= 5; ++i)
    if (m.BoardCards[i] > 0) hand.Cards[static_cast<size_t>(++n)].Card = m.BoardCards[i];
  FillHandSuitsRanks(hand, 7);
  m.MyHandScore = ScoreHand(hand, false, 7);
  if (m.BarContent.HandText == kNotInHand) return;
  if (hand.Count == 2) {
    m.BarContent.HandText = StartingHandName(*ctx.Texts, hand);
    ctx.Engine.View.DrawDataBar(m.BarContent);
  } else {
    // The engine's refresh repaints the data bar.
    m.BarContent.HandText = m.MyHandScore > 0 ? HandScoreText(*ctx.Texts, m.MyHandScore) : "";
  }
}

}  // namespace

std::string FoldedText(int inHand, int folded) {
  return std::to_string(inHand) + " (" + std::to_string(folded) + " folded)";
}

void FindBlindSeats(const TableModel& m, bool dealerIsBigBlind, int16_t& smallBlind, int16_t& bigBlind) {
  smallBlind = bigBlind = 0;
  const int16_t dealer = m.DealerSeat;
  if (dealer < 1 || dealer > kMaxSeats) return;
  int counted = 0;
  for (int16_t s = dealer % kMaxSeats + 1; s != dealer; s = s % kMaxSeats + 1) {
    if (m.SeatState[static_cast<size_t>(s)] == kSeatEmpty) continue;
    ++counted;
    if (counted == 1) smallBlind = s;
    else if (counted == 2) bigBlind = s;
  }
  if (counted == 1) {
    // Heads up the dealer posts one of the blinds.
    if (dealerIsBigBlind) {
      bigBlind = dealer;
    } else {
      bigBlind = smallBlind;
      smallBlind = dealer;
    }
  }
}

void RunReadingTick(ReadingLoopContext& ctx) {
  TableModel& m = ctx.Engine.Model;
  OverlayState& ov = ctx.Overlay;
  if (ov.State == OverlayPhase::WaitingForUser) {
    ctx.View.SetStatusText(kWaitingForUserReady);
    return;
  }
  if (ov.State == OverlayPhase::SeatSelection || m.MySeat == 0) {
    ctx.View.SetStatusText(kWaitingForUserLocation);
    return;
  }
  // The engine counts the seats of the table held.
  m.SeatCount = ctx.Room.SeatCount;
  if (ctx.Windows.TableWindow() == 0 || ctx.Room.RoomId == kNoRoom || ctx.Room.SeatCount < 1) {
    ctx.View.SetStatusText("");
    return;
  }
  if (ctx.Room.RoomId == kRoomBodogPoker) ctx.View.PlaceDataBar();
  if (!PassesPauseTests(ctx)) return;
  if (!PassesVisibilityTests(ctx)) return;

  TickData t;
  ReadDealer(ctx, t);
  CardCode c1 = 0, c2 = 0;
  ReadHoleCards(ctx, c1, c2);
  if (!TakeHoleCards(ctx, t, c1, c2)) return;
  StoreHoleCards(ctx, t, c1, c2);
  ReadBoard(ctx, t);
  RefreshGameState(m);
  ReadOtherSeats(ctx, t);
  if ((IsCarbonPokerRoom(ctx.Room.RoomId) || IsPartyGamingRoom(ctx.Room.RoomId)) && ctx.Table.PixelReadFailed() &&
      !ctx.View.ShowdownLabelsStand()) {
    PauseReading(ctx, kGameWindowCovered);
    return;
  }
  if (ov.ReadingPaused) {
    ov.ReadingPaused = false;
    ctx.View.DrawDataBarPrompt();
  }
  if (ShowdownOnShow(ctx, t)) return;
  if (t.Changed && m.DealerSeat > 0)
    FindBlindSeats(m, ctx.Engine.Opt.chkDBB, ctx.Loop.SmallBlindSeat, ctx.Loop.BigBlindSeat);
  RunAmountsStep(ctx.Engine, ov, ctx.Room.RoomId, ctx.Amounts, t.Changed);
  ScoreMyHand(ctx);
  for (size_t c = 1; c <= 52; ++c) m.KnownCards[c] = t.Known[c];
  if (t.Changed) RequestRefresh(ctx.Engine);
}

void tmrAutoWatcher_Timer(ReadingLoopContext& ctx) {
  // Outside the guard: ending the program is no failure of the tick.
  if (ctx.Program.QuitFileExists()) {
    ctx.Program.EndProgram();
    return;
  }
  try {
    RunReadingTick(ctx);
  } catch (const std::exception& e) {
    ctx.Program.FailAndEnd(e.what());
  } catch (...) {
    ctx.Program.FailAndEnd("An unknown failure in the table-reading loop.");
  }
}

}  // namespace ts
