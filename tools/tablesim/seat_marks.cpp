/*
 * Produces, for a given room and table state, the exact pixel lists the simulated client paints so
 * the readers see cards at a seat, a face-up seat, the dealer button or a call amount. Each Marks
 * function builds a Painter anchored at the seat's or button's layout position and adds offsets
 * chosen by the room's family, the first matching branch deciding; rooms that match no branch get
 * no marks. SeatScene carries the table facts that shift the points, such as seat count, layout
 * mode and the Carbon or Full Tilt variants, and several offsets come from the reading helpers so
 * both sides compute them alike. CallBandMarks works in device-context pixels instead, from the
 * room's text band row.
 */
#include "tools/tablesim/seat_marks.h"

#include "reading/windows/client_rules.h"
#include "reading/seats/dealer_button.h"
#include "reading/core/rooms.h"
#include "reading/seats/seat_cards.h"
#include "reading/cards/seats_in_hand.h"
#include "reading/seats/text_band.h"

namespace ts::sim {
namespace {

// The other colours are built with MakeRGB; white and black are written as raw values because both
// byte orders give the same number for them.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;
constexpr Colour kRed = MakeRGB(255, 0, 0);
constexpr Colour kYellow = MakeRGB(255, 255, 0);
constexpr Colour kSilver = MakeRGB(165, 165, 165);
constexpr Colour kGrey = MakeRGB(96, 96, 96);
constexpr Colour kBorder = MakeRGB(192, 192, 192);

// Collects marks relative to an origin o; each Put stores o plus the offset, so changing o before
// later Puts moves only those later points.
struct Painter {
  TablePoint o;
  Marks m;
  void Put(int32_t dx, int32_t dy, Colour c) { m.push_back({{o.X + dx, o.Y + dy}, c}); }
};

// Seat 7 gets its own pair of points in every branch except Mansion Poker, which uses the same two
// points at each seat.
void PutOngameHolds(Painter& p, int16_t room, bool s7) {
  if (room == kRoomPowerPlayer) {
    for (auto [x, y] : s7 ? std::vector<TablePoint>{{15, 17}, {15, 16}} : std::vector<TablePoint>{{13, 14}, {13, 13}})
      p.Put(x, y, kWhite);
  } else if (room == kRoomBet24) {
    for (auto [x, y] : s7 ? std::vector<TablePoint>{{20, 26}, {5, 26}} : std::vector<TablePoint>{{5, 5}, {1, 1}})
      p.Put(x, y, kWhite);
  } else if (room == kRoomRedKingsPoker || room == kRoomPrimePoker) {
    for (auto [x, y] : s7 ? std::vector<TablePoint>{{21, 25}, {19, 27}} : std::vector<TablePoint>{{2, 0}, {0, 2}})
      p.Put(x, y, kBlack);
  } else if (room == kRoomMansionPoker) {
    p.Put(0, 0, kWhite), p.Put(0, 2, kWhite);
  } else {
    for (auto [x, y] : s7 ? std::vector<TablePoint>{{21, 26}, {20, 27}} : std::vector<TablePoint>{{2, 0}, {0, 2}})
      p.Put(x, y, kWhite);
  }
}

// The card backs' dark olive edge.
void PutPartyGamingHolds(Painter& p, int16_t seat) {
  // Seats 1, 2, 9 and 10 use a tight three-pixel corner; seats 3 to 8 use points spread along a
  // wider top edge and down the left side.
  const Colour edge = MakeRGB(51, 51, 0);
  if (seat <= 2 || seat >= 9)
    p.Put(3, 0, edge), p.Put(1, 1, edge), p.Put(0, 3, edge);
  else
    p.Put(10, 0, edge), p.Put(15, 0, edge), p.Put(0, 13, edge);
}

// Layout mode 2 draws two horizontal bars; any other mode draws an L of 15 pixels across the top
// and 13 more down the left edge.
void PutMpPokerHolds(Painter& p, int16_t layoutMode) {
  if (layoutMode == 2) {
    // A black bar with a second bar below it, felt above.
    for (int k = 0; k <= 17; ++k) p.Put(k, 0, kBlack);
    // k from 1 to 17 plus 7 spans columns 8 to 24 on row 2, so the lower bar starts 8 columns in.
    for (int k = 1; k <= 17; ++k) p.Put(k + 7, 2, kBlack);
  } else {
    // The L-shaped border of the cards.
    for (int x = 0; x <= 14; ++x) p.Put(x, 0, kBlack);
    for (int y = 1; y <= 13; ++y) p.Put(0, y, kBlack);
  }
}

}  // namespace

Marks SeatHoldsMarks(const SeatScene& s, const TableLayout& layout, int16_t seat) {
  // Seats outside 1 to 10 get no marks; the layout arrays are indexed by seat number directly.
  if (seat < 1 || seat > 10) return {};
  const int16_t room = s.RoomId;
  Painter p{layout.SeatPos[seat], {}};
  // Only the Ongame branch reads s7.
  const bool s7 = seat == 7;
  if (IsOngameRoom(room)) {
    PutOngameHolds(p, room, s7);
  } else if (IsPartyGamingRoom(room)) {
    PutPartyGamingHolds(p, seat);
  } else if (IsPokerExeHoldemRoom(room)) {
    p.Put(1, 1, kWhite), p.Put(2, 1, kWhite), p.Put(1, 2, kWhite);
  } else if (room == kRoomPacificPoker) {
    p.Put(0, 0, kWhite);
  } else if (room == kRoomPacificPokerLarge) {
    p.Put(0, 0, kBlack);
  } else if (IsCasinoExeRoom(room)) {
    p.Put(0, 0, kWhite);
  } else if (IsMpPokerRoom(room)) {
    PutMpPokerHolds(p, s.LayoutMode);
  } else if (room == kRoomFullTilt) {
    int16_t ox = 0, oy = 0;
    // Only Full Tilt view style 1 shifts the points by the seat's offset from the reading helper;
    // other styles paint at the seat position itself.
    if (s.FullTiltViewStyle == 1) FullTiltSeatOffset(seat, s.SeatCount, ox, oy);
    p.Put(ox + 2, oy + 2, kWhite), p.Put(ox, oy + 3, kBlack), p.Put(ox + 3, oy, kBlack);
  } else if (IsUltimateBetRoom(room)) {
    p.Put(0, 0, kSilver);
  } else if (room == kRoomParbet || room == kRoomPokerShare) {
    p.Put(1, 1, kWhite), p.Put(19, 1, kWhite);
  } else if (room == kRoomBodogPoker) {
    // A light mark beside the seat button.
    const TablePoint b = s.BodogButtons[seat];
    // Bodog marks are anchored at the seat button's corner from the scene rather than the layout's
    // seat position, so the mark at +94,+17 follows the button.
    p.o = b;
    p.Put(94, 17, kWhite);
  } else if (IsClientExeRoom(room)) {
    p.Put(0, 0, kWhite);
  } else if (room == kRoomPokerStars) {
    // A white card corner inside a silver border.
    p.Put(2, 0, kBorder), p.Put(3, 0, kBorder), p.Put(4, 0, kBorder), p.Put(0, 3, kBorder), p.Put(0, 4, kBorder);
    p.Put(2, 1, kWhite), p.Put(3, 1, kWhite), p.Put(4, 1, kWhite), p.Put(1, 3, kWhite), p.Put(1, 4, kWhite);
  } else if (IsCarbonPokerRoom(room)) {
    // The Carbon row shift moves the mark with the seat's row; Brimvale and Slatefield each paint
    // one point, and other Carbon rooms get none.
    const int32_t dy = CarbonRowShift(s.SeatCount, seat, s.CarbonHeight573, false);
    if (room == kRoomBrimvalePoker) p.Put(5, dy + 5, kRed);
    // Slatefield's mark sits 5 rows down in simulator mode and 2 rows down otherwise.
    if (room == kRoomSlatefieldPoker) p.Put(5, dy + (s.SimulatorMode ? 5 : 2), kWhite);
  } else if (room == kRoomAbsolutePoker) {
    // The whole offset comes from the reading helper's per-seat value, so no fixed point is added.
    const TablePoint o = Room9SeatOffset(s.SeatCount, seat);
    p.Put(o.X, o.Y, kRed);
  } else if (room == kRoomBigChipPoker) {
    // The first and the last seat use a single point to the left; the seats between them use three
    // points above.
    if (seat == 1 || seat == s.SeatCount)
      p.Put(-15, 3, kWhite);
    else
      p.Put(4, -18, kWhite), p.Put(-14, -18, kWhite), p.Put(-15, -18, kBlack);
  } else if (room == kRoomNo1Poker) {
    p.Put(1, 1, kRed), p.Put(1, 0, kGrey);
  } else if (IsL1L1Room(room)) {
    p.Put(2, 2, kWhite), p.Put(3, 3, kGrey), p.Put(8, 6, kGrey);
  } else if (room == kRoomBetfairPoker || room == kRoomPokerChamps) {
    p.Put(2, 3, kWhite), p.Put(2, 1, kBlack), p.Put(2, 2, kGrey);
  } else if (IsCakeRoom(room)) {
    p.Put(0, 1, kBlack), p.Put(1, 0, kBlack), p.Put(1, 1, kGrey);
  } else if (IsParadiseRoom(room)) {
    p.Put(0, 0, kWhite);
  }
  return p.m;
}

Marks SeatShowsMarks(const SeatScene& s, int16_t seat) {
  // Only the CLIENT.EXE family has a face-up mark, and only for seats 1 to 9; the point comes
  // whole from FaceUpProbePoint, not from the layout.
  if (!IsClientExeRoom(s.RoomId) || seat < 1 || seat > 9) return {};
  return {{FaceUpProbePoint(s.RoomId, seat), kWhite}};
}

Marks DealerMarks(const SeatScene& s, const TableLayout& layout, int16_t seat) {
  if (seat < 1 || seat > 10) return {};
  const int16_t room = s.RoomId;
  Painter p{layout.ButtonPos[seat], {}};
  // Computed for every room but used only by the branches that read d, so those marks sit exactly
  // where the reader's shifted probe looks.
  const TablePoint d = DealerProbeShift(room, s.SeatCount, seat, s.FullTiltViewStyle);
  if (IsOngameRoom(room)) {
    p.Put(0, 0, kWhite), p.Put(-2, 0, kBlack);
  } else if (room == kRoomPacificPoker) {
    p.Put(6, 3, kWhite), p.Put(8, 5, kWhite);
  } else if (room == kRoomPacificPokerLarge) {
    p.Put(0, 0, kBlack), p.Put(1, 0, kBlack), p.Put(2, 0, kWhite);
  } else if (IsPartyGamingRoom(room)) {
    p.Put(0, 1, kRed);
  } else if (IsPokerExeHoldemRoom(room)) {
    p.Put(1, 3, kWhite), p.Put(-2, 5, kBlack);
  } else if (room == kRoomTitanPoker) {
    p.Put(d.X, d.Y, kRed), p.Put(d.X + 3, d.Y + 1, kWhite);
  } else if (room == kRoomExpektPoker) {
    p.Put(1, -2, kBlack), p.Put(1, 1, kWhite);
  } else if (room == kRoomOakhallowPoker) {
    p.Put(d.X + 1, d.Y - 2, kBlack), p.Put(d.X + 1, d.Y, kWhite);
  } else if (room == kRoomBet365Poker) {
    p.Put(d.X + 1, d.Y, kWhite), p.Put(d.X + 1, d.Y + 1, kWhite);
  } else if (room == kRoomDunmarrowPoker) {
    p.Put(-1, 1, kWhite), p.Put(2, 1, kRed);
  } else if (room == kRoomNoblePoker) {
    // Seat 9's button is probed 4 rows lower than the others.
    const int16_t dy = seat == 9 ? 4 : 0;
    p.Put(0, dy, kYellow), p.Put(2, dy, kRed);
  } else if (IsCasinoExeRoom(room)) {
    p.Put(-1, -1, kYellow), p.Put(-2, 0, kRed);
  } else if (IsMpPokerRoom(room)) {
    // Layout mode 2 moves the mark one column right; Greywick Bet and Ladbrokes have their own
    // marks only outside mode 2.
    const int32_t x = s.LayoutMode == 2 ? 1 : 0;
    if (room == kRoomGreywickBet && s.LayoutMode != 2)
      p.Put(x + 3, 0, kBlack), p.Put(x, 0, kWhite);
    else if (room == kRoomLadbrokes && s.LayoutMode != 2)
      p.Put(9, -1, kGrey);
    else
      p.Put(x, 0, kRed);
  } else if (room == kRoomFullTilt) {
    // The button's black corner with its lit pixel below.
    p.Put(d.X - 1, d.Y, kBlack), p.Put(d.X, d.Y, kBlack), p.Put(d.X, d.Y - 1, kBlack), p.Put(d.X, d.Y + 1, kWhite);
  } else if (IsUltimateBetRoom(room)) {
    p.Put(0, 0, kWhite);
  } else if (IsClientExeRoom(room)) {
    p.Put(0, 0, kGrey);
  } else if (room == kRoomBodogPoker) {
    // When the table is not full size, the button mark is placed at the seat position instead of
    // the button position.
    if (!s.BodogFullSize) p.o = layout.SeatPos[seat];
    p.Put(0, 0, kBlack);
  } else if (IsGameClientRoom(room)) {
    p.Put(0, 0, kBlack);
  } else if (room == kRoomPokerStars) {
    p.Put(0, 0, kRed);
  } else if (IsCarbonPokerRoom(room)) {
    // The probe point comes entirely from the Carbon helper, using simulator mode and the 573
    // height flag; the lit pixel sits one step down and right of it.
    const TablePoint c = CarbonButtonProbe(room, s.SeatCount, seat, s.SimulatorMode, s.CarbonHeight573);
    p.Put(c.X, c.Y, kBlack), p.Put(c.X + 1, c.Y + 1, kWhite);
  } else if (room == kRoomAbsolutePoker) {
    // The red button at the seat's shifted point.
    p.Put(d.X, d.Y, kRed);
  } else if (room == kRoomBigChipPoker) {
    p.Put(-14, 2, kRed);
  } else if (room == kRoomRedBet) {
    p.Put(1, 1, kWhite), p.Put(0, 0, kRed);
  } else if (IsL1L1Room(room)) {
    p.Put(-1, -1, kYellow), p.Put(0, 1, kBlack);
  } else if (room == kRoomBetfairPoker) {
    p.Put(5, 5, kBlack), p.Put(9, 5, kBlack);
  } else if (room == kRoomPokerChamps) {
    p.Put(5, 5, kYellow), p.Put(9, 5, kYellow);
  } else if (IsCakeRoom(room)) {
    p.Put(3, 2, kWhite), p.Put(6, 7, kRed);
  } else if (room == kRoomSvenskaSpelsPoker) {
    p.Put(13, 7, kRed), p.Put(14, 12, kWhite);
  } else if (IsParadiseRoom(room)) {
    p.Put(10, 9, kWhite), p.Put(12, 9, kBlack);
  }
  return p.m;
}

bool CallBandMarks(int16_t roomId, bool simulatorMode, bool carbonHeight573, bool dollarCase, CallMarks& out) {
  int32_t y, x0, x1;
  // Row 0 of the band gives y and the column span starting at x0; a room without a band row leaves
  // out untouched and returns false.
  if (!TextBandRow(roomId, 0, simulatorMode, carbonHeight573, y, x0, x1)) return false;
  // Reset so a reused CallMarks does not keep ink from an earlier call.
  out = {};
  // Two white runs of three pixels on the row, 30 columns apart: far enough
  // for room 11's dollar case, within the narrowest row.
  for (int32_t x = x0 + 10; x <= x0 + 12; ++x) out.Ink.push_back({{x, y}, kWhite});
  for (int32_t x = x0 + 42; x <= x0 + 44; ++x) out.Ink.push_back({{x, y}, kWhite});
  // The text box spans columns x0+13 to x0+41, exactly between the two ink runs; in the dollar
  // case it covers rows y+1 to y+10 below the row, otherwise rows y-12 to y-1 above it.
  if (roomId == kRoomBet365Poker && dollarCase)
    out.Text = {x0 + 14, y + 1, x0 + 41, y + 10};
  else
    out.Text = {x0 + 13, y - 12, x0 + 41, y - 1};
  return true;
}

}  // namespace ts::sim
