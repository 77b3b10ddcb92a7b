/*
 * Turns between a 360-digit layout text and the table's reading points, and reads the data file
 * that holds one such text per room, seat count and layout mode. FieldValue and PutField convert
 * one four-digit field; LoadTableLayout and TableLayoutText walk all 90 fields in the same order.
 * ParseTableLayoutFile checks every line before it hands back any text. Callers then pick a text
 * by key with TableLayoutSet::Find and pass it to LoadTableLayout.
 */
#include "reading/cards/table_layout.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/leading_number.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// The hole-card anchors the table simulator draws its seats 2 to 6 at.
constexpr TablePoint kSimulatorHoleCards[7][2] = {
    {}, {}, {{705, 289}, {721, 290}}, {{512, 381}, {528, 382}}, {{217, 381}, {233, 382}},
    {{5, 249}, {21, 250}}, {{224, 35}, {240, 36}}};

// Field k (1..90) of the text as a coordinate.
int32_t FieldValue(std::string_view text, int k) {
  // Field k covers characters 4(k-1) to 4(k-1)+3, so field 90 ends at character 359. A field
  // "9483" gives 10000 - 9483 = 517, and "0000" gives 10000.
  const double v = 10000 - LeadingNumber(text.substr(static_cast<size_t>(4 * (k - 1)), 4));
  const double r = std::nearbyint(v);  // halves to even (the default rounding mode)
  return r < 1 || r > 10000 ? 0 : static_cast<int32_t>(r);
}

void PutField(std::string& text, int k, int32_t coordinate) {
  // Coordinates 1..10000 map to 9999..0, which always fits four digits; for example, 517 is
  // written as "9483". Anything outside that range becomes 0, so the 8-byte buffer never holds
  // more than four digits plus the terminator.
  const int32_t v = coordinate < 1 || coordinate > 10000 ? 0 : 10000 - coordinate;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(v));
  text.replace(static_cast<size_t>(4 * (k - 1)), 4, buf, 4);
}

bool IsSeatCount(int n) { return n == 2 || n == 5 || n == 6 || n == 8 || n == 9 || n == 10; }
bool IsLayoutMode(int n) { return n == 1 || n == 2 || n == 4; }

// A whole number written with digits only (no sign), at most 5 digits.
bool WholeNumber(std::string_view s, int& out) {
  // The five-digit cap keeps the value within int (at most 99999). Leading zeros are accepted, so
  // "007" reads as 7.
  if (s.empty() || s.size() > 5) return false;
  out = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
    out = out * 10 + (ch - '0');
  }
  return true;
}

// A word of a bad line as the error quotes it: the file is outside input and
// the error goes into a message box, so a long word is cut (with a mark that
// it was) and a control character, which could end or garble the message,
// shows as "?".
std::string QuotedWord(std::string_view word) {
  constexpr size_t kMaxQuoted = 24;
  std::string quoted = "\"";
  for (char ch : word.substr(0, kMaxQuoted))
    quoted += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f ? '?' : ch;
  if (word.size() > kMaxQuoted) quoted += "...";
  return quoted + "\"";
}

}  // namespace

bool LoadTableLayout(std::string_view text, TableLayout& layout, bool simulatorMode) {
  layout = TableLayout{};
  if (text.size() != kLayoutTextLength) return false;
  // The board cards come from fields 1..10 as (X, Y) pairs into CardPos[0][1..5]; card 3, for
  // example, uses fields 5 and 6.
  for (int a = 1; a <= 5; ++a) layout.CardPos[0][a] = {FieldValue(text, 2 * a - 1), FieldValue(text, 2 * a)};
  for (int s = 1; s <= 10; ++s) {
    for (int c = 1; c <= 2; ++c) {
      // Seat s, card c takes X from field k and Y from field k+1. Seat 1 card 1 uses 11/12, and
      // seat 10 card 2 uses 49/50, which ends the hole-card block before the seat probes at 51.
      const int k = 10 + 4 * (s - 1) + 2 * (c - 1) + 1;
      layout.CardPos[s][c] = {FieldValue(text, k), FieldValue(text, k + 1)};
      // This overrides the points just read, so in simulator mode the file's values for these
      // seats are ignored.
      if (simulatorMode && s >= 2 && s <= 6) layout.CardPos[s][c] = kSimulatorHoleCards[s][c - 1];
    }
    layout.SeatPos[s] = {FieldValue(text, 50 + s), FieldValue(text, 60 + s)};
    layout.ButtonPos[s] = {FieldValue(text, 70 + s), FieldValue(text, 80 + s)};
  }
  return true;
}

