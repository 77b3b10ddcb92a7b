/*
 * Maps a suit letter to its text colour and to the x offset of its glyph in the suit strip, with
 * separate values when four-colour display is on.
 */
#include "engine/engine_view.h"

namespace ts {

uint32_t SuitColor(std::string_view suit, bool fourColor) {
  if (suit == "H") return kColorRed;
  if (suit == "D") return fourColor ? 0xFF0000u : kColorRed;
  if (suit == "C") return fourColor ? 0x00B400u : kColorBlack;
  return kColorBlack;
}

int SuitSpriteOffset(std::string_view suit, bool fourColor) {
  if (suit == "D") return fourColor ? 44 : 11;
  if (suit == "C") return fourColor ? 55 : 22;
  if (suit == "H") return 33;
  return 0;
}

}  // namespace ts
