// The library's one entry point.
#include "scorer/corvlib.h"

#include "scorer/hand_score.h"

#if defined(_WIN32)
#define TS_CORVLIB_API
#else
// Other builds export ScoreC with default visibility; on Windows the macro stays empty.
#define TS_CORVLIB_API __attribute__((visibility("default")))
#endif

extern "C" TS_CORVLIB_API int32_t ScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4,
                                         int32_t card5, int32_t card6, int32_t card7, int32_t drawBonus) {
  // The arguments keep their order, so card1 and card2 stay the hole cards at index 0 and 1.
  const int32_t cards[7] = {card1, card2, card3, card4, card5, card6, card7};
  return ts::scorer::Score(cards, drawBonus);
}
