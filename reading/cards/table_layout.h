#pragma once
// The table layout: the reading points of the attached table (card anchors,
// seat probes and dealer-button probes) come from one 360-digit text per
// room, table size and layout mode. The texts live in one data file beside
// the programs (TableLayouts.txt), checked as a whole when it is loaded.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include "reading/windows/window_helpers.h"


namespace ts {

inline constexpr size_t kLayoutTextLength = 360;

// Fills layout from a layout text: 90 fields of four digits, each 10000
// minus a coordinate (board cards, then two hole cards per seat, then the
// seat probes' X and Y, then the button probes' X and Y). The layout is
// emptied first, so a text whose length is not 360 leaves it empty (false).
// A field whose coordinate falls outside 1..10000 gives 0. In simulator mode
// the hole cards of seats 2 to 6 take the simulator's fixed points.
bool LoadTableLayout(std::string_view text, TableLayout& layout, bool simulatorMode);

// The layout text of a layout (the inverse of LoadTableLayout outside
// simulator mode); a coordinate outside 1..10000 is written as 0 ("0000"
// reads back as 10000, so such points are the generator's fault to avoid).
std::string TableLayoutText(const TableLayout& layout);

// Which table a layout text is for.
struct TableLayoutKey {
  int16_t RoomId = 0;
  int16_t SeatCount = 0;
  int16_t LayoutMode = 0;
  auto operator<=>(const TableLayoutKey&) const = default;
};

// The texts of one layout file, by key.
struct TableLayoutSet {
  std::map<TableLayoutKey, std::string> Texts;
  // The text for a key, or null.
  const std::string* Find(const TableLayoutKey& key) const;
};

// One data line: "room seats mode text" separated by blanks; "#" starts a
// comment (to the end of the line); blank lines are skipped.
// The file is checked as a whole: a room id with a name in the room
// catalogue, a seat count of 2, 5, 6, 8, 9 or 10, a layout mode of 1, 2 or
// 4, a text of exactly 360 digits, and no key twice. The first bad line
// gives false with error "<file>, line <n>: <fault>", and out is left empty;
// a word of the line the fault quotes is cut to a few dozen characters.
bool ParseTableLayoutFile(std::string_view content, std::string_view fileName, TableLayoutSet& out,
                          std::string& error);

// What to say when a file that was read holds no layout for the key:
// "<file> holds no layout for room <id> (<name>) with <n> seats in layout
// mode <m>".
std::string MissingLayoutError(std::string_view fileName, const TableLayoutKey& key);

// Reads and parses the file at path; an unreadable file is an error naming it.
bool LoadTableLayoutFile(const std::string& path, TableLayoutSet& out, std::string& error);

// The name of the data file, looked for beside the program.
inline constexpr const char* kTableLayoutFileName = "TableLayouts.txt";

}  // namespace ts
