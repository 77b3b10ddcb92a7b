/*
 * Holds the amount signature tables, their fixed shapes and the mapping from rooms to tables. Text
 * is read line by line: bracketed headers name a table, and 'row N:' or 'alt:' lines give
 * bar-separated digit strings. The parsed set is then checked against each table's shape: its row
 * count, the classes that need signatures and the digits that have alternates. AmountTableFor maps
 * a room and the alt flag to a key, and At and Alternate read cells, answering an empty string
 * outside the table. The built-in text is parsed once on first use; on a fault the built-in set
 * stays empty and the error is kept.
 */
#include "reading/glyphs/amount_signatures.h"

#include <string>
#include <vector>

#include "reading/core/rooms.h"

namespace ts {

// Defined in the build-generated source that embeds the data text files.
extern const char* const kAmountSignatureData;

namespace {

// Classes 0 to 9 are the digits, one bit each.
constexpr uint16_t kDigits = 0x03FF;
constexpr uint16_t Cls(int c) { return static_cast<uint16_t>(1u << c); }
// Class 11 is the dot.
constexpr uint16_t kDigitsDot = kDigits | Cls(11);
// Bits 0 to 12: every class.
constexpr uint16_t kAll = 0x1FFF;
// Every digit except 4.
constexpr uint16_t kNoFour = kDigits & ~Cls(4);

using K = AmountTableKey;
// ShapeOf indexes this array by the key's value, so each entry must sit at its key's position. The
// fields are the name used in headers, the row count, the mask of classes that need signatures and
// the mask of digits with alternates.
constexpr AmountTableShape kShapes[kAmountTableCount] = {
    {K::Room4, "room4", 1, kDigitsDot, 0},
    {K::Room4Alt, "room4.alt", 2, kAll, 0},
    {K::Room5, "room5", 1, kDigitsDot, 0},
    {K::Party, "party", 10, kDigits, 0},
    {K::PartyAlt, "party.alt", 1, kNoFour | Cls(11) | Cls(12), 0},
    {K::Room30, "room30", 1, kDigitsDot, 0},
    {K::Room30Alt, "room30.alt", 2, kDigitsDot, 0},
    {K::MainClient, "mainclient", 1,
     Cls(1) | Cls(2) | Cls(3) | Cls(5) | Cls(6) | Cls(7) | Cls(9) | Cls(11), 0},
    {K::MainClientAlt, "mainclient.alt", 1, kDigitsDot | Cls(12), 0},
    {K::PokerExe, "pokerexe", 1, kDigitsDot, kDigits},
    {K::Room20, "room20", 1, kAll, 0},
    {K::Room15, "room15", 6, kDigitsDot, 0},
    {K::Room42, "room42", 3, kDigitsDot, 0},
    {K::Room52, "room52", 3, kDigitsDot, 0},
    {K::Room22, "room22", 4, kDigitsDot, 0},
    {K::Room6, "room6", 4, kDigitsDot, 0},
    {K::Room32, "room32", 1, kDigitsDot, 0},
    {K::Room51, "room51", 3, kDigitsDot, 0},
    {K::Room50, "room50", 2, kDigitsDot, 0},
    {K::Room36, "room36", 3, kDigitsDot, 0},
    {K::Room43, "room43", 1, kDigitsDot, 0},
    {K::Carbon, "carbon", 5, kDigitsDot, 0},
    {K::Room12Alt, "room12.alt", 1, kDigitsDot, kDigits},
    {K::Room12, "room12", 1, kDigitsDot, Cls(2) | Cls(9)},
    {K::CakeAlt, "cake.alt", 1, (kNoFour & ~Cls(0)) | Cls(11) | Cls(12), 0},
    {K::Cake, "cake", 1, kDigitsDot, 0},
    {K::Paradise, "paradise", 1, kDigitsDot, 0},
};

// The answer for a cell outside the table.
const std::string& NoSignature() {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return none;
}

// Carriage returns are trimmed too, so text with CRLF line ends parses the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // An empty string is not a signature.
  return !s.empty();
}

// A trailing bar yields a final empty field, which Put later rejects; text without bars yields one
// field.
std::vector<std::string_view> SplitFields(std::string_view s) {
  std::vector<std::string_view> out;
  for (;;) {
    size_t bar = s.find('|');
    out.push_back(Trim(s.substr(0, bar)));
    if (bar == std::string_view::npos) return out;
    s.remove_prefix(bar + 1);
  }
}

std::string LineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

// Valid only for keys within the shapes array.
const AmountTableShape& ShapeOf(AmountTableKey key) { return kShapes[static_cast<size_t>(key)]; }

std::optional<AmountTableKey> AmountTableKeyByName(std::string_view name) {
  for (const auto& s : kShapes)
    if (name == s.name) return s.key;
  return std::nullopt;
}

// The first matching test wins, so the order of checks decides for a room that fits more than one;
// rooms with no table, such as 0, give nullopt.
std::optional<AmountTableKey> AmountTableFor(int16_t roomId, bool alt) {
  const int16_t room = roomId;
  if (room == kRoomPokerStars) return alt ? K::Room4Alt : K::Room4;
  if (room == kRoomTridentPoker) return K::Room5;
  if (IsPartyGamingRoom(room)) return alt ? K::PartyAlt : K::Party;
  if (room == kRoomAztecRiches) return alt ? K::Room30Alt : K::Room30;
  if (IsMainClientRoom(room)) return alt ? K::MainClientAlt : K::MainClient;
  if (IsPokerExeHoldemRoom(room)) return K::PokerExe;
  switch (room) {
    case kRoomRoyalVegasPoker: return K::Room20;
    case kRoomTheGamingClub: return K::Room15;
    case kRoomGoldenTiger: return K::Room42;
    case kRoomVirtualCity: return K::Room52;
    case kRoomRiverBellePoker: return K::Room22;
    case kRoomLadbrokes: return K::Room6;
    case kRoom32RedPoker: return K::Room32;
    case kRoomThunderLuck: return K::Room51;
    case kRoomSpinPalace: return K::Room50;
    case kRoomBigDollar: return K::Room36;
    case kRoomGrandBay: return K::Room43;
    default: break;
  }
  if (IsCarbonPokerRoom(room)) return K::Carbon;
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps) return alt ? K::Room12Alt : K::Room12;
  if (IsCakeRoom(room)) return alt ? K::CakeAlt : K::Cake;
  if (IsParadiseRoom(room)) return K::Paradise;
  return std::nullopt;
}

