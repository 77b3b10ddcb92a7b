#pragma once
// The overlay's own state (the fields of the overlay window), portable so
// that the reading loop and the showdown display, which read and write some
// of it, are tested natively.
#include <array>
#include <cstdint>
#include <string>

namespace ts {

// Where the overlay stands with the table it holds.
enum class OverlayPhase : uint8_t {
  None = 0,            // nothing attached
  WaitingForUser = 1,  // attached; the start page waits for the user's click
  SeatSelection = 5,   // the seat buttons ask where the user sits
  Reading = 6,         // seated: the reading loop reads the table
};

struct OverlayState {
  OverlayPhase State = OverlayPhase::None;
  int16_t OverlayReady = 0;
  bool RegionDirty = false;
  bool ReadingPaused = false;
  bool DataBarParked = false;
  int32_t DataBarHomeLeft = 0, DataBarHomeTop = 0;
  bool TopmostDropped = false;
  bool TopmostApplied = false;
  bool PlacedOnce = false;
  bool ShowdownShown = false;
  int32_t AttachWidth = 0;
  int32_t TableOriginX = 0, TableOriginY = 0;
  std::string PotOverrideText, CallOverrideText;
  // The satellites the user wants shown once seated (chkShowChart,
  // chkShowOuts, chkShowPotOdds, chkShowTopHands).
  std::array<bool, 4> ShowSatellite{true, true, true, true};
};

}  // namespace ts
