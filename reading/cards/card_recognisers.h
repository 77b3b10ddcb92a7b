#pragma once
// The card recognisers, one per client family. Each looks at a card place of
// the table (a point in the table window's frame) and answers a card text:
// the rank that glyph recognition reads followed by the suit letter, "??"
// when no card lies there, or (room 69) "GR" for a greyed card. A read that
// finds no rank answers the suit letter alone, which is no card.
#include <cstdint>
#include <string>

#include "engine/cards.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/table_pixels.h"

namespace ts {

// What the recognisers read: the table's pixels (through ReadTablePixel, or
// directly from TableDC for the three families that read it so), the rank
// templates and the room facts a few of them depend on.
struct CardPixels {
  TablePixels& Pixels;
  const GlyphSets& Glyphs;
  int16_t RoomId = 0;
  bool CarbonHeight573 = false;

  // ReadTablePixel: frame offset of the family, failures recorded.
  Colour At(int32_t x, int32_t y) const { return Pixels.ReadTablePixel(x, y); }
  // TableDC itself at the point shifted by (-3, -29), failures not recorded.
  Colour Direct(int32_t x, int32_t y) const;
  // Glyph recognition of a rank over the inclusive rectangle given in the
  // reading frame (shifted by the family's frame offset here).
  std::string Rank(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t mode,
                   int16_t threshold) const;
};

std::string IdentifyCardOngame(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardPacific(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardPartyGaming(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardCake(const CardPixels& p, int32_t x, int32_t y, bool search);
// fallback: the card answered when the window cannot be read (0: "??"); card
// reading passes the remembered hole card for the player's own seat only.
std::string IdentifyCardParadise(const CardPixels& p, int32_t x, int32_t y, bool board, int16_t slot,
                                 CardCode fallback);
std::string IdentifyCardPokerStars(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardMpPoker(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardPokerExeHoldem(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardUltimateBet(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardMainClient(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardFullTilt(const CardPixels& p, int32_t x, int32_t y, int16_t slot, CardCode fallback);
std::string IdentifyCardNoble(const CardPixels& p, int32_t x, int32_t y, bool seat);
std::string IdentifyCardBet365(const CardPixels& p, int32_t x, int32_t y, bool seat);
std::string IdentifyCardTitan(const CardPixels& p, int32_t x, int32_t y, bool seat, int16_t roomId);
std::string IdentifyCardBetfair(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardBodog(const CardPixels& p, int32_t x, int32_t y, bool seat);
// position: 'C' the board, 'L' a seat's first card, 'R' its second.
std::string IdentifyCardClientExe(const CardPixels& p, int32_t x, int32_t y, char position);
std::string IdentifyCardL1L1(const CardPixels& p, int32_t x, int32_t y);
std::string IdentifyCardParbet(const CardPixels& p, int32_t x, int32_t y, bool seat);
std::string IdentifyCardCarbonPoker(const CardPixels& p, int32_t x, int32_t y, bool seat);

}  // namespace ts
