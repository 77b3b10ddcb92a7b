/*
 * Answers keyed queries (POT, CALL, IS9) about a table for two clients by reading the table
 * window's tooltip list. `RefreshList` keeps that list in a `TooltipReadState` and rereads it only
 * when it is stale or belongs to another window. The UltimateBet path sums texts containing " Bet
 * = " and the main pot. The FullTilt path seats each bet by its tool position through the
 * `kSeatRules` and `kBetSpots` tables, and may replace the main pot text with a glyph-read line or
 * skip it after pixel checks. Amounts are formatted by `AmountAnswerText`, and a thrown exception
 * becomes an empty answer.
 */
#include "reading/tooltips/tooltip_readers.h"

#include <algorithm>
#include <exception>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/colour.h"
#include "reading/core/room_ids.h"
#include "reading/glyphs/ocr.h"
#include "reading/core/parse_amount.h"

namespace ts {
namespace {

// Empties and refills the kept list when it is older than 1000 ms, was never
// filled, or was read from another window.
void RefreshList(TooltipReadState& state, WindowHandle window, TooltipReaderEnv& env, bool yieldFirst) {
  const Tick now = env.Now();
  if (state.Filled && state.Window == window && TickAge(now, state.FilledAt) <= kTooltipListMaxAgeMs) return;
  // The list is emptied and marked unfilled before the read. A read that throws therefore leaves
  // no stale tools behind and is retried on the next call.
  state.List.clear();
  state.Filled = false;
  // Only the FullTilt path lets pending events run before reading.
  if (yieldFirst) env.DoEvents();
  state.List = env.ReadToolTips(window);
  state.Window = window;
  state.FilledAt = env.Now();
  state.Filled = true;
}

bool HasDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Matches tool counts of the form 2 × seats + 1. Any other count gives 0, and the caller answers
// "" for it.
int16_t UltimateBetSeats(std::size_t tools) {
  switch (tools) {
    case 5: return 2;
    case 13: return 6;
    case 21: return 10;
    default: return 0;
  }
}

// The amount after " Bet = "; false when the text holds no bet.
bool BetAmount(const std::string& text, Money& amount) {
  constexpr std::string_view kBet = " Bet = ";
  // "Ann Bet = $5" finds " Bet = " at 3, so "$5" is parsed. A text that starts with "Bet = "
  // without the leading blank does not count.
  const size_t at = text.find(kBet);
  if (at == std::string::npos) return false;
  amount = ParseAmount(std::string_view(text).substr(at + kBet.size()), kRoomUltimateBet);
  return true;
}

// "Main Pot is $12.50 (rake)": the text from the 13th character to the first
// blank at or after it.
Money UltimateBetMainPot(const std::string& text) {
  constexpr size_t kStart = 12;
  // Example: in "Main Pot is $12.50 (rake)", index 12 is '$' and the next blank is at 18, so
  // "$12.50" is parsed. A text of 12 characters or fewer gives 0.
  if (text.size() <= kStart) return 0;
  const size_t blank = text.find(' ', kStart);
  return ParseAmount(text.substr(kStart, blank == std::string::npos ? std::string::npos : blank - kStart),
                     kRoomUltimateBet);
}

std::string UltimateBet(std::string_view key, TooltipReadState& state, const TooltipTable& table,
                        TooltipReaderEnv& env) {
  RefreshList(state, table.TableWindow, env, false);
  const int16_t seats = UltimateBetSeats(state.List.size());
  if (seats == 0) return "";
  if (key == "POT") {
    Money pot = 0, amount = 0;
    for (const TooltipInfo& t : state.List) {
      if (BetAmount(t.Text, amount))
        pot = AddAmounts(pot, amount);
      else if (Like(t.Text, "Main Pot is *"))
        pot = AddAmounts(pot, UltimateBetMainPot(t.Text));
    }
    return AmountAnswerText(pot);
  }
  Money largest = 0, mine = 0, amount = 0;
  for (size_t i = 0; i < state.List.size(); ++i) {
    if (!BetAmount(state.List[i].Text, amount)) continue;
    largest = std::max(largest, amount);
    // The tool at index seats + 1 counts as mine. With 5 tools that is index 3.
    if (i == static_cast<size_t>(seats) + 1) mine = amount;
  }
  // CALL is the largest bet minus mine.
  return AmountAnswerText(largest - mine);
}

bool IsPureWhite(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return r == 255 && g == 255 && b == 255;
}

Colour DirectPixel(const TooltipTable& table, int32_t x, int32_t y) {
  const PixelSource* dc = table.Pixels ? table.Pixels->TableDC : nullptr;
  return dc ? dc->Pixel(x, y) : kUnreadable;
}

// The pot line read by glyph recognition when the white marker shows; false
// when it does not.
bool GlyphPotText(const TooltipTable& table, std::string& text) {
  if (!table.Pixels) return false;
  // Scans a box 101 pixels wide and 11 high for a pure white pixel, and stops at the first one
  // found.
  const int32_t x0 = table.SeatCount == 9 ? 320 : 362;
  const int32_t y0 = table.SeatCount == 9 ? 306 : 375;
  bool white = false;
  for (int32_t x = x0; x <= x0 + 100 && !white; ++x)
    for (int32_t y = y0; y <= y0 + 10 && !white; ++y) white = IsPureWhite(table.Pixels->ReadTablePixel(x, y));
  if (!white) return false;
  text.clear();
  if (table.Pixels->TableDC) {
    OcrEnv ocr;
    ocr.Sets = table.Glyphs;
    ocr.RoomId = kRoomFullTilt;
    const std::string read = OcrReadText(*table.Pixels->TableDC, 320, 277, 470, 287, 0, 1, 80, false, ocr);
    // Drops the first 9 characters of the line read. When there is no device context or the line
    // is too short, the text stays empty but the result is still true, so the main pot tool is
    // then skipped.
    if (read.size() > 9) text = read.substr(9);
  }
  return true;
}

std::string FullTiltIs9(const TooltipReadState& state, const TooltipTable& table) {
  if (table.ViewStyle != 0) return "U";
  for (const TooltipInfo& t : state.List)
    if (Like(UCase(t.Text), "MAIN POT: *")) return t.Left == 301 ? "Y" : "N";
  return "U";
}

std::string FullTiltAmounts(std::string_view key, int16_t seat, const TooltipReadState& state,
                            const TooltipTable& table) {
  std::string glyphPot;
  const bool white = GlyphPotText(table, glyphPot);
  const PixelSource* dc = table.Pixels ? table.Pixels->TableDC : nullptr;
  Money pot = 0, largest = 0, mine = 0;
  for (const TooltipInfo& t : state.List) {
    // Tools at a non-positive Left or Top are never counted.
    if (t.Left <= 0 || t.Top <= 0) continue;
    const size_t cr = t.Text.find('\r');
    std::string amountText;
    bool isBet = false;
    if (Like(UCase(t.Text), "MAIN POT: *")) {
      if (white)
        amountText = glyphPot;
      else if (GreenExcess(DirectPixel(table, 312, 330)) > 50)
        amountText.clear();
      else {
        const std::string line = cr != std::string::npos && cr > 0 ? t.Text.substr(0, cr) : t.Text;
        // "Main Pot: " is 10 characters long, so "Main Pot: $12.50" leaves "$12.50". Only the text
        // before the first CR is used.
        amountText = line.size() > 10 ? line.substr(10) : "";
      }
    } else if (!t.Text.empty() && cr == std::string::npos) {
      amountText = t.Text;
      isBet = true;
    }
    // Read as an amount, decimal point and all; a text without digits says
    // nothing.
    if (amountText.empty() || !HasDigit(amountText)) continue;
    const Money amount = ParseAmount(amountText, kRoomFullTilt);
    if (!isBet) {
      // The main pot adds to the pot, but never to the largest bet or to mine.
      pot = AddAmounts(pot, amount);
      continue;
    }
    // `TooltipSeatNumber` answers "-1" for a position in a gap and "0" when felt shows at the
    // seat's bet spot. Both are skipped.
    const int betSeat = std::stoi(TooltipSeatNumber(t.Left, t.Top, table.SeatCount, dc));
    if (betSeat <= 0) continue;
    pot = AddAmounts(pot, amount);
    largest = std::max(largest, amount);
    if (betSeat == seat) mine = amount;
  }
  return AmountAnswerText(key == "POT" ? pot : largest - mine);
}

struct SeatRule {
  int16_t seats;
  int32_t fromL, toL;  // inclusive
  int32_t lowerAbove;  // T above this: the lower seat
  int16_t lowerSeat;
  int16_t upperSeat;
};

// Seat by the tool's position: the first row whose range holds L. The gaps
// (9 seats: L 200 to 224, 351 to 374 and 601) belong to no seat.
constexpr int32_t kAny = 0;
// Example: with 9 seats, L 180 and T 300 match the first row, and since 300 > 225 the seat is 7.
// Where lowerSeat equals upperSeat, Top does not matter.
constexpr SeatRule kSeatRules[] = {
    {9, INT32_MIN, 199, 225, 7, 8}, {9, 225, 275, kAny, 6, 6},      {9, 276, 350, kAny, 9, 9},
    {9, 375, 500, 250, 5, 1},       {9, 501, 600, 250, 4, 2},       {9, 602, INT32_MAX, kAny, 3, 3},
    {6, INT32_MIN, 274, 250, 4, 5}, {6, 275, 389, kAny, 6, 6},      {6, 390, 499, kAny, 3, 3},
    {6, 500, INT32_MAX, 250, 2, 1}, {2, INT32_MIN, INT32_MAX, 250, 1, 2},
};

struct BetSpot {
  int16_t seats, seat;
  int32_t x, y;
};
constexpr BetSpot kBetSpots[] = {
    {9, 1, 463, 167}, {9, 2, 593, 211}, {9, 3, 665, 281}, {9, 4, 564, 324}, {9, 5, 433, 376},
    {9, 6, 275, 367}, {9, 7, 161, 314}, {9, 8, 169, 217}, {9, 9, 319, 166}, {6, 1, 572, 198},
    {6, 2, 610, 301}, {6, 3, 433, 376}, {6, 4, 179, 329}, {6, 5, 212, 204}, {6, 6, 360, 166},
    {2, 1, 433, 376}, {2, 2, 360, 166},
};
// A bet spot this green shows the felt: no chips lie there.
constexpr int16_t kFeltGreenExcess = 50;

}  // namespace

std::string AmountAnswerText(Money amount) {
  const bool negative = amount < 0;
  // The negation is done in unsigned arithmetic, so even the most negative amount has a magnitude.
  const uint64_t a = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  std::string s = (negative ? "-" : " ") + std::to_string(a / kMoneyScale);
  uint64_t frac = a % kMoneyScale;
  if (frac != 0) {
    // Adding `kMoneyScale` before dropping the leading digit keeps leading zeros. With four
    // digits, a fraction of 500 gives "0500", which trims to "05", so the answer reads " 3.05".
    std::string digits = std::to_string(frac + kMoneyScale).substr(1);  // four digits
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    s += "." + digits;
  }
  return s;
}

std::string TooltipSeatNumber(int32_t left, int32_t top, int16_t seatCount, const PixelSource* tableDC) {
  int16_t seat = -1;
  for (const SeatRule& r : kSeatRules) {
    if (r.seats != seatCount || left < r.fromL || left > r.toL) continue;
    seat = top > r.lowerAbove ? r.lowerSeat : r.upperSeat;
    break;
  }
  if (seat < 0) return "-1";
  for (const BetSpot& b : kBetSpots) {
    if (b.seats != seatCount || b.seat != seat) continue;
    const Colour c = tableDC ? tableDC->Pixel(b.x, b.y) : kUnreadable;
    // Felt at the seat's bet spot means no chips lie there, so the answer is "0".
    if (GreenExcess(c) > kFeltGreenExcess) return "0";
  }
  return std::to_string(seat);
}

std::string ReadUltimateBetTooltips(std::string_view key, TooltipReadState& state,
                                    const TooltipTable& table, TooltipReaderEnv& env) {
  // Any exception while reading or parsing gives an empty answer.
  try {
    return UltimateBet(key, state, table, env);
  } catch (const std::exception&) {
    return "";
  }
}

std::string ReadFullTiltTooltips(std::string_view key, int16_t seat, TooltipReadState& state,
                                 const TooltipTable& table, TooltipReaderEnv& env) {
  try {
    RefreshList(state, table.TableWindow, env, true);
    if (key == "IS9") return FullTiltIs9(state, table);
    return FullTiltAmounts(key, seat, state, table);
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace ts
