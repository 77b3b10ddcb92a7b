#include "tools/layoutgen/layout_geometry.h"

#include <algorithm>
#include <cmath>

#include "reading/cards/card_reading.h"
#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"
#include "reading/cards/seats_in_hand.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"

namespace ts::sim {
namespace {

struct RoomTables {
  int16_t room;
  int16_t mode;
  int32_t width, height;  // the drawing surface
  std::vector<int16_t> seatCounts;
};

// Surfaces: a framed 800 x 600 window has about 784 x 558 of client area
// under the window systems the tests run on; panes are their own surface.
const std::vector<RoomTables>& Rooms() {
  static const std::vector<RoomTables> kRooms = {
      {kRoomParadisePoker, 1, 784, 558, {2, 5, 10}},        // Paradise
      {kRoomPartyPoker, 1, 780, 627, {6, 9, 10}},           // Party, held at 796 x 669
      {kRoomPacificPoker, 1, 782, 518, {10}},               // Pacific, 798 x 560
      {kRoomPokerStars, 1, 784, 538, {2, 6, 8, 9, 10}},     // held at 800 x 580
      {kRoomPokerStars, 4, 784, 538, {2, 6, 9, 10}},
      {kRoomLadbrokes, 1, 784, 558, {2, 5, 6, 8, 10}},      // MpPoker
      {kRoomLadbrokes, 2, 494, 358, {2, 5, 6, 8, 10}},      // MpPoker below 520 wide
      {kRoomPellowickPoker, 1, 784, 558, {10}},             // Ongame
      {kRoomUltimateBet, 1, 784, 558, {2, 6, 10}},
      {kRoomUltimateBet, 2, 584, 248, {2, 6, 10}},          // below 300 high
      {kRoomAbsolutePoker, 1, 784, 558, {2, 6, 9}},
      {kRoomFullTilt, 1, 786, 539, {2, 6, 9}},              // held at 802 x 581
      {kRoomBetfairPoker, 1, 784, 558, {2, 6, 9}},
      {kRoomEmpirePoker, 1, 780, 627, {6, 9, 10}},
      {kRoomInterpoker, 1, 784, 558, {2, 6, 10}},
      {kRoomParbet, 1, 792, 558, {2, 5, 6, 8, 9, 10}},      // game client, 808 x 600
      {kRoomLittlewoods, 1, 784, 558, {2, 6, 10}},
      {kRoomPlaygate, 1, 784, 558, {10}},
      {kRoomDiamondClub, 1, 784, 558, {10}},
      {kRoomPrestigePoker, 1, 784, 558, {10}},
      {kRoomBodogPoker, 1, 800, 560, {2, 5, 6, 8, 9, 10}},  // the table pane
      {kRoomPacificPokerLarge, 1, 825, 534, {10}},          // Pacific, 841 x 576
      {kRoomPokerShare, 1, 792, 558, {2, 5, 6, 8, 9, 10}},
      {kRoomBigChipPoker, 1, 744, 518, {2, 6, 9}},          // 760 x 560
      {kRoomMansionPoker, 1, 784, 558, {10}},
      {kRoomTitanPoker, 1, 784, 558, {10}},
      {kRoomPokerChamps, 1, 784, 558, {2, 6, 9}},
      {kRoomCakePoker, 1, 784, 558, {10}},
      {kRoomSlatefieldPoker, 1, 820, 600, {2, 6, 9, 10}},   // the Flash pane
      {kRoom24HPoker, 1, 784, 558, {10}},
      {kRoomRedBet, 1, 784, 558, {10}},
      {kRoomFernhavenRoom, 1, 784, 558, {9}},
  };
  return kRooms;
}

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kBoardStep = 80;  // from one board card to the next (clear of the gate beside card 3)
constexpr int32_t kCardStep = 60;   // from a seat's first card to its second

// The Pellowick Poker (Ongame) table is the one the overlay is tested and shown on end to end.
// The overlay's data bar (240 x 44) stands at (285, 229) of that table's
// surface; the board lies below it, so that the bar covers neither the board
// cards nor the point on the third board card by which the reading loop
// tests whether anything covers the table.
constexpr int16_t kOverlayTableRoom = kRoomPellowickPoker;
constexpr int32_t kOverlayTableBarBottom = 229 + 44;

// Whether the card area of a read point lies on the surface (reading frame).
bool CardOnSurface(TablePoint read, int32_t dx, int32_t dy, const SimTable& t) {
  const int32_t l = read.X + kCardLeft + dx, r = read.X + kCardRight + dx;
  const int32_t top = read.Y + kCardTop + dy, b = read.Y + kCardBottom + dy;
  return l >= 0 && top >= 0 && r < t.ClientWidth && b < t.ClientHeight;
}

bool PointOnSurface(TablePoint p, int32_t dx, int32_t dy, const SimTable& t) {
  return p.X + dx >= 0 && p.Y + dy >= 0 && p.X + dx < t.ClientWidth && p.Y + dy < t.ClientHeight;
}

bool CardCovers(TablePoint read, TablePoint p) {
  return p.X >= read.X + kCardLeft && p.X <= read.X + kCardRight && p.Y >= read.Y + kCardTop &&
         p.Y <= read.Y + kCardBottom;
}

}  // namespace

std::vector<SimTable> SimulatedTables() {
  std::vector<SimTable> out;
  for (const RoomTables& r : Rooms())
    for (int16_t n : r.seatCounts) out.push_back({r.room, n, r.mode, r.width, r.height});
  return out;
}

std::vector<TablePoint> FixedPoints(int16_t roomId) {
  if (roomId == kRoomUltimateBet) return {{418, 181}, {328, 371}};
  if (roomId == kRoomBigChipPoker) return {{430, 193}};
  if (IsL1L1Room(roomId)) return {{425, 200}, {426, 200}};
  if (IsClientExeRoom(roomId)) {
    std::vector<TablePoint> v;
    for (int16_t s = 1; s <= 9; ++s) v.push_back(FaceUpProbePoint(roomId, s));
    return v;
  }
  return {};
}

namespace {

// The two cards of seat `s`, side by side above the seat point; their read
// points are added to `reads`.
void PlaceSeatCards(const SimTable& t, int16_t s, TablePoint seat, int32_t dx, int32_t dy, TableLayout& layout,
                    std::vector<TablePoint>& reads) {
  for (int c = 1; c <= 2; ++c) {
    const TablePoint read{seat.X - kCardStep / 2 - 20 + (c - 1) * kCardStep, seat.Y - 26};
    const TablePoint move = CardAnchorMove(t.RoomId, t.SeatCount, s, static_cast<int16_t>(c), false);
    TablePoint anchor{read.X - move.X, read.Y - move.Y};
    // Far moves (room 9's heads-up seats) would put the anchor off the
    // table: such a card is read where the anchor's move lands instead.
    if (!PointOnSurface({anchor.X + 5, anchor.Y + 5}, dx, dy, t)) {
      anchor = {std::clamp(anchor.X, 20 - dx, t.ClientWidth - 20 - dx),
                std::clamp(anchor.Y, 20 - dy, t.ClientHeight - 20 - dy)};
    }
    layout.CardPos[s][c] = anchor;
    reads.push_back({anchor.X + move.X, anchor.Y + move.Y});
  }
}

}  // namespace

bool SimulatedLayout(const SimTable& t, TableLayout& layout, std::string& error) {
  layout = TableLayout{};
  int32_t dx, dy;
  FrameOffsetFor(t.RoomId, t.LayoutMode, false, dx, dy);
  auto fail = [&](const std::string& what) {
    error = "room " + std::to_string(t.RoomId) + ", " + std::to_string(t.SeatCount) + " seats, layout mode " +
            std::to_string(t.LayoutMode) + ": " + what;
    return false;
  };
  // Reading-frame centre of the surface.
  const int32_t cx = t.ClientWidth / 2 - dx, cy = t.ClientHeight / 2 - dy;
  std::vector<TablePoint> reads;  // every card's read point, for the clearance checks

  // The board: five cards in a row across the middle.
  const int32_t boardY =
      t.RoomId == kOverlayTableRoom ? kOverlayTableBarBottom - dy - kCardTop + 4 : cy - 26;
  for (int c = 1; c <= 5; ++c) {
    const TablePoint read{cx - 2 * kBoardStep - 20 + (c - 1) * kBoardStep, boardY};
    const TablePoint move = CardAnchorMove(t.RoomId, t.SeatCount, 0, static_cast<int16_t>(c), false);
    layout.CardPos[0][c] = {read.X - move.X, read.Y - move.Y};
    reads.push_back(read);
  }
  // The seats on an ellipse around it, seat 1 at the top, clockwise.
  const double rx = t.ClientWidth / 2.0 - (kCardStep + kCardRight + 14);
  const double ry = t.ClientHeight / 2.0 - (kCardBottom + 18);
  const std::vector<TablePoint> fixed = FixedPoints(t.RoomId);
  auto blocked = [&](TablePoint read) {
    if (t.RoomId == kRoomUltimateBet && (read.X == 326 || read.X == 390)) return true;
    for (const TablePoint& p : fixed)
      if (CardCovers(read, p)) return true;
    return false;
  };
  for (int s = 1; s <= t.SeatCount; ++s) {
    const double a = -kPi / 2 + 2 * kPi * (s - 1) / t.SeatCount;
    TablePoint seat{cx + static_cast<int32_t>(std::lround(rx * std::cos(a))),
                    cy + static_cast<int32_t>(std::lround(ry * std::sin(a)))};
    // A seat whose cards would cover a fixed point moves sideways, away from
    // the middle, until they are clear.
    const int32_t away = seat.X >= cx ? 8 : -8;
    for (int step = 0; step < 12; ++step) {
      const TablePoint c1{seat.X - kCardStep / 2 - 20, seat.Y - 26};
      if (!blocked(c1) && !blocked({c1.X + kCardStep, c1.Y})) break;
      seat.X += away;
    }
    layout.SeatPos[s] = seat;
    // The button lies a third of the way towards the middle.
    layout.ButtonPos[s] = {seat.X + (cx - seat.X) / 3, seat.Y + (cy - seat.Y) / 3};
    PlaceSeatCards(t, static_cast<int16_t>(s), seat, dx, dy, layout, reads);
  }
  for (const TablePoint& read : reads) {
    if (!CardOnSurface(read, dx, dy, t))
      return fail("a card read at (" + std::to_string(read.X) + ", " + std::to_string(read.Y) +
                  ") leaves the surface");
    if (blocked(read))
      return fail("a card read at (" + std::to_string(read.X) + ", " + std::to_string(read.Y) +
                  ") covers a fixed point of the room");
  }
  // The Party gate beside the third board card stays off every card.
  if (IsPartyGamingRoom(t.RoomId)) {
    const TablePoint gate{layout.CardPos[0][3].X + 56, layout.CardPos[0][3].Y + 6};
    for (const TablePoint& read : reads)
      if (CardCovers(read, gate) && !(read == reads[2])) return fail("a card covers the board gate");
  }
  for (int s = 1; s <= t.SeatCount; ++s)
    if (!PointOnSurface(layout.SeatPos[s], dx, dy, t) || !PointOnSurface(layout.ButtonPos[s], dx, dy, t))
      return fail("a seat or button point leaves the surface");
  return true;
}

bool GenerateTableLayoutFile(std::string& text, std::string& error) {
  text =
      "# Table layouts: room id, seat count, layout mode (1 normal, 2 small, 4 alternate) and the\n"
      "# 360-digit layout text (90 fields of 10000 minus a coordinate: the board cards, two hole\n"
      "# cards per seat, then the seat probes' X and Y and the button probes' X and Y).\n"
      "# Generated by tools/layoutgen from the simulated clients' geometry; do not edit by hand.\n";
  for (const SimTable& t : SimulatedTables()) {
    TableLayout installed;
    if (!SimulatedLayout(t, installed, error)) return false;
    // The file holds the points before the skin shift that installing applies.
    WindowInfo window;
    window.Height = t.ClientHeight;
    TableLayout stored = installed;
    int16_t skin = 0;
    ApplySkinOffset(t.RoomId, window, stored, skin);
    if (skin != 0) {
      stored = installed;
      for (int c = 1; c <= 5; ++c) stored.CardPos[0][c].Y -= skin;
      for (int s = 1; s <= 10; ++s) {
        stored.CardPos[s][1].Y -= skin;
        stored.CardPos[s][2].Y -= skin;
        stored.SeatPos[s].Y -= skin;
        stored.ButtonPos[s].Y -= skin;
      }
    }
    text += std::to_string(t.RoomId) + " " + std::to_string(t.SeatCount) + " " + std::to_string(t.LayoutMode) +
            " " + TableLayoutText(stored) + "\n";
  }
  return true;
}

}  // namespace ts::sim