const std::string& AmountSignatureTable::At(int row, int cls) const {
  if (row < 0 || cls < 0 || cls >= kSignatureClasses) return NoSignature();
  // Cells are stored row by row; row 2, class 3 is at 2 * kSignatureClasses + 3.
  int pos = kSignatureClasses * row + cls;
  // Positions past the end, for example in the short last row, read as empty.
  return pos < kSignaturePositions ? entries[static_cast<size_t>(pos)] : NoSignature();
}

const std::string& AmountSignatureTable::Alternate(int digit) const {
  if (digit < 0 || digit > 9) return NoSignature();
  // Alternates share the entries array, starting at kAlternatesFirst.
  return entries[static_cast<size_t>(kAlternatesFirst + digit)];
}

// Returns the first fault, or empty when the table fits its shape.
std::string ValidateAmountSignatureTable(AmountTableKey key, const AmountSignatureTable& table) {
  const AmountTableShape& shape = ShapeOf(key);
  const std::string name = std::string("[") + shape.name + "] ";
  for (int pos = 0; pos < kSignaturePositions; ++pos) {
    const std::string& e = table.entries[static_cast<size_t>(pos)];
    if (e.empty()) continue;
    if (!AllDigits(e)) return name + "position " + std::to_string(pos) + " is not a signature: " + e;
    // Only tables with alternates treat this range as alternates; in other tables these positions
    // are checked as ordinary cells.
    if (shape.alternates != 0 && pos >= kAlternatesFirst && pos < kAlternatesFirst + 10) {
      int digit = pos - kAlternatesFirst;
      if (!(shape.alternates & Cls(digit)))
        return name + "digit " + std::to_string(digit) + " has no alternate in this table";
      continue;
    }
    int row = pos / kSignatureClasses, cls = pos % kSignatureClasses;
    if (row >= shape.rows)
      return name + "row " + std::to_string(row) + " is beyond the table's " +
             std::to_string(shape.rows) + " rows";
    if (!(shape.classes & Cls(cls)))
      return name + "class " + std::to_string(cls) + " has no signatures in this table";
  }
  // Every class in the mask needs at least its row-0 signature.
  for (int cls = 0; cls < kSignatureClasses; ++cls)
    if ((shape.classes & Cls(cls)) && table.At(0, cls).empty())
      return name + "class " + std::to_string(cls) + " lacks its row-0 signature";
  for (int d = 0; d < 10; ++d)
    if ((shape.alternates & Cls(d)) && table.Alternate(d).empty())
      return name + "digit " + std::to_string(d) + " lacks its alternate";
  return "";
}

namespace {

// The signature text read one line at a time into a set; each step gives the
// fault of its line, empty when the line is taken.
struct SignatureParser {
  // Writes straight into the caller's set; state is kept across lines until the next header resets
  // it.
  explicit SignatureParser(AmountSignatureSet& into) : set(into) {}

  AmountSignatureSet& set;
  std::array<bool, kAmountTableCount> seen{};
  std::optional<AmountTableKey> current;
  std::array<bool, kSignatureRowsMax> rowSeen{};
  bool altSeen = false;

  // Puts one field at a position; "-" leaves the position without a signature.
  std::string Put(int pos, std::string_view field) {
    // A blank field is a fault, while "-" marks a position deliberately left empty.
    if (field.empty()) return "empty signature entry";
    if (field == "-") return "";
    if (!AllDigits(field)) return "not a signature: " + std::string(field);
    std::string& slot = set[*current].entries[static_cast<size_t>(pos)];
    // A position may be filled once; a later line cannot overwrite it.
    if (!slot.empty()) return "position " + std::to_string(pos) + " given twice";
    slot = std::string(field);
    return "";
  }

