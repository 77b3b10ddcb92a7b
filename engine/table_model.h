#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/cards.h"
#include "engine/hand.h"
#include "engine/money.h"
#include "engine/options.h"
#include "platform/ticks.h"

namespace ts {

// Arrays below keep the one-based numbering of the quantities they hold:
// element 0 is unused, so HoleCards[1] is the first hole card, SeatState[3]
// seat 3 and KnownCards[c] card code c. Fields carry the names the rest of the
// system uses for them.

// The advice gauge's value that draws no needle.
inline constexpr double kNoGauge = -2;

// The data bar's content: the reading loop writes the cards and HandText,
// the engine the rest; DrawDataBar paints from it.
struct DataBarContent {
  // The hole cards as card texts ("AS", "TD"); "??" or "" paint no cards.
  std::string Card1Text;
  std::string Card2Text;
  std::string HandText;     // "Not in hand" while the player holds no cards
  std::string AdviceText;   // emptied at each refresh, "Thinking..." while simulating
  double AdviceGauge = kNoGauge;  // the advice score; kNoGauge draws no needle
  std::string WinOddsText;  // "57%", ">99%"
  bool operator==(const DataBarContent&) const = default;
};

// The hand text the reading loop writes while the player holds no cards.
inline constexpr const char* kNotInHand = "Not in hand";

// Seat states written by the reading loop: 0 no cards dealt, 1 still in the
// hand, 2..5 folded in the betting round of that fold code (2 pre-flop, 3 flop,
// 4 turn, 5 river).
inline constexpr int16_t kSeatEmpty = 0;
inline constexpr int16_t kSeatInHand = 1;

// One seat of the post-flop simulation.
struct SimPlayerRecord {
  int16_t InHand = 0;  // 1 while the seat takes part in the current round
  int32_t Rounds = 0;
  std::array<int32_t, 9> CategoryCounts{};  // by HandScore category 0..8
  int32_t Wins = 0;
  int32_t Ties = 0;
};

// The shared state of the main program that the engine reads and writes: the
// table as the reading loop last read it, the game state the refresh derives
// and the engine's results. One instance, owned by the program.
struct TableModel {
  // --- Written by the reading loop (and the overlay) ---------------------
  std::array<CardCode, 3> HoleCards{};            // 1..2; 0 no card
  std::array<CardCode, 6> BoardCards{};           // 1..5; 0 no card
  std::array<bool, 53> KnownCards{};              // 1..52: seen at the table
  std::array<int16_t, 11> SeatState{};            // 1..10, see kSeat*
  std::array<CardCode, 3> RememberedHoleCards{};  // 1..2, kept after a fold
  int16_t MySeat = 0;                             // 1..10, 0 unknown
  int16_t DealerSeat = 0;                         // 0 unknown, else 1..SeatCount
  int16_t SeatCount = 0;  // seat count of the attached table (CurrentRoom's SeatCount)
  Money PotSize = 0;
  Money AmountToCall = 0;   // > 0 faces a bet, 0 nothing read, -2 may check
  int32_t MyHandScore = 0;  // the player's hand as the reading loop scored it
  DataBarContent BarContent;

  // --- Game state derived by the refresh ---------------------------------
  int16_t HandStage = 0;  // 0 no hand, 1 pre-flop, 2 flop, 3 turn, 4 river
  int16_t SeatedCount = 0;
  int16_t FoldedCount = 0;
  std::array<int16_t, 6> FoldedByStage{};  // 2..5 by fold code
  int16_t MySeatedIndex = 0;
  int16_t MyActiveIndex = 0;
  int16_t PositionPct = 0;  // 0 first to act .. 100 the button end
  bool IsSmallBlind = false;
  bool IsBigBlind = false;
  int16_t UnknownCardCount = 0;

  // --- Results of the pre-flop step and the post-flop analysis -----------
  int16_t OpponentCount = 0;
  float WinOdds = 0;
  float DrawOutOdds = 0;
  float HandRankPct = 0;
  double FairShare = 0;
  double AdviceScore = 0;
  float PotOddsRatio = 0;
  int16_t OutsTotal = 0;  // -1 when outs are not counted
  // [who][category]: who 0 the player, 1 the opponents; category 0..8.
  std::array<std::array<bool, 9>, 2> CategoryPossible{};

  // --- Simulation state (post-flop analysis and the showdown display) ----
  std::array<HandCards, 11> SimHands{};         // 1..10, seat 1 the player
  std::array<SimPlayerRecord, 11> SimPlayer{};  // 1..10
  std::array<int32_t, 9> OppCategoryCounts{};   // by category 0..8
  std::array<bool, 53> SimDeckDealt{};          // 1..52
  int16_t SimDeckRemaining = 0;                 // cards not marked in SimDeckDealt
  int16_t BoardCardCount = 0;
};

// The refresh cycle's own state. RefreshPending is also cleared and tested by
// the post-flop simulation.
//
// The two stamps are the system's 32-bit tick count widened to 64 bits
// (WideTick counts the wraps), so "newer" stays right across the wrap after
// 49.7 days and however long the program waits between requests.
struct RefreshState {
  uint64_t RefreshRequestTick = 0;
  uint64_t RefreshServedTick = 0;
  bool RefreshBusy = false;
  bool RefreshPending = false;
  Tick LastTick = 0;       // the clock's last reading
  uint32_t TickWraps = 0;  // times the clock has wrapped since LastTick began
  // Set by the overlay when it detaches or closes and when the program ends:
  // a post-flop run that sees it after a yield stops and writes nothing more.
  bool ShuttingDown = false;
};

}  // namespace ts