std::string TableLayoutText(const TableLayout& layout) {
  std::string text(kLayoutTextLength, '0');
  for (int a = 1; a <= 5; ++a) {
    PutField(text, 2 * a - 1, layout.CardPos[0][a].X);
    PutField(text, 2 * a, layout.CardPos[0][a].Y);
  }
  for (int s = 1; s <= 10; ++s) {
    for (int c = 1; c <= 2; ++c) {
      const int k = 10 + 4 * (s - 1) + 2 * (c - 1) + 1;
      PutField(text, k, layout.CardPos[s][c].X);
      PutField(text, k + 1, layout.CardPos[s][c].Y);
    }
    PutField(text, 50 + s, layout.SeatPos[s].X);
    PutField(text, 60 + s, layout.SeatPos[s].Y);
    PutField(text, 70 + s, layout.ButtonPos[s].X);
    PutField(text, 80 + s, layout.ButtonPos[s].Y);
  }
  return text;
}

const std::string* TableLayoutSet::Find(const TableLayoutKey& key) const {
  auto it = Texts.find(key);
  // The pointer refers into the map, so it stays usable only until that entry is removed or Texts
  // is cleared or replaced.
  return it == Texts.end() ? nullptr : &it->second;
}

bool ParseTableLayoutFile(std::string_view content, std::string_view fileName, TableLayoutSet& out,
                          std::string& error) {
  out.Texts.clear();
  error.clear();
  TableLayoutSet parsed;
  int lineNo = 0;
  size_t pos = 0;
  // The test uses <= so that a last line with no newline is still read. Empty content gives one
  // empty line and then stops.
  while (pos <= content.size()) {
    size_t end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    if (words.empty()) {
      // The break after the last line is needed because pos is then content.size() + 1, which
      // would pass the loop test again.
      if (end == content.size()) break;
      continue;
    }
    auto fail = [&](const std::string& fault) {
      error = std::string(fileName) + ", line " + std::to_string(lineNo) + ": " + fault;
      return false;
    };
    if (words.size() != 4) return fail("expected a room id, a seat count, a layout mode and a layout text");
    int room, seats, mode;
    // Values up to 99999 pass WholeNumber, so the range check runs before the cast to int16_t to
    // stop a large id wrapping onto a named room.
    if (!WholeNumber(words[0], room) || room > 32767 || RoomName(static_cast<int16_t>(room)).empty())
      return fail(QuotedWord(words[0]) + " is not a named room id");
    if (!WholeNumber(words[1], seats) || !IsSeatCount(seats))
      return fail("seat count " + QuotedWord(words[1]) + " is not 2, 5, 6, 8, 9 or 10");
    if (!WholeNumber(words[2], mode) || !IsLayoutMode(mode))
      return fail("layout mode " + QuotedWord(words[2]) + " is not 1, 2 or 4");
    const std::string_view text = words[3];
    if (text.size() != kLayoutTextLength)
      return fail("the layout text has " + std::to_string(text.size()) + " characters, not 360");
    for (char ch : text)
      if (ch < '0' || ch > '9') return fail("the layout text holds a character that is not a digit");
    const TableLayoutKey key{static_cast<int16_t>(room), static_cast<int16_t>(seats), static_cast<int16_t>(mode)};
    // emplace fails when the key is already present, and this catches the repeat.
    if (!parsed.Texts.emplace(key, std::string(text)).second)
      return fail("room " + std::to_string(room) + " with " + std::to_string(seats) + " seats in layout mode " +
                  std::to_string(mode) + " is given twice");
    if (end == content.size()) break;
  }
  // Lines go into a local set first, so a fault on any line leaves out empty rather than half
  // filled.
  out = std::move(parsed);
  return true;
}

std::string MissingLayoutError(std::string_view fileName, const TableLayoutKey& key) {
  std::string room = "room " + std::to_string(key.RoomId);
  if (const std::string name = RoomName(key.RoomId); !name.empty()) room += " (" + name + ")";
  return std::string(fileName) + " holds no layout for " + room + " with " + std::to_string(key.SeatCount) +
         " seats in layout mode " + std::to_string(key.LayoutMode);
}

bool LoadTableLayoutFile(const std::string& path, TableLayoutSet& out, std::string& error) {
  out.Texts.clear();
  // Binary mode keeps carriage returns in the content, and the parser treats them as blanks.
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream s;
  s << f.rdbuf();
  return ParseTableLayoutFile(s.str(), path, out, error);
}

}  // namespace ts
