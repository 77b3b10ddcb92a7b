// The hands the loader probe scores, with their scores, shared with the test
// that checks them.
#pragma once
#include <cstdint>

namespace ts::scorer_test {

struct ProbeHand {
  int32_t args[8];  // seven cards, then the bonus flag
  int32_t score;
};

inline constexpr ProbeHand kProbeHands[] = {
    {{1, 14, 0, 0, 0, 0, 0, 0}, 0x1E0000},        // AS AD
    {{1, 13, 12, 11, 10, 0, 0, 0}, 0x8E0000},     // royal flush
    {{1, 9, 13, 4, 20, 0, 0, 1}, 0x3FFFFF},       // AS 9S KS 4S 7D, flush draw bonus capped
    {{14, 39, 51, 11, 28, 16, 0, 1}, 0x16DCB3},   // AD KC QH JS 2C 3D, one completing rank
    {{1, 1, 13, 12, 11, 0, 0, 0}, 0x5EEDCB},      // AS AS KS QS JS, a repeated code
    {{2, 15, 28, 41, 3, 16, 29, 0}, 0x723000},    // four twos, threes beside
};

}  // namespace ts::scorer_test
