#pragma once
// The simulated table's layout: tablesim embeds the same layout data file the
// readers load (reading/cards/TableLayouts.txt) at build time, so what it paints and
// what the readers read cannot drift, and deals each card where its reader
// reads it.
#include <cstdint>
#include <string>
#include <string_view>
#include "reading/windows/window_helpers.h"


namespace ts::sim {

// The layout data file as built into tablesim.
std::string_view EmbeddedTableLayouts();

// The installed layout of a simulated table (the skin shift of its window
// height applied). False with a message when the file has no line for it.
bool LoadSimLayout(int16_t roomId, int16_t seatCount, int16_t layoutMode, int32_t windowHeight,
                   TableLayout& layout, std::string& error);

// Where the card place's style is painted, in the drawing surface's
// coordinates: the point its reader reads (the layout's anchor moved as the
// family moves it) plus the family's frame offset.
TablePoint CardSurfacePoint(int16_t roomId, int16_t seatCount, int16_t layoutMode, const TableLayout& layout,
                            int16_t seat, int16_t card);

// A reading-frame point in the drawing surface's coordinates.
TablePoint SurfacePoint(int16_t roomId, int16_t layoutMode, TablePoint reading);

}  // namespace ts::sim
