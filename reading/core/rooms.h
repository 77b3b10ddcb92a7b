#pragma once
// Room catalogue: display names by room id and the client-family predicates.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "reading/core/room_ids.h"

namespace ts {

// The identified table (room identification fills it; the overlay keeps the
// attached table's record as CurrentRoom).
struct RoomRecord {
  int16_t RoomId = 0;          // 0 = not identified
  int16_t LayoutMode = 1;      // 1 normal, 2 small layout, 4 alternate layout
  int16_t SeatCount = 10;      // 2, 5, 6, 8, 9 or 10
  std::string RealMoneyFlag = "u";  // "y", "n" or "u"
  std::string TableTitle;
};

// The attached table's record is the reading context's Room
// (reading/reading_context.h): the overlay assigns it at attach and
// table-size detection amends it; every table reader reads it.

// -1 as "the attached table's room": current.RoomId; any other id itself.
inline int16_t ResolveRoom(int16_t roomId, const RoomRecord& current) {
  return roomId == kAttachedRoom ? current.RoomId : roomId;
}

// True when the room id is one of the ids (taken as they are, -1 unresolved).
inline bool IsOneOfRooms(int16_t roomId, std::initializer_list<int16_t> ids) {
  for (int16_t id : ids)
    if (id == roomId) return true;
  return false;
}

// Display name; "" for 0, negative ids (-1 is not resolved here), ids above
// 254 and ids without a name.
std::string RoomName(int16_t roomId);

// Family predicates. No predicate holds for 0 or -1.
bool IsOngameRoom(int16_t roomId);
bool IsPartyGamingRoom(int16_t roomId);
bool IsCarbonPokerRoom(int16_t roomId);
bool IsMpPokerRoom(int16_t roomId);
bool IsCasinoExeRoom(int16_t roomId);
bool IsCakeRoom(int16_t roomId);
bool IsClientExeRoom(int16_t roomId);
bool IsL1L1Room(int16_t roomId);
bool IsPokerExeHoldemRoom(int16_t roomId);
bool IsMainClientRoom(int16_t roomId);
bool IsUltimateBetRoom(int16_t roomId);
bool IsGameClientRoom(int16_t roomId);
bool IsPacificRoom(int16_t roomId);
bool IsParadiseRoom(int16_t roomId);

}  // namespace ts
