/*
 * Works out where the data bar goes over an attached table from an ordered list of rows. Each row
 * pairs a test on the room facts with an offset from the table's client origin, or with a mark
 * that the bar stays where it is. PlaceDataBarFor walks the rows from the top, and the first row
 * whose test holds decides. DataBarPlacementRows hands out the same rows in the same order. The
 * room pair with zero offsets matches a row of its own but is placed by a rule inside
 * PlaceDataBarFor.
 */
#include "overlay/placement.h"

#include <array>
#include <cmath>

#include "reading/core/rooms.h"

namespace ts {
namespace {

// An exact id test, for rows that name a single room rather than a family.
bool Room(const PlacementFacts& f, int16_t id) { return f.RoomId == id; }

// Order decides the result: a narrower test must stand above the broader one for the same family.
// For example, a Pacific room with the large-table id meets the 191 row before the catch-all 234
// row. The MpPoker and UltimateBet families end in a Move-false row, so any layout mode other than
// 1 or 2 leaves the bar where it is.
constexpr std::array kRows = {
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsOngameRoom(f.RoomId); }, true, 285, 229},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsPartyGamingRoom(f.RoomId); }, true, 275, 199},
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomNoblePoker); }, true, 281, 231},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsCasinoExeRoom(f.RoomId); }, true, 281, 230},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsPokerExeHoldemRoom(f.RoomId); }, true, 274, 197},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsL1L1Room(f.RoomId); }, true, 277, 185},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsClientExeRoom(f.RoomId); }, true, 277, 259},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsPacificRoom(f.RoomId) && Room(f, kRoomPacificPoker); }, true, 281, 201},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsPacificRoom(f.RoomId) && Room(f, kRoomPacificPokerLarge); }, true, 281, 191},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsPacificRoom(f.RoomId); }, true, 281, 234},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsMpPokerRoom(f.RoomId) && f.LayoutMode == 1; }, true, 274, 210},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsMpPokerRoom(f.RoomId) && f.LayoutMode == 2; }, true, 117, 160},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsMpPokerRoom(f.RoomId); }, false, 0, 0},
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomFullTilt); }, true, 276, 239},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsUltimateBetRoom(f.RoomId) && f.LayoutMode == 1; }, true, 275, 182},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsUltimateBetRoom(f.RoomId) && f.LayoutMode == 2; }, true, 98, 144},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsUltimateBetRoom(f.RoomId); }, false, 0, 0},
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomPokerStars); }, true, 280, 186},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsMainClientRoom(f.RoomId); }, true, 282, 197},
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomBodogPoker); }, true, 284, 236},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsCarbonPokerRoom(f.RoomId) && f.SimulatorMode; }, true, 275, 245},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsCarbonPokerRoom(f.RoomId); }, true, 275, 217},
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomParbet) || Room(f, kRoomPokerShare); }, true, 279, 246},
    // Rooms 12 and 83 are placed by their own rule (PlaceDataBarFor).
    DataBarPlacementRow{[](const PlacementFacts& f) { return Room(f, kRoomBetfairPoker) || Room(f, kRoomPokerChamps); }, true, 0, 0},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsCakeRoom(f.RoomId); }, true, 278, 247},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsParadiseRoom(f.RoomId) && f.SeatCount == 10; }, true, 280, 213},
    DataBarPlacementRow{[](const PlacementFacts& f) { return IsParadiseRoom(f.RoomId); }, true, 280, 181},
};

}  // namespace

std::span<const DataBarPlacementRow> DataBarPlacementRows() { return kRows; }

std::optional<BarPosition> PlaceDataBarFor(const PlacementFacts& room, int32_t tableOriginX,
                                           int32_t tableOriginY, int32_t barWidth) {
  for (const DataBarPlacementRow& row : kRows) {
    if (!row.Matches(room)) continue;
    // A Move-false row ends the search and gives the same answer as no match at all.
    if (!row.Move) return std::nullopt;
    if (room.RoomId == kRoomBetfairPoker || room.RoomId == kRoomPokerChamps) {
      // Centres the bar on 288, half of 576, rounded with the current rounding mode. For example,
      // barWidth 101 gives 288 - 50.5 = 237.5, which rounds to 238 under the default ties-to-even
      // mode. This left edge is not offset by tableOriginX.
      const auto left = static_cast<int32_t>(std::nearbyint(288 - barWidth / 2.0));
      return BarPosition{left, tableOriginY + (room.TableHeight == 384 ? 165 : 205)};
    }
    // For example, an origin of (100, 50) with a row of 276, 239 gives Left 376 and Top 289.
    return BarPosition{tableOriginX + row.Dx, tableOriginY + row.Dy};
  }
  // No row matched, so the bar stays where it is.
  return std::nullopt;
}

}  // namespace ts
