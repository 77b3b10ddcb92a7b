#pragma once
// The showdown display: when two or more players show their cards, a label
// over each of their seats tells how the hands stand. On the river "Winner"
// (green, every tied best hand) or "X" (red); before it each hand's chance of
// winning as a whole percentage, counted over every rest of the board on the
// flop and the turn and estimated by a short simulation before the flop.
//
// The computation is portable: it takes the revealed cards, where the table
// lies under the overlay and the engine's seams, and gives the labels' places,
// captions and colours; the overlay form moves its lblShowdown labels by it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/cards.h"
#include "engine/seams.h"
#include "engine/table_model.h"
#include "reading/cards/card_reading.h"
#include "reading/windows/window_helpers.h"
#include "overlay/parked.h"

namespace ts {

// Label backgrounds, 0x00BBGGRR.
inline constexpr uint32_t kShowdownGreen = 65280;
inline constexpr uint32_t kShowdownYellow = 65535;
inline constexpr uint32_t kShowdownRed = 255;

// The cards read face up at each seat: [seat 1..10][card 1..2]; a seat is
// revealed when both are above 0.
using ShowdownHands = std::array<std::array<CardCode, 3>, 11>;

// What happens to one seat's label.
struct ShowdownLabel {
  enum class Action { Keep, Park, Place } Do = Action::Keep;
  int32_t Left = kParkedLeft, Top = 0;  // overlay pixels
  std::string Caption;
  uint32_t BackColor = 0;
};

// One display's result: lblFolded's caption and the ten labels (1..10).
struct ShowdownDisplay {
  std::string FoldedCaption;
  std::array<ShowdownLabel, 11> Labels{};
  bool AnyPlaced() const;
};

// Where the table lies under the overlay.
struct ShowdownPlacement {
  int16_t RoomId = 0;
  int16_t SeatCount = 0;
  int16_t MySeat = 0;
  const TableLayout* Layout = nullptr;  // CardPos of the attached table
  // The table window's client origin in the overlay's pixels.
  int32_t TableOriginX = 0, TableOriginY = 0;
  // Top edge of the data bar picDataBar in the overlay.
  int32_t DataBarTop = 0;
  // Room 69: the table window's client origin minus the overlay's, in screen
  // pixels, and the client's seat buttons.
  int32_t ClientDx = 0, ClientDy = 0;
  CardReadEnv* SeatButtons = nullptr;
};

// The engine state and seams one display works with.
struct ShowdownRun {
  // BoardCards and KnownCards are read; SimDeckDealt, SimDeckRemaining and
  // BoardCardCount are the simulation's deck, shared with the engine's.
  TableModel& Model;
  RandomSource& Random;
  Yielder& Yield;
  // Paces the yields of the pre-flop rounds.
  Clock& Time;
  int32_t SimIterations = 2500;
  // ShowdownSimDone: the pre-flop estimate of this showdown has been shown.
  bool& SimDone;
  // Asked every round: false when the table was detached or the program
  // is ending meanwhile; the simulation then stops and places no label.
  std::function<bool()> StillWanted;
};

// Where the seats' first two cards lie (seat 0 the board), overlay-relative
// for room 69 and in the table's frame for every other room.
using ShowdownAnchors = std::array<std::array<TablePoint, 6>, 11>;
ShowdownAnchors ShowdownAnchorPoints(const ShowdownPlacement& p);

// The labels' vertical offset below a seat's card 1 anchor.
int32_t ShowdownLabelOffset(const ShowdownPlacement& p, const ShowdownAnchors& a);

// Judges one round: the best score among the hands (0 ignored); one seat
// alone at it gets a win, several get a tie each. scores[s] for seat s, 0 for
// a seat without a revealed hand.
void JudgeShowdownRound(const std::array<int32_t, 11>& scores, std::array<int32_t, 11>& wins,
                        std::array<int32_t, 11>& ties);

// The background of a percentage label: green at the top share, yellow within
// 90 % of it, red below.
uint32_t ShowdownShareColor(float share, float topShare);

// The display of one call. Nothing (no change to any label) when the
// pre-flop estimate stands from an earlier call, or when the simulation was
// stopped (see ShowdownRun::StillWanted).
std::optional<ShowdownDisplay> ShowShowdown(const ShowdownHands& hands, const ShowdownPlacement& place,
                                            ShowdownRun& run);

}  // namespace ts
