// The hand scorer's C entry point, as exported by Corvlib (Corvlib.dll on
// Windows, libCorvlib.so natively) and as linked from the static ts_scorer.
//
// card1..card7 are card codes (1..52 = rank + 13 * suit index; 0 = no card);
// the cards end at the first 0. card1 and card2 are the player's hole cards.
// drawBonus == 1 adds the drawing bonus on five or six cards. The result is a
// HandScore: category * 0x100000 followed by five rank digits (2..14).
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t ScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4, int32_t card5,
               int32_t card6, int32_t card7, int32_t drawBonus);

#ifdef __cplusplus
}
#endif
