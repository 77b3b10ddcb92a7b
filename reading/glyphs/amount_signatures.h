#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Signature tables of the amount glyph classifier.
//
// A glyph's signature is the ink count of each of its columns written as
// decimal numbers one after the other. A table maps signatures to 13 character
// classes (0-9 the digits; 10, 11 and 12 depend on the room and the rule, see
// amount_glyphs.h). Entry position = 13 * row + class, positions 0 to 200
// (rows 0 to 14 whole, row 15 up to class 5). The tables of the poker.exe
// family and of rooms 12 and 83 keep the alternate signature of digit d at
// position 20 + d instead; those tables have a single row, so nothing clashes.
//
// The tables are program data: the text format below is embedded at build
// time from reading/amount_signatures_*.txt and checked by the validator, so a
// faulty edit fails the tests instead of silently misreading amounts.
//
// Text format (one table per block; blank lines and "#" comments ignored):
//   [room4.alt]
//   row 0: 911322893 | 1241331 | ... 13 fields, "-" where the class has none
//   alt: 68286 | 2288 | ...           10 fields, digits 0 to 9
namespace ts {

inline constexpr int kSignatureClasses = 13;
inline constexpr int kSignaturePositions = 201;
inline constexpr int kSignatureRowsMax = 16;  // row 15 holds classes 0 to 5 only
inline constexpr int kAlternatesFirst = 20;

// One key per table, in the order the key table tries them.
enum class AmountTableKey : uint8_t {
  Room4, Room4Alt, Room5, Party, PartyAlt, Room30, Room30Alt, MainClient, MainClientAlt,
  PokerExe, Room20, Room15, Room42, Room52, Room22, Room6, Room32, Room51, Room50, Room36,
  Room43, Carbon, Room12Alt, Room12, CakeAlt, Cake, Paradise,
};
inline constexpr int kAmountTableCount = 27;

// What the key table fixes for a table: how many rows it may hold, which
// classes it fills (each with a row-0 signature) and which digits have an
// alternate signature. Tables generated from the simulated client hold one row
// per font it paints a room's amounts with, so fewer rows than the bound.
struct AmountTableShape {
  AmountTableKey key;
  const char* name;     // block name in the data text
  int rows;
  uint16_t classes;     // bit c set: class c has signatures
  uint16_t alternates;  // bit d set: digit d has an alternate at position 20 + d
};

const AmountTableShape& ShapeOf(AmountTableKey key);
std::optional<AmountTableKey> AmountTableKeyByName(std::string_view name);

// The key table: the first key that fits the room and the flag; none when
// the room has no table.
std::optional<AmountTableKey> AmountTableFor(int16_t room, bool useAltTable);

struct AmountSignatureTable {
  // "" where the table has no signature. Real entries are never empty (the
  // loader rejects them), so "" can stand for the "empty" marker.
  std::array<std::string, kSignaturePositions> entries;

  // The entry at (row, class); "" outside the 201 positions.
  const std::string& At(int row, int cls) const;
  // The alternate of digit 0-9 (position 20 + digit); "" for none.
  const std::string& Alternate(int digit) const;
};

struct AmountSignatureSet {
  std::array<AmountSignatureTable, kAmountTableCount> tables;
  const AmountSignatureTable& operator[](AmountTableKey key) const {
    return tables[static_cast<size_t>(key)];
  }
  AmountSignatureTable& operator[](AmountTableKey key) { return tables[static_cast<size_t>(key)]; }
};

// "" when the table fits its key's shape; otherwise what is wrong with it.
std::string ValidateAmountSignatureTable(AmountTableKey key, const AmountSignatureTable& table);

struct AmountSignatureLoad {
  bool ok = false;
  std::string error;  // first fault found, with its line, when !ok
  AmountSignatureSet set;
};

// Parses the data text; every one of the 27 tables must be present once and
// pass the validator.
AmountSignatureLoad LoadAmountSignatureTables(std::string_view text);

// The embedded tables, loaded on first use. If the embedded text were faulty
// every table is empty (so nothing is recognised) and the error tells why.
const AmountSignatureSet& BuiltInAmountSignatures();
const std::string& BuiltInAmountSignatureError();
std::string_view BuiltInAmountSignatureText();

}  // namespace ts
