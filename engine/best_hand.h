#pragma once
#include <array>
#include <cstdint>

namespace ts {

// Which hand categories (HandScore digit 1, 0 high card .. 8 straight flush)
// can still be reached by the end of the hand: index 0 is the player, index 1
// his opponents. Rewritten whole by ComputeHandCategoryFlags at every
// post-flop refresh and read by the chart preparation of the same refresh.
using CategoryFlags = std::array<std::array<bool, 9>, 2>;

// The best hand an opponent could hold by the river, given the board and the
// player's two hole cards (which no opponent can hold). Built from card
// counts only, never by enumerating hands: on the flop a straight flush
// nearly always counts as possible. Before the flop (handStage below 2) or
// without two hole cards it answers 0x8E0000, "anything is possible".
// hole and board hold card codes 1..52; 0 or less is an empty slot.
int32_t TopPossibleHand(const std::array<int16_t, 2>& hole,
                        const std::array<int16_t, 5>& board, int16_t handStage);

// Fills flags from the player's hand, the board and top (the answer of
// TopPossibleHand in the same refresh). mine and boardScore are the plain
// scores (no drawing bonus) of the player's cards with the board and of the
// board alone; the caller scores them so that this stays a pure rule table.
void ComputeHandCategoryFlags(int32_t top, int32_t mine, int32_t boardScore,
                              const std::array<int16_t, 2>& hole,
                              const std::array<int16_t, 5>& board,
                              CategoryFlags& flags);

}  // namespace ts
