/*
 * Maps room ids to display names through a table built from an included list, and sorts ids into
 * client families, each a fixed id list, an inclusive id range, or a range with exceptions. Every
 * predicate compares the id exactly as given, so a caller holding -1 must resolve it first with
 * ResolveRoom. Families can overlap: kRoomMpPokerCasino is listed by both IsMpPokerRoom and
 * IsCasinoExeRoom, so code that picks a case by testing families in turn depends on the order of
 * its tests.
 */
#include "reading/core/rooms.h"

namespace ts {
namespace {

// One row of the name table; the id is matched exactly, and the name is copied into the
// std::string that RoomName returns.
struct NamedRoom {
  int16_t id;
  const char* name;
};

constexpr NamedRoom kRoomNames[] = {
#include "reading/core/room_names.inc"
};

}  // namespace

std::string RoomName(int16_t roomId) {
  // The bounds check returns "" without scanning for kNoRoom, negative ids such as -1 and ids past
  // kLastNamedRoom; the scan is linear, and if an id appeared twice the first row would win.
  if (roomId <= kNoRoom || roomId > kLastNamedRoom) return "";
  for (const auto& r : kRoomNames)
    if (r.id == roomId) return r.name;
  // An id in range with no row also yields "", so an empty name does not tell an unnamed room from
  // an invalid id.
  return "";
}

bool IsOngameRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {kRoomPellowickPoker, kRoomHollywood, kRoomBetsson, kRoomPowerPlayer, kRoomAmericas,
                               kRoomCoralPoker, kRoomEurobet, kRoomBet24, kRoomHoldemPoker, kRoomEuroPoker,
                               kRoomMansionPoker, kRoomBwin, kRoomRedKingsPoker, kRoomPrimePoker});
}
bool IsPartyGamingRoom(int16_t roomId) { return IsOneOfRooms(roomId, {kRoomPartyPoker, kRoomEmpirePoker}); }
bool IsCarbonPokerRoom(int16_t roomId) { return IsOneOfRooms(roomId, {kRoomBrimvalePoker, kRoomSlatefieldPoker}); }
bool IsMpPokerRoom(int16_t roomId) {
  const int16_t id = roomId;
  // Both range ends are inclusive; the list is consulted only when the id lies outside the range.
  return (id >= kRoomColosseumPoker && id <= kRoomWildJack) ||
         IsOneOfRooms(id, {kRoomTridentPoker, kRoomLadbrokes, kRoomTheGamingClub, kRoomUnibet, kRoomGnufPoker,
                           kRoomNordicBetPoker, kRoomRoyalVegasPoker, kRoomRiverBellePoker, kRoomAztecRiches,
                           kRoom32RedPoker, kRoom7Sultans, kRoomBetHoldem, kRoomBetonUSA, kRoomBigDollar,
                           kRoomSeawrackCove, kRoomGreywickBet, kRoomSportsInterActionMpPoker, kRoom3PiggsPoker,
                           kRoomMpPokerUnnamed, kRoomMpPokerCasino});
}
bool IsCasinoExeRoom(int16_t roomId) {
  const int16_t id = roomId;
  return (id >= kRoomNoblePoker && id <= kRoomPrestigePoker) ||
         IsOneOfRooms(id, {kRoomBet365Poker, kRoomExpektPoker, kRoomTitanPoker, kRoomPoker770, kRoomMpPokerCasino,
                           kRoomOakhallowPoker, kRoomDunmarrowPoker});
}
bool IsCakeRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {kRoomCakePoker, kRoomWrenfoldPoker, kRoomBetUSPoker, kRoomStraightFlushPoker,
                               kRoomPlayersOnlyPoker});
}
bool IsClientExeRoom(int16_t roomId) {
  const int16_t id = roomId;
  // The inclusive range leaves out two ids that IsCasinoExeRoom lists, so those two count only for
  // the casino family.
  return id >= kFirstClientExeRoom && id <= kLastClientExeRoom && id != kRoomOakhallowPoker &&
         id != kRoomDunmarrowPoker;
}
bool IsL1L1Room(int16_t roomId) {
  const int16_t id = roomId;
  return id >= kFirstL1L1Room && id <= kLastL1L1Room;
}
bool IsPokerExeHoldemRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {kRoomInterpoker, kRoomNorthcairnPoker, kRoomLittlewoods, kRoomClassicPoker,
                               kRoomSunPoker, kRoomPokerPlex, kRoomRitz, kRoomTotalBet, kRoomUKBetting});
}
bool IsMainClientRoom(int16_t roomId) { return IsOneOfRooms(roomId, {kRoomAbsolutePoker, kRoomBigChipPoker}); }
bool IsUltimateBetRoom(int16_t roomId) { return roomId == kRoomUltimateBet; }
bool IsGameClientRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {kRoomParbet, kRoomBodogPoker, kRoomGameClientUnnamed, kRoomPokerShare});
}
bool IsPacificRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {kRoomPacificPoker, kRoom888Info, kRoomPacificPokerLarge});
}
bool IsParadiseRoom(int16_t roomId) {
  const int16_t id = roomId;
  // One single id plus an inclusive range, both ends included.
  return id == kRoomParadisePoker || (id >= kRoomSvenskaSpelsPoker && id <= kRoomFortunePoker);
}

}  // namespace ts
