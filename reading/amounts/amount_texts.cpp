/*
 * Turns the amounts that tooltip and control clients show as window text into Money, and detects
 * whether an MpPoker room writes its amounts with a dollar sign. A tooltip's position is mapped to
 * a seat code, or to "M" for the middle pot. ReadAmountFromToolTips re-reads the tooltip list only
 * when its copy in PotReadState is older than the given interval. ReadAmountFromControls re-walks
 * the controls only after kControlsMaxAgeMs and hands the labels to ApplyControlLabels. Because
 * both caches live in PotReadState, the call and the pot answered within one interval come from
 * the same read.
 */
#include "reading/amounts/amount_texts.h"

#include <cstdlib>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/glyphs/ocr.h"
#include "reading/core/rooms.h"

namespace ts {

// Pacific layout: top picks the row, then left picks the seat. "R" and "M" are areas that are not
// seats, and "" lies outside every row. Example: (450, 120) falls in the first row with left below
// 490, so it gives "1".
std::string SeatFromTipPositionPacific(int32_t left, int32_t top) {
  if (top <= 140) return left < 400 ? "10" : left < 490 ? "1" : "2";
  if (top <= 170) return left < 600 ? "9" : "3";
  if (top <= 210) return "R";
  if (top <= 255) return left < 265 ? "8" : left < 650 ? "M" : "4";
  if (top <= 325) return left < 385 ? "7" : left < 505 ? "6" : "5";
  return "";
}

// The rows are checked in order, and leftHalf splits them at x 375. A top between two rows, such
// as 85 or 140, matches none and gives "".
std::string SeatFromTipPosition(int32_t left, int32_t top) {
  bool leftHalf = left <= 375;
  if (top >= 70 && top <= 80) {
    if (leftHalf) return left < 240 ? "10" : "R";
    return left < 450 ? "R" : "1";
  }
  if (top >= 94 && top <= 108) return leftHalf ? "10" : "1";
  if (top >= 109 && top <= 136) return leftHalf ? "9" : "2";
  if (top >= 149 && top <= 205) return leftHalf ? "8" : "3";
  if (top >= 212 && top <= 232) return "M";
  if (top >= 247 && top <= 277) return leftHalf ? "6" : "5";
  if (top >= 278 && top <= 302) return leftHalf ? "7" : "4";
  return "";
}

namespace {

// The amount a Pacific tooltip states: "$" and a number, or a number and "¢".
Money TipAmount(const std::string& text) {
  if (text.empty()) return 0;
  if (text.front() == '$') return Val(std::string_view(text).substr(1));
  // '\xA2' is the cent sign in code page 1252. Val reads the number in Money units, and /100 turns
  // cents into dollars, so "50¢" gives the Money of 0.50.
  if (text.back() == '\xA2') return Val(std::string_view(text).substr(0, text.size() - 1)) / 100;
  return 0;
}

bool IsSeatCode(const std::string& code) {
  return !code.empty() && code.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

Money ReadAmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs, const AmountTable& table,
                             PotReadState& state, const AmountFlags& flags, TooltipReaderEnv& env) {
  (void)flags;
  bool pot = key == "POT";
  if (!pot && key != "CALL") return 0;
  // A pot read accepts seat 0..10. A call needs a seat from 1 to 10.
  if (!(seat <= 10 && (pot || seat >= 1))) return 0;
  Tick now = env.Now();
  // A TipListTick of 0 forces a read, whatever the interval.
  if (state.TipListTick == 0 || TickAge(now, state.TipListTick) > intervalMs) {
    state.TipList = env.ReadToolTips(table.TableWindow);
    state.TipListTick = now;
  }
  int bets = 0;
  Money largest = 0, mine = 0, potSum = 0;
  for (const TooltipInfo& tip : state.TipList) {
    // Tips at non-positive positions are skipped, and so are side-pot tips, so neither feeds the
    // sums.
    if (tip.Left <= 0 || tip.Top <= 0) continue;
    if (UCase(tip.Text).rfind("SIDE POT", 0) == 0) continue;
    Money u = TipAmount(tip.Text);
    if (u <= 0) continue;
    std::string code = table.RoomId == kRoomPacificPoker ? SeatFromTipPositionPacific(tip.Left, tip.Top)
                                                         : SeatFromTipPosition(tip.Left, tip.Top);
    // Numeric codes are seat bets: they add to the pot and compete for the largest bet. "M" adds
    // only to the pot, and "R" or "" adds nothing. Example: bets of 2 and 6 with the player's 2
    // give a call of 4.
    if (IsSeatCode(code)) {
      ++bets;
      if (u > largest) largest = u;
      if (std::atoi(code.c_str()) == seat) mine = u;
      potSum = AddAmounts(potSum, u);
    } else if (code == "M") {
      potSum = AddAmounts(potSum, u);
    }
  }
  if (pot) return potSum;
  return bets > 0 ? largest - mine : 0;
}

void ApplyControlLabels(const std::vector<ControlLabel>& labels, int16_t roomId, PotReadState& state,
                        const AmountFlags& flags) {
  // a holds the call from a CALL or BET label, and b the one from a cost label; a positive a wins.
  Money a = 0, b = 0;
  state.ControlsCall = 0;
  state.ControlsPot = 0;
  // position is 1-based and equals the label prefix's length plus one. "POT: 12" at position 6
  // parses "12"; a text no longer than the prefix parses an empty view.
  auto amountFrom = [&](const std::string& t, std::size_t position) {
    return ParseAmount(t.size() >= position ? std::string_view(t).substr(position - 1) : std::string_view(),
                       roomId, flags);
  };
  // Cost labels count only within 20 pixels of the pot label's left edge. PotLabelLeft survives
  // between walks, so a cost label listed before this walk's pot label is compared with the
  // previous pot label.
  auto underPot = [&](int32_t left) { return std::llabs(static_cast<long long>(left) - state.PotLabelLeft) < 20; };
  for (const ControlLabel& label : labels) {
    std::string t = UCase(label.Title);
    if (Like(t, "POT: *")) {
      state.ControlsPot = amountFrom(t, 6);
      state.PotLabelLeft = label.Left;
    } else if (Like(t, "CALL *") || Like(t, "BET: *")) {
      a = amountFrom(t, 6);
    } else if (Like(t, "COST: *")) {
      if (underPot(label.Left)) b = amountFrom(t, 7);
    } else if (Like(t, "POTT: *")) {
      state.ControlsPot = amountFrom(t, 7);
      state.PotLabelLeft = label.Left;
    } else if (Like(t, "SUMMA: *")) {
      if (underPot(label.Left)) b = amountFrom(t, 8);
    } else if (Like(t, "KOSTEN: *")) {
      if (underPot(label.Left)) b = amountFrom(t, 9);
    }
  }
  state.ControlsCall = a > 0 ? a : b;
}

Money ReadAmountFromControls(std::string_view key, WindowHandle window, const AmountTable& table,
                             PotReadState& state, const AmountFlags& flags, AmountControlsEnv& env) {
  WindowHandle parent = window == 0 ? table.TableWindow : window;
  Tick now = env.Now();
  if (state.ControlsTick == 0 || TickAge(now, state.ControlsTick) > kControlsMaxAgeMs) {
    state.ControlsCall = 0;
    state.ControlsPot = 0;
    state.ControlsTick = now;
    ApplyControlLabels(env.WalkAmountControls(parent), table.RoomId, state, flags);
  }
  // A key starting with P or p selects the pot. Anything else, "" included, selects the call.
  bool pot = !key.empty() && (key.front() == 'P' || key.front() == 'p');
  return pot ? state.ControlsPot : state.ControlsCall;
}

AmountLineReader OcrLineReader(const PixelSource& dc, int16_t roomId, const GlyphSets& glyphs) {
  // The reader keeps dc and glyphs by reference, so both must outlive it.
  return [&dc, roomId, &glyphs](int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t mode,
                                int16_t threshold) {
    OcrEnv env;
    env.Sets = &glyphs;
    env.RoomId = roomId;
    return OcrReadText(dc, left, top, right, bottom, 0, mode, threshold, false, env);
  };
}

bool DetectDollarAmounts(const AmountTable& table, AmountFlags& flags, const AmountLineReader& readLine) {
  // Cleared before the read, so a text that is no amount also clears a flag
  // set by an earlier table, and the text is parsed without a "$" cut.
  flags.DollarAmounts = false;
  int16_t room = table.RoomId;
  // Other rooms need no detection and answer true with the flag left cleared.
  if (!IsMpPokerRoom(room)) return true;
  int32_t d = room == kRoomTheGamingClub ? 3 : 0;
  bool room35 = room == kRoomBetonUSA;
  // Room 35 reads with mode 1 and threshold 0, the others with mode 0 and threshold 15. The Gaming
  // Club's line is moved 3 pixels right.
  std::string s = readLine ? readLine(252 + d, 259, 302 + d, 270, room35 ? 1 : 0, room35 ? 0 : 15) : std::string();
  if (ParseAmount(s, room, flags) <= 0) return false;
  flags.DollarAmounts = s.find('$') != std::string::npos;
  return true;
}

}  // namespace ts
