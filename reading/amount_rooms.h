#pragma once
#include <cstdint>

// The client families the amount classifier tells apart. These stand in for
// the room catalogue's family tests until the catalogue is in the tree; the
// classifier always gets a concrete room id (the attached table's), never -1.
namespace ts::amount_rooms {

inline bool IsPartyGaming(int16_t room) { return room == 2 || room == 13; }
inline bool IsMainClient(int16_t room) { return room == 9 || room == 79; }
inline bool IsCarbonPoker(int16_t room) { return room == 75 || room == 96; }
inline bool IsCake(int16_t room) { return (room >= 87 && room <= 90) || room == 93; }
inline bool IsParadise(int16_t room) { return room == 1 || (room >= 100 && room <= 107); }

inline bool IsPokerExeHoldem(int16_t room) {
  switch (room) {
    case 16: case 21: case 24: case 31: case 54: case 65: case 66: case 67: case 68:
      return true;
    default:
      return false;
  }
}

inline bool IsMpPoker(int16_t room) {
  switch (room) {
    case 5: case 6: case 15: case 17: case 18: case 19: case 20: case 22: case 30:
    case 32: case 33: case 34: case 35: case 36: case 37: case 39: case 40: case 41:
    case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49: case 50:
    case 51: case 52: case 53: case 55: case 82: case 85: case 86: case 97:
      return true;
    default:
      return false;
  }
}

}  // namespace ts::amount_rooms
