#include "reading/core/rooms.h"

namespace ts {
namespace {

struct NamedRoom {
  int16_t id;
  const char* name;
};

constexpr NamedRoom kRoomNames[] = {
#include "reading/core/room_names.inc"
};

}  // namespace

std::string RoomName(int16_t roomId) {
  if (roomId <= 0 || roomId > 254) return "";
  for (const auto& r : kRoomNames)
    if (r.id == roomId) return r.name;
  return "";
}

bool IsOngameRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {7, 27, 28, 63, 64, 73, 74, 76, 77, 78, 80, 91, 94, 95});
}
bool IsPartyGamingRoom(int16_t roomId) { return IsOneOfRooms(roomId, {2, 13}); }
bool IsCarbonPokerRoom(int16_t roomId) { return IsOneOfRooms(roomId, {75, 96}); }
bool IsMpPokerRoom(int16_t roomId) {
  const int16_t id = roomId;
  return (id >= 39 && id <= 53) ||
         IsOneOfRooms(id, {5, 6, 15, 17, 18, 19, 20, 22, 30, 32, 33, 34, 35, 36, 37, 55, 82, 85, 86, 97});
}
bool IsCasinoExeRoom(int16_t roomId) {
  const int16_t id = roomId;
  return (id >= 56 && id <= 62) || IsOneOfRooms(id, {11, 14, 81, 92, 97, 204, 211});
}
bool IsCakeRoom(int16_t roomId) { return IsOneOfRooms(roomId, {87, 88, 89, 90, 93}); }
bool IsClientExeRoom(int16_t roomId) {
  const int16_t id = roomId;
  return id >= 200 && id <= 299 && id != 204 && id != 211;
}
bool IsL1L1Room(int16_t roomId) {
  const int16_t id = roomId;
  return id >= 150 && id <= 159;
}
bool IsPokerExeHoldemRoom(int16_t roomId) {
  return IsOneOfRooms(roomId, {16, 21, 24, 31, 54, 65, 66, 67, 68});
}
bool IsMainClientRoom(int16_t roomId) { return IsOneOfRooms(roomId, {9, 79}); }
bool IsUltimateBetRoom(int16_t roomId) { return roomId == 8; }
bool IsGameClientRoom(int16_t roomId) { return IsOneOfRooms(roomId, {23, 69, 71, 72}); }
bool IsPacificRoom(int16_t roomId) { return IsOneOfRooms(roomId, {3, 29, 70}); }
bool IsParadiseRoom(int16_t roomId) {
  const int16_t id = roomId;
  return id == 1 || (id >= 100 && id <= 107);
}

}  // namespace ts
