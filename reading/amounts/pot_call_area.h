#pragma once
// Where the pot and call readers read a table's pixels, so that the amounts
// step can capture those rectangles once per tick (CapturedArea) instead of
// asking the window for every pixel and line.
#include <cstdint>
#include <vector>

#include "reading/amounts/amount_field.h"

namespace ts {

// The rectangles (surface pixels, both bounds included, widths padded as the
// captures pad them) that ReadPot and ReadAmountToCall read pixel by pixel or
// line by line at the table, beyond AmountReadArea's: the Carbon pot strip
// and call band rows, the poker.exe call buttons and band, the band rows of
// the MpPoker rooms and the glyph bands of rooms 12, 83 and the Paradise
// family. frameDx, frameDy: the frame offset of the room's reading points
// (TablePixels::FrameOffset). Empty for the other rooms, whose readers take
// a few pixels and one capture per line anyway.
std::vector<AmountRegion> PotAndCallReadAreas(const AmountTable& table, int16_t layoutMode, int32_t frameDx,
                                              int32_t frameDy);

}  // namespace ts
