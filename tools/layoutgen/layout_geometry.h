#pragma once
// The table layouts of the simulated clients: for every room that a tablesim
// profile identifies, and every seat count and layout mode that table-size
// detection can give its family, where the simulated table shows its cards,
// seats and dealer buttons. The layout data file (reading/cards/TableLayouts.txt)
// is generated from here:
//   build/native/bin/layoutgen > reading/cards/TableLayouts.txt
#include <cstdint>
#include <string>
#include <vector>
#include "reading/windows/window_helpers.h"


namespace ts::sim {

struct SimTable {
  int16_t RoomId;
  int16_t SeatCount;
  int16_t LayoutMode;
  // The simulated table's drawing surface (the device context the readers
  // read), in pixels.
  int32_t ClientWidth;
  int32_t ClientHeight;
};

// Every table of the file, in file order.
std::vector<SimTable> SimulatedTables();

// The area around a card's read point that its recogniser may touch, relative
// to the read point (inclusive): the largest card style and its probes.
inline constexpr int32_t kCardLeft = -12, kCardTop = -12, kCardRight = 52, kCardBottom = 64;

// Points of a room that the card faces must keep clear of: the fixed probe
// points of its readers (board gates, fixed card points, face-up probes), in
// the reading frame.
std::vector<TablePoint> FixedPoints(int16_t roomId);

// The layout of a simulated table as the readers use it once installed (the
// skin shift included). False with a message when a point would leave the
// surface or cover a fixed point.
bool SimulatedLayout(const SimTable& table, TableLayout& layout, std::string& error);

// The whole data file. False with a message when a table cannot be laid out.
bool GenerateTableLayoutFile(std::string& text, std::string& error);

}  // namespace ts::sim
