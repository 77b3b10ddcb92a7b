#include "reading/glyphs/simfonts.h"

#include "reading/core/rooms.h"

namespace ts {

// A room's amounts are painted with the font of the template blocks that
// cover all the characters it shows; rooms whose own blocks hold only a few
// characters use the general fonts, which block 5 and block 6 cover.
const SimFont& SimAmountFont(int16_t roomId) {
  const int16_t id = roomId;
  if (IsPacificRoom(id)) return kPacificAmount;
  if (IsCarbonPokerRoom(id)) return kCarbonAmount;
  if (IsL1L1Room(id)) return kL1L1Amount;
  if (IsGameClientRoom(id)) return kGameClientAmount;
  if (id == kRoomPokerStars) return kRoom4Amount;
  if (IsClientExeRoom(id)) return kClientExeAmount;
  if (IsPokerExeHoldemRoom(id)) return kPokerExeAmount;
  if (IsCasinoExeRoom(id)) return kCasinoAmount;
  return kGeneralAmount;
}

const SimFont& SimRankFont(int16_t roomId) {
  const int16_t id = roomId;
  if (IsCarbonPokerRoom(id)) return kCarbonRank;
  if (IsPacificRoom(id)) return kPacificRank;
  if (IsPartyGamingRoom(id)) return kPartyRank;
  if (IsCakeRoom(id)) return kCakeRank;
  if (IsParadiseRoom(id)) return kParadiseRank;
  if (IsPokerExeHoldemRoom(id)) return kPokerExeRank;
  if (IsCasinoExeRoom(id)) return kCasinoRank;
  if (id == kRoomBetfairPoker || id == kRoomPokerChamps) return kChampsRank;
  return kGeneralRank;
}

}  // namespace ts
