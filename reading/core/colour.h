#pragma once
// Colour metrics: pure functions of one colour value as the platform's pixel
// read returns it (0x00BBGGRR, red in the low byte). Bits 24..31 are ignored,
// so the unreadable answer 0xFFFFFFFF judges as white.
#include <cstdint>

namespace ts {

using Colour = uint32_t;
inline constexpr Colour kUnreadable = 0xFFFFFFFFu;  // the platform's CLR_INVALID
// A read that failed: the old readers tested the colour for being negative.
inline constexpr bool IsUnreadable(Colour c) { return (c & 0x80000000u) != 0; }

inline void SplitRGB(Colour c, uint8_t& r, uint8_t& g, uint8_t& b) {
  r = static_cast<uint8_t>(c);
  g = static_cast<uint8_t>(c >> 8);
  b = static_cast<uint8_t>(c >> 16);
}
inline constexpr Colour MakeRGB(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

int16_t MinRGB(Colour c);
int16_t MaxRGB(Colour c);
int16_t ChromaRGB(Colour c);
bool IsNeutralGrey(Colour c);
bool IsSilverGrey(Colour c);   // each of R, G, B within 161..169
int16_t RedExcess(Colour c);
int16_t GreenExcess(Colour c);
int16_t BlueExcess(Colour c);
int16_t YellowExcess(Colour c);
int16_t CyanExcess(Colour c);
// (R + G + B) / 3 to the nearest whole number.
uint8_t Brightness(Colour c);
uint8_t Brightness(uint8_t r, uint8_t g, uint8_t b);

}  // namespace ts
