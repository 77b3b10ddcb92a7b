#pragma once
// Where the data bar goes over an attached table: one row per room or client
// family, tried from the top.
#include <cstdint>
#include <optional>
#include <span>

namespace ts {

struct PlacementFacts {
  int16_t RoomId = 0;
  int16_t LayoutMode = 1;
  int16_t SeatCount = 10;
  bool SimulatorMode = false;
  int32_t TableHeight = 0;  // the WindowInfo Height at attach
};

struct DataBarPlacementRow {
  bool (*Matches)(const PlacementFacts&);
  bool Move;       // false: the bar stays where it is
  int32_t Dx, Dy;  // from the table's client origin in overlay pixels
};
// The rows in their order (rooms 12 and 83 are worked out apart, see below).
std::span<const DataBarPlacementRow> DataBarPlacementRows();

struct BarPosition {
  int32_t Left = 0;
  int32_t Top = 0;
  bool operator==(const BarPosition&) const = default;
};
// The data bar's new left and top (overlay pixels), or nullopt when it stays.
// Rooms 12 and 83 centre the bar on a 576-pixel table, 165 pixels below the
// client origin on a 384-pixel table and 205 on any other.
std::optional<BarPosition> PlaceDataBarFor(const PlacementFacts& room, int32_t tableOriginX,
                                           int32_t tableOriginY, int32_t barWidth);

}  // namespace ts
