/*
 * Reads one card, either a board card (seat 0) or a seat's card, from the table window. ReadCard
 * checks the seat and card ranges and takes the anchor from the installed layout's CardPos,
 * answering 0 when that point is unreadable. It then hands off by room family to a glyph
 * recogniser, whose text ParseCardText turns into a CardCode (0 for nothing). Several families
 * skip board cards 1 to 3 unless a gate pixel has the expected colour, and some shift the anchor
 * with CardAnchorMove. Rooms 69 and 8 keep answers in State.CardCache and return them again when a
 * card shows covered or grey; InstallTableLayout clears that cache each time it runs.
 */
#include "reading/cards/card_reading.h"

#include "reading/cards/card_recognisers.h"
#include "reading/core/room_ids.h"
#include "reading/windows/client_rules.h"
#include "reading/core/colour.h"
#include "reading/cards/seats_in_hand.h"

namespace ts {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

struct Offset {
  int16_t dx, dy;
};

// Room 75/96 seats on the 573-pixel client, by table size (index seat - 1).
Offset CarbonSeatOffset573(int16_t seatCount, int16_t seat) {
  // This table is only consulted for seats 1 and up, because CardAnchorMove answers seat 0 itself.
  // A six- or nine-seat table gives {0, 0} for a seat beyond its size. Any other size except two
  // seats indexes kOther, which holds seats 1 to 10.
  static constexpr Offset k6[6] = {{0, 1}, {-1, 2}, {0, 3}, {0, 3}, {-1, 2}, {0, 1}};
  static constexpr Offset k9[9] = {{0, 1}, {0, 1}, {-1, 2}, {0, 3}, {0, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 1}};
  static constexpr Offset kOther[10] = {{0, 0}, {0, 1}, {0, 1}, {0, 2}, {0, 3},
                                        {0, 3}, {0, 2}, {0, 1}, {0, 1}, {0, 0}};
  // A heads-up table uses one offset for both seats.
  if (seatCount == 2) return {-1, 2};
  if (seatCount == 6) return seat <= 6 ? k6[seat - 1] : Offset{0, 0};
  if (seatCount == 9) return seat <= 9 ? k9[seat - 1] : Offset{0, 0};
  return kOther[seat - 1];
}

// Room 9's seat anchors by table size (card 1; card 2 one row higher unless
// given).
Offset MainClientSeatOffset(int16_t seatCount, int16_t seat, int16_t card) {
  struct Row {
    Offset two, six, nine, other;
  };
  // One row per seat 1 to 10, each holding the offsets for two, six, nine and any other seat
  // count. Seat 10 moves nothing at any size.
  static constexpr Row kRows[10] = {
      {{-197, -320}, {17, 10}, {18, 12}, {0, 0}}, {{212, 36}, {6, 23}, {18, 28}, {0, 0}},
      {{22, 28}, {22, 28}, {6, 21}, {22, 28}},    {{21, 28}, {21, 28}, {18, 21}, {21, 28}},
      {{21, 30}, {21, 30}, {18, 21}, {21, 30}},   {{12, 10}, {12, 10}, {18, 21}, {12, 10}},
      {{20, 26}, {20, 26}, {20, 26}, {20, 26}},   {{18, 11}, {18, 11}, {18, 11}, {18, 11}},
      {{12, 12}, {12, 12}, {12, 12}, {12, 12}},   {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  const Row& r = kRows[seat - 1];
  Offset o = seatCount == 2 ? r.two : seatCount == 6 ? r.six : seatCount == 9 ? r.nine : r.other;
  // Card 2 sits one row higher, so for nine seats, seat 3, {6, 21} becomes {6, 20}. Heads-up seat
  // 2 has its own card-2 point instead.
  if (card == 2) {
    if (seatCount == 2 && seat == 2) return {211, 34};
    o.dy -= 1;
  }
  return o;
}

struct Point {
  int32_t x, y;
};

// Room 10's attempts in its second view, in order; empty when the table size
// or seat has none.
int RoomTenAttempts(int16_t seatCount, int16_t seat, int16_t card, int32_t X, int32_t Y, Point out[3]) {
  const bool first = card == 1;
  struct SeatRow {
    int16_t d1Card1, d1Card2, e1;
  };
  static constexpr SeatRow k9[9] = {{19, 54, -54},  {-8, 27, -67},  {-41, -6, -84},
                                    {2, 37, -67},   {-19, 16, -109}, {-40, -5, -67},
                                    {6, 41, -84},   {-26, 9, -67},  {-56, -21, -54}};
  static constexpr SeatRow k6[6] = {{-125, -90, -102}, {-29, 6, -142}, {118, 153, -102},
                                    {172, 207, 53},    {-61, -26, 47}, {-185, -150, -48}};
  // Each seat gives two points. The first is at (d1, e1) from the anchor; the second is 17 right
  // (card 1) or 18 left (card 2) of it, and 29 rows lower, or 15 rows lower at the first and last
  // seat. Example: nine seats, seat 2, card 1 gives (X-8, Y-67) and then (X+9, Y-38).
  auto seatAttempts = [&](const SeatRow& r, bool edgeSeat) {
    const int d1 = first ? r.d1Card1 : r.d1Card2;
    const int d2 = first ? d1 + 17 : d1 - 18;
    const int e2 = r.e1 + (edgeSeat ? 15 : 29);
    out[0] = {X + d1, Y + r.e1};
    out[1] = {X + d2, Y + e2};
    return 2;
  };
  // The return value is the number of points written to out. A seat outside the table size, or any
  // table size not listed, gives 0 and no attempt.
  if (seatCount == 9) {
    if (seat == 0) return out[0] = {X, Y}, 1;
    if (seat >= 1 && seat <= 9) return seatAttempts(k9[seat - 1], seat == 1 || seat == 9);
    return 0;
  }
  if (seatCount == 6) {
    if (seat == 0) {
      out[0] = {X, Y};
      out[1] = first ? Point{X + 17, Y + 29} : Point{X - 18, Y + 29};
      return 2;
    }
    if (seat >= 1 && seat <= 6) return seatAttempts(k6[seat - 1], seat == 1 || seat == 6);
    return 0;
  }
  if (seatCount == 2) {
    // The board of a heads-up table lies where the nine-seat table has it.
    if (seat == 0) return out[0] = {X, Y}, 1;
    if (seat == 1) {
      out[0] = first ? Point{X + 297, Y - 297} : Point{X + 332, Y - 297};
      out[1] = {X + 314, Y - 268};
      return 2;
    }
    if (seat == 2) {
      out[0] = first ? Point{X - 335, Y + 101} : Point{X - 300, Y + 101};
      out[1] = {X - 318, Y + 130};
      return 2;
    }
  }
  return 0;
}

// The point whose white pixel tells that room 10's view may have changed.
Point RoomTenViewProbe(int16_t seat) {
  static constexpr Point k[10] = {{0, 0},  {82, -36}, {50, -32}, {17, -48}, {60, -31},
                                  {39, -71}, {18, -31}, {64, -48}, {98, -32}, {6, -36}};
  // Indexed by seat 0 to 9. Any other seat probes the anchor itself, as seat 0 does.
  return seat >= 0 && seat <= 9 ? k[seat] : Point{0, 0};
}

CardCode ReadRoomTen(CardReadContext& ctx, const CardPixels& cp, int16_t s, int16_t c, int32_t X, int32_t Y,
                     CardCode fallback) {
  // The recogniser's slot is the card number on the board and card plus 5 at a seat, so seat card
  // 2 is slot 7.
  const int16_t slot = static_cast<int16_t>(s == 0 ? c : c + 5);
  const int16_t seats = ctx.Room.SeatCount;
  Point tries[3];
  int n = 0;
  // View style 0 tries the anchor first, then 17 left (card 1) or 18 right (card 2) and 31 rows
  // up. Seat 5 of nine and seat 3 of six also try 61 rows up before that last point.
  if (ctx.FullTiltViewStyle == 0) {
    const int d = c == 1 ? -17 : 18;
    tries[n++] = {X, Y};
    if ((s == 5 && seats == 9) || (s == 3 && seats == 6)) tries[n++] = {X + d, Y - 61};
    tries[n++] = {X + d, Y - 31};
  } else {
    n = RoomTenAttempts(seats, s, c, X, Y, tries);
  }
  // The first attempt that parses to a positive code wins.
  for (int i = 0; i < n; ++i) {
    const CardCode code = ParseCardText(IdentifyCardFullTilt(cp, tries[i].x, tries[i].y, slot, fallback));
    if (code > 0) return code;
  }
  // Nothing was read. For card 1 only, a white pixel at (X+42, Y+6) or at the seat's probe point
  // makes the view style be asked for again, so the next call uses the newly read style. This call
  // still answers 0.
  if (c == 1) {
    const Point probe = RoomTenViewProbe(s);
    if (ctx.Pixels.ReadTablePixel(X + 42, Y + 6) == kWhite ||
        ctx.Pixels.ReadTablePixel(X + probe.x, Y + probe.y) == kWhite)
      ctx.FullTiltViewStyle = ctx.Env.ReadFullTiltViewStyle();
  }
  return 0;
}

int16_t BottomSeat(int16_t seatCount) { return BottomSeatIndexFor(seatCount); }

CardCode ReadRoom69Seat(CardReadContext& ctx, const CardPixels& cp, int16_t s, int16_t c) {
  // A reference into the cache: every return below either keeps the cached card or stores and
  // returns the new value.
  CardCode& cache = ctx.State.CardCache[s][c];
  const TablePoint button = ctx.Env.BodogSeatButtonOffset(s, false);
  const int32_t ox = button.X, oy = button.Y;
  // Without a button position, the seat's cached card is cleared.
  if (ox <= 0 || oy <= 0) return cache = 0;
  const int16_t b = BottomSeat(ctx.Room.SeatCount);
  // At the bottom seat, a black pixel 162 right and 8 down from the button, with a non-black pixel
  // just above it, keeps the cached card without reading.
  if (s == b && ctx.Pixels.ReadTablePixel(ox + 162, oy + 8) == 0 && ctx.Pixels.ReadTablePixel(ox + 162, oy + 7) != 0)
    return cache;
  const bool bottom = s == b;
  // Only the bottom seat looks at the table's size; on a smaller table its cards sit one column
  // further right (see BodogSeatCardPoint).
  const bool fullSize = !bottom || ctx.Env.IsFullSizeBodogTable();
  const TablePoint first = BodogSeatCardPoint(button, bottom, fullSize, 1);
  // White beside the bottom seat's first card clears its cache and gives 0.
  if (bottom && ctx.Pixels.ReadTablePixel(first.X + 38, first.Y + 19) == kWhite) return cache = 0;
  const TablePoint at = BodogSeatCardPoint(button, bottom, fullSize, c);
  const std::string t = IdentifyCardBodog(cp, at.X, at.Y, true);
  // A GR answer keeps the previous card.
  if (t == "GR") return cache;
  return cache = ParseCardText(t);
}

CardCode ReadRoom69Board(CardReadContext& ctx, const CardPixels& cp, int16_t c, int32_t X, int32_t Y) {
  CardCode& cache = ctx.State.CardCache[0][c];
  // The board card is tried at its anchor and, failing a positive code, 10 rows higher. A GR
  // answer at either try keeps the cached card.
  std::string t = IdentifyCardBodog(cp, X, Y, false);
  if (t == "GR") return cache;
  CardCode code = ParseCardText(t);
  if (code > 0) return cache = code;
  t = IdentifyCardBodog(cp, X, Y - 10, false);
  if (t == "GR") return cache;
  return cache = ParseCardText(t);
}

CardCode ReadRoom8(CardReadContext& ctx, const CardPixels& cp, int16_t s, int16_t c, int32_t X, int32_t Y) {
  // Board cards 1 to 3 are not read while (418, 181) is brighter than 50, and the cache is left as
  // it is.
  if (s == 0 && c <= 3 && MaxRGB(ctx.Pixels.ReadTablePixel(418, 181)) > 50) return 0;
  CardCode& cache = ctx.State.CardCache[s][c];
  const Colour c1 = ctx.Pixels.ReadTablePixel(X + 19, Y + 1);
  const Colour c2 = ctx.Pixels.ReadTablePixel(X + 18, Y + 1);
  // A covered card: a flat grey over the corner.
  if (c1 == c2 && c1 != kWhite && c1 != 0 && Brightness(c1) > 170 && Brightness(c1) < 190) return cache;
  // Otherwise the read result, 0 included, replaces the cached card.
  return cache = ParseCardText(IdentifyCardUltimateBet(cp, X, Y));
}

CardCode ReadMainClient(CardReadContext& ctx, const CardPixels& cp, int16_t s, int16_t c, int32_t X, int32_t Y) {
  // Simulator mode sets the seat count to 6 in the shared context, so later reads through ctx also
  // see 6 seats.
  if (ctx.Pixels.SimulatorMode) ctx.Room.SeatCount = 6;
  if (ctx.Room.RoomId == kRoomAbsolutePoker) {
    // For kRoomAbsolutePoker the anchor is moved first. Board cards 1 to 3 are then read only
    // while every channel of the moved anchor pixel is 240 or more.
    const TablePoint move = CardAnchorMove(kRoomAbsolutePoker, ctx.Room.SeatCount, s, c, false);
    X += move.X, Y += move.Y;
    if (s == 0 && c <= 3 && MinRGB(ctx.Pixels.ReadTablePixel(X, Y)) < 240) return 0;
  } else if (s == 0 && c <= 3 && MaxRGB(ctx.Pixels.ReadTablePixel(430, 193)) > 20) {
    return 0;
  }
  CardCode code = ParseCardText(IdentifyCardMainClient(cp, X, Y));
  // A seat's card 2 that reads nothing is tried once more, one row higher.
  if (s >= 1 && c == 2 && code == 0) code = ParseCardText(IdentifyCardMainClient(cp, X, Y - 1));
  return code;
}

CardCode ReadCarbon(CardReadContext& ctx, const CardPixels& cp, int16_t s, int16_t c, int32_t X, int32_t Y) {
  const TablePoint move = CardAnchorMove(ctx.Room.RoomId, ctx.Room.SeatCount, s, c, ctx.CarbonHeight573);
  if (s == 0 && c <= 3) {
    // Board cards 1 to 3 are read only while the point 22 right and 20 down from the layout's
    // third board card has every channel at 250 or more.
    const TablePoint gate = ctx.State.Layout.CardPos[0][3];
    if (MinRGB(ctx.Pixels.ReadTablePixel(gate.X + 22, gate.Y + 20)) < 250) return 0;
  }
  return ParseCardText(IdentifyCardCarbonPoker(cp, X + move.X, Y + move.Y, s >= 1));
}

}  // namespace

TablePoint CardAnchorMove(int16_t roomId, int16_t seatCount, int16_t seat, int16_t card, bool carbonHeight573) {
  // Only seats 0 to 10 and cards 1 to 5 can move; anything else, like every room not handled
  // below, moves nothing.
  if (seat < 0 || seat > 10 || card < 1 || card > 5) return {};
  if (roomId == kRoomAbsolutePoker) {
    if (seat == 0) return {-2, 18};
    const Offset o = MainClientSeatOffset(seatCount, seat, card);
    return {o.dx, o.dy};
  }
  if (IsCarbonPokerRoom(roomId)) {
    if (carbonHeight573) {
      if (seat == 0) return {0, 1};
      const Offset o = CarbonSeatOffset573(seatCount, seat);
      return {o.dx, o.dy};
    }
    // Without the 573-pixel client every card moves one column left. Seat cards of six- and
    // nine-seat tables also move one row down: nine seats, seat 4 gives {-1, 1}, and the board
    // gives {-1, 0}.
    return {-1, seat >= 1 && (seatCount == 6 || seatCount == 9) ? 1 : 0};
  }
  return {};
}

TablePoint BodogSeatCardPoint(TablePoint button, bool bottomSeat, bool fullSize, int16_t card) {
  // Example: a button at (300, 200), the bottom seat, a smaller table and card 2 give (300 + 98 +
  // 1 + 39, 210) = (438, 210).
  TablePoint p = bottomSeat ? TablePoint{button.X + 98 + (fullSize ? 0 : 1), button.Y + 10}
                            : TablePoint{button.X + 11, button.Y + 17};
  if (card == 2) p.X += 39;
  return p;
}

void CardReadState::ClearCardCache() {
  for (auto& seat : CardCache)
    for (auto& code : seat) code = 0;
}

bool InstallTableLayout(const TableLayoutSet& layouts, int16_t roomId, int16_t seatCount, int16_t layoutMode,
                        const WindowInfo& table, bool simulatorMode, CardReadState& state,
                        int16_t& skinYOffset) {
  // The cache is cleared whatever follows, so a card cached under the previous layout is never
  // returned.
  state.ClearCardCache();
  const std::string* text = layouts.Find({roomId, seatCount, layoutMode});
  // With no layout for this room, seat count and mode, the layout and the skin offset are reset
  // and false is returned.
  if (!text) {
    state.Layout = TableLayout{};
    skinYOffset = 0;
    return false;
  }
  // A layout that fails to load returns false with skinYOffset left as it was.
  if (!LoadTableLayout(*text, state.Layout, simulatorMode)) return false;
  ApplySkinOffset(roomId, table, state.Layout, skinYOffset);
  return true;
}

CardCode ReadCard(CardReadContext& ctx, int16_t s, int16_t c, const HoleCardMemory& hole) {
  if (s < 0 || s > 10 || c < 1 || c > 5) return 0;
  const int16_t room = ctx.Room.RoomId;
  const CardPixels cp{ctx.Pixels, ctx.Glyphs, room, ctx.CarbonHeight573};
  int32_t X = 0, Y = 0;
  // Room 69's seat cards are placed from the seat button instead of the layout. So only room 69's
  // board, and every other room, reads the layout point and checks that it is readable.
  if (!(room == kRoomBodogPoker && s >= 1)) {
    X = ctx.State.Layout.CardPos[s][c].X;
    Y = ctx.State.Layout.CardPos[s][c].Y;
    // On a smaller room-69 table the board is shifted 109 columns left.
    if (room == kRoomBodogPoker && !ctx.Env.IsFullSizeBodogTable()) X -= 109;
    if (IsUnreadable(ctx.Pixels.ReadTablePixel(X + 5, Y + 5))) return 0;
  }
  if (ctx.Pixels.TableWindow == 0 || room <= kNoRoom) return 0;
  // The remembered hole card stands in for an unreadable window at the
  // player's own seat only: any other seat would show the player's cards.
  const CardCode fallback = s >= 1 && s == hole.MySeat && c <= 2 ? hole.RememberedHoleCards[c - 1] : 0;
  const bool seat = s >= 1;

  // Room families are tried in this order and the first match answers. The fallback card reaches
  // only the room-10 reader and IdentifyCardParadise.
  if (IsOngameRoom(room)) return ParseCardText(IdentifyCardOngame(cp, X, Y));
  if (IsPacificRoom(room)) return room == kRoom888Info ? 0 : ParseCardText(IdentifyCardPacific(cp, X, Y));
  if (IsPartyGamingRoom(room)) {
    // This family gates only board cards 1 and 2, on the point 56 right and 6 down from the third
    // board card.
    if (s == 0 && c <= 2) {
      const TablePoint gate = ctx.State.Layout.CardPos[0][3];
      if (MaxRGB(ctx.Pixels.ReadTablePixel(gate.X + 56, gate.Y + 6)) > 50) return 0;
    }
    return ParseCardText(IdentifyCardPartyGaming(cp, X, Y));
  }
  if (IsCarbonPokerRoom(room)) return ReadCarbon(ctx, cp, s, c, X, Y);
  if (IsPokerExeHoldemRoom(room)) {
    // Tried at the anchor, then one column right, then one column left, until a positive code is
    // found.
    CardCode code = ParseCardText(IdentifyCardPokerExeHoldem(cp, X, Y));
    if (code <= 0) code = ParseCardText(IdentifyCardPokerExeHoldem(cp, X + 1, Y));
    if (code <= 0) code = ParseCardText(IdentifyCardPokerExeHoldem(cp, X - 1, Y));
    return code;
  }
  if (room == kRoomParbet || room == kRoomPokerShare) return ParseCardText(IdentifyCardParbet(cp, X, Y, seat));
  if (IsMpPokerRoom(room)) return ParseCardText(IdentifyCardMpPoker(cp, X, Y));
  if (room == kRoomNoblePoker) return ParseCardText(IdentifyCardNoble(cp, X, Y, seat));
  if (IsOneOfRooms(room, {kRoomTitanPoker, kRoomExpektPoker, kRoomOakhallowPoker, kRoomClubDice,
                          kRoomSportsInterAction, kRoomFairPoker}))
    return ParseCardText(IdentifyCardTitan(cp, X, Y, seat, room));
  if (IsCasinoExeRoom(room)) return ParseCardText(IdentifyCardBet365(cp, X, Y, seat));
  if (IsClientExeRoom(room)) {
    if (!seat) return ParseCardText(IdentifyCardClientExe(cp, X, Y, 'C'));
    // A seat not shown holding cards answers 0 without a read. Card 1 is read as the left card,
    // card 2 as the right.
    if (!SeatShowsCards(ctx.Pixels, room, s)) return 0;
    return ParseCardText(IdentifyCardClientExe(cp, X, Y, c == 1 ? 'L' : 'R'));
  }
  if (room == kRoomBodogPoker) return seat ? ReadRoom69Seat(ctx, cp, s, c) : ReadRoom69Board(ctx, cp, c, X, Y);
  if (room == kRoomFullTilt) return ReadRoomTen(ctx, cp, s, c, X, Y, fallback);
  if (IsUltimateBetRoom(room)) return ReadRoom8(ctx, cp, s, c, X, Y);
  if (room == kRoomPokerStars) return ParseCardText(IdentifyCardPokerStars(cp, X, Y));
  if (IsMainClientRoom(room)) return ReadMainClient(ctx, cp, s, c, X, Y);
  if (IsL1L1Room(room)) {
    // Board cards 1 to 3 are read only when (426, 200) is black and (425, 200) is white.
    if (s == 0 && c <= 3 &&
        !(ctx.Pixels.ReadTablePixel(426, 200) == 0 && ctx.Pixels.ReadTablePixel(425, 200) == kWhite))
      return 0;
    return ParseCardText(IdentifyCardL1L1(cp, X, Y));
  }
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps) {
    // Board cards 1 to 3 are read only while every channel of the pixel 4 right and 4 down from
    // the anchor is 225 or more.
    if (s == 0 && c <= 3 && MinRGB(ctx.Pixels.ReadTablePixel(X + 4, Y + 4)) < 225) return 0;
    return ParseCardText(IdentifyCardBetfair(cp, X, Y));
  }
  if (IsCakeRoom(room)) return ParseCardText(IdentifyCardCake(cp, X, Y, true));
  // The slot passed is the card number on the board and card plus 5 at a seat, as for room 10.
  if (IsParadiseRoom(room))
    return ParseCardText(IdentifyCardParadise(cp, X, Y, !seat, static_cast<int16_t>(seat ? c + 5 : c), fallback));
  // A room that belongs to none of the families above reads nothing.
  return 0;
}

}  // namespace ts
