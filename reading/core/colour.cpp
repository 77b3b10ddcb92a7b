/*
 * Computes the channel metrics declared for Colour: each splits the value with SplitRGB and
 * compares or subtracts the bytes. The bytes are promoted to int, so differences never wrap.
 */
#include "reading/core/colour.h"

#include <algorithm>

namespace ts {

int16_t MinRGB(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return std::min({r, g, b});
}
int16_t MaxRGB(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return std::max({r, g, b});
}
int16_t ChromaRGB(Colour c) { return static_cast<int16_t>(MaxRGB(c) - MinRGB(c)); }
// A chroma of zero means all three channels are equal.
bool IsNeutralGrey(Colour c) { return ChromaRGB(c) == 0; }
bool IsSilverGrey(Colour c) {
  return MinRGB(c) >= 161 && MaxRGB(c) <= 169;
}
int16_t RedExcess(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  // The result is zero unless red strictly beats both other channels. For example, (200,120,90)
  // gives 80, while a tie with green gives 0.
  return (r > g && r > b) ? static_cast<int16_t>(r - std::max(g, b)) : 0;
}
int16_t GreenExcess(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return (g > r && g > b) ? static_cast<int16_t>(g - std::max(r, b)) : 0;
}
int16_t BlueExcess(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return (b > r && b > g) ? static_cast<int16_t>(b - std::max(r, g)) : 0;
}
int16_t YellowExcess(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  // The average truncates. For example, (201,100,50) gives 150 - 50 = 100. The result is clamped
  // at 0 when blue is higher.
  const int v = (r + g) / 2 - b;
  return static_cast<int16_t>(v < 0 ? 0 : v);
}
int16_t CyanExcess(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  // This measures how far the lower of green and blue rises above red. For example, (10,200,150)
  // gives 140, and the result is 0 once red reaches either channel.
  const int m = std::min(g, b);
  return static_cast<int16_t>(r <= m ? m - r : 0);
}
uint8_t Brightness(uint8_t r, uint8_t g, uint8_t b) {
  // The sum is a whole number, so a third never ties: +1 rounds 2/3 up and 1/3 down.
  return static_cast<uint8_t>((r + g + b + 1) / 3);
}
uint8_t Brightness(Colour c) {
  uint8_t r, g, b;
  SplitRGB(c, r, g, b);
  return Brightness(r, g, b);
}

}  // namespace ts
