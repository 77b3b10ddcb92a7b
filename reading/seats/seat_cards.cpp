#include "reading/seats/seat_cards.h"

#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"
#include "reading/cards/seats_in_hand.h"

namespace ts {

int32_t CarbonRowShift(int16_t seatCount, int16_t seat, bool carbonHeight573, bool dealer) {
  if (!carbonHeight573) return 0;
  if (seatCount == 2) return (seat == 1 || seat == 2) ? 1 : 0;
  if (seatCount == 6) {
    switch (seat) {
      case 1: case 2: case 6: return 1;
      case 5: return dealer ? 5 : 1;
      case 3: case 4: return 3;
      default: return 0;
    }
  }
  switch (seat) {
    case 1: case 2: case 3: case 8: case 9: case 10: return 1;
    case 4: case 7: return 2;
    case 5: case 6: return 3;
    default: return 0;
  }
}

namespace {

struct Offset {
  int16_t dx, dy;
};

bool OngameRule(int16_t room, int16_t seat, ProbeReader& r) {
  const bool s7 = seat == 7;
  auto white2 = [&](Offset a, Offset b) { return IsWhite(r.At(a.dx, a.dy)) && IsWhite(r.At(b.dx, b.dy)); };
  auto minAtLeast = [&](int v, Offset a, Offset b) {
    return MinRGB(r.At(a.dx, a.dy)) >= v && MinRGB(r.At(b.dx, b.dy)) >= v;
  };
  if (room == kRoomPowerPlayer) return s7 ? white2({15, 17}, {15, 16}) : white2({13, 14}, {13, 13});
  if (room == kRoomBet24) return s7 ? white2({20, 26}, {5, 26}) : white2({5, 5}, {1, 1});
  if (room == kRoomRedKingsPoker || room == kRoomPrimePoker) {
    const Offset a = s7 ? Offset{21, 25} : Offset{2, 0}, b = s7 ? Offset{19, 27} : Offset{0, 2};
    return MaxRGB(r.At(a.dx, a.dy)) < 10 && MaxRGB(r.At(b.dx, b.dy)) < 10;
  }
  if (room == kRoomMansionPoker) return minAtLeast(250, {0, 0}, {0, 2});
  return s7 ? minAtLeast(200, {21, 26}, {20, 27}) : minAtLeast(200, {2, 0}, {0, 2});
}

bool PartyRule(int16_t seat, ProbeReader& r) {
  const bool outer = seat <= 2 || seat >= 9;
  const Colour c0 = r.At(outer ? 3 : 10, 0);
  if (!IsBlack(c0) && c0 != MakeRGB(51, 51, 0)) return false;
  return outer ? (r.At(1, 1) == c0 && r.At(0, 3) == c0) : (r.At(15, 0) == c0 && r.At(0, 13) == c0);
}

bool MpPokerRule(int16_t layoutMode, ProbeReader& r) {
  if (layoutMode == 2) {
    const Colour c0 = r.At(0, 0);
    for (int k = 1; k <= 17; ++k) {
      if (r.At(k + 7, 2) != c0 || r.At(k, 0) != c0 || r.At(k, -1) == c0) return false;
    }
    return true;
  }
  const Colour c0 = r.At(1, 0);
  if (r.At(-1, -1) == c0) return false;
  for (int dx = 2; dx <= 14; dx += 2)
    if (r.At(dx, 0) != c0) return false;
  for (int dy = 1; dy <= 13; dy += 3)
    if (r.At(0, dy) != c0) return false;
  return true;
}

bool Room10Corner(ProbeReader& r, int32_t dx, int32_t dy) {
  return MinRGB(r.At(dx + 2, dy + 2)) > 240 && MaxRGB(r.At(dx + 0, dy + 3)) < 10 && MaxRGB(r.At(dx + 3, dy + 0)) < 10;
}

bool Room10Rule(const SeatReadInputs& in, int16_t seat, ProbeReader& r) {
  if (in.FullTiltViewStyle == 0) {
    if (Room10Corner(r, 0, 0)) return true;
    const bool bottom = (in.Room.SeatCount == 9 && seat == 5) || (in.Room.SeatCount == 6 && seat == 3) ||
                        (in.Room.SeatCount == 2 && seat == 1);
    return bottom && Room10Corner(r, 0, -30);
  }
  if (in.FullTiltViewStyle == 1) {
    int16_t ox = 0, oy = 0;
    FullTiltSeatOffset(seat, in.Room.SeatCount, ox, oy);
    return Room10Corner(r, ox, oy);
  }
  return false;
}

bool BodogRule(const SeatReadInputs& in, int16_t seat, TablePixels& px, bool& failed) {
  if (seat == BottomSeatIndexFor(in.Room.SeatCount)) return false;
  const TablePoint b = in.Env.BodogSeatButtonOffset(seat, true);
  if (b.X <= 0 || b.Y <= 0) return false;
  ProbeReader r(px, b);
  bool yes = MinRGB(r.At(94, 17)) > 90;
  if (!yes) yes = (IsWhite(r.At(60, 21)) || IsWhite(r.At(60, 20))) && BlueExcess(r.At(65, 33)) > 10;
  failed = r.AnyFailed();
  return yes;
}

bool Room4Rule(ProbeReader& r) {
  const Colour c0 = r.At(2, 0), c1 = r.At(2, 1);
  if (c1 == c0 || !IsWhite(c1)) return false;
  for (int i = 3; i <= 4; ++i) {
    if (!IsWhite(r.At(i, 1)) || r.At(i, 0) != c0 || r.At(0, i) != c0 || !IsWhite(r.At(1, i))) return false;
  }
  return true;
}

bool CarbonRule(const SeatReadInputs& in, int16_t seat, ProbeReader& r) {
  const int32_t shift = CarbonRowShift(in.Room.SeatCount, seat, in.CarbonHeight573, false);
  if (in.Room.RoomId == kRoomBrimvalePoker) return RedExcess(r.At(5, shift + 5)) > 70;
  if (in.Room.RoomId == kRoomSlatefieldPoker) return MinRGB(r.At(5, shift + (in.SimulatorMode ? 5 : 2))) > 200;
  return false;
}

bool MainClientRule(const SeatReadInputs& in, int16_t seat, ProbeReader& r) {
  if (in.Room.RoomId == kRoomAbsolutePoker) {
    const TablePoint o = Room9SeatOffset(in.Room.SeatCount, seat);
    return RedExcess(r.At(o.X, o.Y)) >= 152;
  }
  if (in.Room.RoomId == kRoomBigChipPoker) {
    if (seat == 1 || seat == in.Room.SeatCount) return MinRGB(r.At(-15, 3)) > 190;
    return MinRGB(r.At(4, -18)) > 240 && MinRGB(r.At(-14, -18)) > 240 && MinRGB(r.At(-15, -18)) < 100;
  }
  return false;
}

bool L1L1Rule(ProbeReader& r) {
  if (!IsWhite(r.At(2, 2))) return false;
  const Colour a = r.At(3, 3), b = r.At(8, 6);
  return a == b && !IsWhite(a) && !IsBlack(a);
}

}  // namespace

// Room 9's seat probe by table size (2, 6 or 9 seats) and seat.
TablePoint Room9SeatOffset(int16_t seatCount, int16_t seat) {
  static constexpr TablePoint k2[2] = {{-174, -224}, {169, 16}};
  static constexpr TablePoint k6[6] = {{2, -1}, {-7, -26}, {-18, 3}, {-23, 3}, {6, 2}, {14, 0}};
  static constexpr TablePoint k9[9] = {{2, -1}, {17, 26}, {-7, -26}, {28, -3}, {-13, -3},
                                   {-21, -3}, {5, 1}, {-7, 22}, {13, -1}};
  if (seatCount == 2 && seat <= 2) return k2[seat - 1];
  if (seatCount == 6 && seat <= 6) return k6[seat - 1];
  if (seatCount == 9 && seat <= 9) return k9[seat - 1];
  return {0, 0};
}

SeatCards SeatHasCards(const SeatReadInputs& in, int16_t seat) {
  if (seat < 1 || seat > in.Room.SeatCount || seat > 10 || in.Pixels.TableWindow == 0 || in.Room.RoomId <= kNoRoom)
    return SeatCards::No;
  const int16_t room = in.Room.RoomId;
  ProbeReader r(in.Pixels, in.Layout.SeatPos[seat]);
  bool yes = false;
  bool failed = false;
  if (IsOngameRoom(room)) {
    yes = OngameRule(room, seat, r);
  } else if (IsPartyGamingRoom(room)) {
    yes = PartyRule(seat, r);
  } else if (IsPokerExeHoldemRoom(room)) {
    yes = MinRGB(r.At(2, 1)) > 235 && MinRGB(r.At(1, 1)) > 235 && MinRGB(r.At(1, 2)) > 235;
  } else if (IsPacificRoom(room)) {
    if (room == kRoomPacificPoker) yes = MinRGB(r.At(0, 0)) > 200;
    else if (room == kRoomPacificPokerLarge) yes = IsBlack(r.At(0, 0));
  } else if (IsCasinoExeRoom(room)) {
    const TablePoint q = in.Layout.CardPos[seat][1];
    const bool faceDown = MinRGB(r.Abs(q.X + 15, q.Y + 17)) >= 230 && MinRGB(r.Abs(q.X + 1, q.Y + 4)) >= 200 &&
                          MinRGB(r.Abs(q.X + 10, q.Y + 22)) <= 100;
    yes = !faceDown && MinRGB(r.At(0, 0)) >= 230;
  } else if (IsMpPokerRoom(room)) {
    yes = MpPokerRule(in.Room.LayoutMode, r);
  } else if (room == kRoomFullTilt) {
    yes = Room10Rule(in, seat, r);
  } else if (IsUltimateBetRoom(room)) {
    const Colour c = r.At(0, 0);
    yes = IsSilverGrey(c) || (seat == in.Room.SeatCount && BlueExcess(c) > 125);
  } else if (room == kRoomParbet || room == kRoomPokerShare) {
    yes = IsWhite(r.At(1, 1)) && IsWhite(r.At(19, 1));
  } else if (room == kRoomBodogPoker) {
    yes = BodogRule(in, seat, in.Pixels, failed);
  } else if (IsClientExeRoom(room)) {
    const TablePoint f = FaceUpProbePoint(room, seat);
    const bool faceUp = seat <= 9 && IsWhite(r.Abs(f.X, f.Y));
    yes = !faceUp && MinRGB(r.At(0, 0)) > 220;
  } else if (room == kRoomPokerStars) {
    yes = Room4Rule(r);
  } else if (IsCarbonPokerRoom(room)) {
    yes = CarbonRule(in, seat, r);
  } else if (IsMainClientRoom(room)) {
    yes = MainClientRule(in, seat, r);
  } else if (room == kRoomNo1Poker) {
    yes = RedExcess(r.At(1, 1)) > 70 && IsNeutralGrey(r.At(1, 0));
  } else if (IsL1L1Room(room)) {
    yes = L1L1Rule(r);
  } else if (room == kRoomBetfairPoker || room == kRoomPokerChamps) {
    yes = IsWhite(r.At(2, 3)) && IsBlack(r.At(2, 1)) && ChromaRGB(r.At(2, 2)) < 10;
  } else if (IsCakeRoom(room)) {
    yes = IsBlack(r.At(0, 1)) && IsBlack(r.At(1, 0)) && ChromaRGB(r.At(1, 1)) < 20;
  } else if (IsParadiseRoom(room)) {
    yes = MinRGB(r.At(0, 0)) > 150;
  }
  if (failed || r.AnyFailed()) return SeatCards::Unknown;
  return yes ? SeatCards::Yes : SeatCards::No;
}

}  // namespace ts