  std::string Header(std::string_view line) {
    // The caller has already seen the leading '['; the name between the brackets is trimmed.
    if (line.back() != ']') return "malformed table header";
    auto key = AmountTableKeyByName(Trim(line.substr(1, line.size() - 2)));
    if (!key) return "unknown table " + std::string(line);
    if (seen[static_cast<size_t>(*key)]) return "table given twice: " + std::string(line);
    seen[static_cast<size_t>(*key)] = true;
    current = key;
    // Row and alternate bookkeeping is per table, so the same row numbers may appear under each
    // header.
    rowSeen = {};
    altSeen = false;
    return "";
  }

  std::string Alternates(const std::vector<std::string_view>& fields) {
    if (ShapeOf(*current).alternates == 0) return "this table has no alternates";
    if (altSeen) return "alternates given twice";
    altSeen = true;
    if (fields.size() != 10) return "alternates need 10 fields, got " + std::to_string(fields.size());
    for (int d = 0; d < 10; ++d)
      if (std::string e = Put(kAlternatesFirst + d, fields[static_cast<size_t>(d)]); !e.empty()) return e;
    return "";
  }

  std::string Row(std::string_view head, const std::vector<std::string_view>& fields) {
    if (head.substr(0, 3) != "row") return "expected 'row N:' or 'alt:'";
    std::string_view num = Trim(head.substr(3));
    // At most two digits, so stoi cannot overflow.
    if (!AllDigits(num) || num.size() > 2) return "bad row number";
    int row = std::stoi(std::string(num));
    if (row >= kSignatureRowsMax) return "row beyond 15";
    if (rowSeen[static_cast<size_t>(row)]) return "row given twice";
    rowSeen[static_cast<size_t>(row)] = true;
    // The last row holds only 6 fields; every other row holds one per class.
    size_t want = row == kSignatureRowsMax - 1 ? 6 : kSignatureClasses;
    if (fields.size() != want)
      return "row needs " + std::to_string(want) + " fields, got " + std::to_string(fields.size());
    for (size_t c = 0; c < want; ++c)
      if (std::string e = Put(kSignatureClasses * row + static_cast<int>(c), fields[c]); !e.empty()) return e;
    return "";
  }

  // One line with its comment cut and its blanks trimmed.
  std::string Line(std::string_view line) {
    // The caller passes only trimmed, non-empty lines, so front() is valid.
    if (line.front() == '[') return Header(line);
    if (!current) return "entries before the first table header";
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return "expected 'row N:' or 'alt:'";
    std::string_view head = Trim(line.substr(0, colon));
    std::vector<std::string_view> fields = SplitFields(line.substr(colon + 1));
    if (head == "alt") return Alternates(fields);
    return Row(head, fields);
  }
};

// Every table given and complete: the first fault, else empty.
std::string CheckAllTables(const SignatureParser& parsed) {
  for (const auto& s : kShapes) {
    if (!parsed.seen[static_cast<size_t>(s.key)]) return std::string("table missing: [") + s.name + "]";
    if (std::string e = ValidateAmountSignatureTable(s.key, parsed.set[s.key]); !e.empty()) return e;
  }
  return "";
}

}  // namespace

// Stops at the first faulty line and reports its 1-based number; line numbers count blank and
// comment-only lines too.
AmountSignatureLoad LoadAmountSignatureTables(std::string_view text) {
  AmountSignatureLoad out;
  SignatureParser parser(out.set);
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline is taken whole.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Everything from '#' on is a comment.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    if (std::string e = parser.Line(line); !e.empty()) {
      out.ok = false;
      out.error = LineError(lineNo, e);
      // A fault discards everything parsed so far.
      out.set = {};
      return out;
    }
  }
  // Runs only after every line has parsed: each table must appear and pass validation.
  if (std::string e = CheckAllTables(parser); !e.empty()) {
    out = {};
    out.error = e;
    return out;
  }
  out.ok = true;
  return out;
}

namespace {
struct BuiltIn {
  AmountSignatureSet set;
  std::string error;
};
const BuiltIn& LoadBuiltIn() {
  // Initialised once, on first use; the error is kept even when the set is dropped.
  static const BuiltIn b = [] {
    BuiltIn r;
    AmountSignatureLoad l = LoadAmountSignatureTables(kAmountSignatureData);
    r.error = l.error;
    if (l.ok) r.set = std::move(l.set);
    return r;
  }();
  return b;
}
}  // namespace

// Empty tables when the built-in text failed to load; BuiltInAmountSignatureError tells why.
const AmountSignatureSet& BuiltInAmountSignatures() { return LoadBuiltIn().set; }
const std::string& BuiltInAmountSignatureError() { return LoadBuiltIn().error; }
std::string_view BuiltInAmountSignatureText() { return kAmountSignatureData; }

}  // namespace ts
