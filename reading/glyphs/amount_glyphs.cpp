#include "reading/glyphs/amount_glyphs.h"

#include <cmath>
#include <optional>

#include "reading/glyphs/ocr.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

constexpr int kLastColumn = 200;

// The glyph's last column index: Right - Left rounded to the nearest whole
// number, halves to the even one, capped at the last column the record holds.
// nullopt when Right < Left (or the edges are not numbers): then only column 0
// counts and nothing is cleared.
std::optional<int> LastColumn(const GlyphColumns& g) {
  double d = static_cast<double>(g.Right) - static_cast<double>(g.Left);
  if (!(d >= 0)) return std::nullopt;
  if (d >= kLastColumn) return kLastColumn;
  double f = std::floor(d);
  double frac = d - f;
  int n = static_cast<int>(f);
  if (frac > 0.5 || (frac == 0.5 && n % 2 != 0)) ++n;
  return n;
}

std::string BuildSignature(const GlyphColumns& g, std::optional<int> last) {
  std::string s;
  int n = last.value_or(0);
  for (int i = 0; i <= n; ++i) s += std::to_string(g.ColumnInk[static_cast<size_t>(i)]);
  return s;
}

std::string Digit(int d) { return std::string(" ") + static_cast<char>('0' + d); }

// Output of a class under the prefix rule; row matters for the Carbon "+()," set.
std::string PrefixOutput(int cls, int row, int16_t room) {
  if (cls < 10) return Digit(cls);
  const bool room20 = room == kRoomRoyalVegasPoker;
  if (cls == 10) return room20 ? "$" : "";
  if (cls == 11) {
    if (IsCarbonPokerRoom(room)) {
      static const char* const kByRow[] = {"+", "(", ")", ",", "."};
      return row < 5 ? kByRow[row] : "";
    }
    return room20 ? "" : ".";
  }
  return room20 ? "." : "";
}

std::string ExactOutput(int cls) {
  if (cls < 10) return Digit(cls);
  if (cls == 10) return ".0";
  if (cls == 11) return ".";
  return "Check";
}

std::string PrefixRule(const AmountSignatureTable& t, std::string rest, int16_t room) {
  std::string result;
  while (!rest.empty()) {
    bool matched = false;
    for (int cls = 0; cls < kSignatureClasses && !matched; ++cls) {
      // Walk the class's entries in row order up to the first one found
      // anywhere in the rest; only that one may match, and only at the start.
      for (int row = 0; row < kSignatureRowsMax; ++row) {
        const std::string& e = t.At(row, cls);
        if (e.empty()) break;
        size_t at = rest.find(e);
        if (at == std::string::npos) continue;
        if (at == 0) {
          rest.erase(0, e.size());
          result += PrefixOutput(cls, row, room);
          matched = true;
        }
        break;
      }
    }
    if (!matched) break;  // the unrecognised rest adds nothing
  }
  return result;
}

struct Split {
  const char* pattern;
  const char* digit;
};
constexpr Split kPokerExeSplits[] = {{"344881", "4"}, {"232881", "4"}};
constexpr Split kRoom12Splits[] = {{"1232881", "4"}, {"263362", "8"}, {"114631", "7"}};
constexpr Split kCakeSplits[] = {{"222222121211", "4"}};

std::string ExactRule(AmountTableKey key, const AmountSignatureTable& t, std::string rest,
                      int16_t room) {
  int rowsCompared = 1;
  if (key == AmountTableKey::Room4Alt) rowsCompared = 6;
  if (key == AmountTableKey::Party) rowsCompared = 12;
  const bool hasAlternates = IsPokerExeHoldemRoom(room) || room == kRoomBetfairPoker || room == kRoomPokerChamps;
  const Split* splits = nullptr;
  size_t splitCount = 0;
  if (IsPokerExeHoldemRoom(room)) {
    splits = kPokerExeSplits;
    splitCount = std::size(kPokerExeSplits);
  } else if (room == kRoomBetfairPoker || room == kRoomPokerChamps) {
    splits = kRoom12Splits;
    splitCount = std::size(kRoom12Splits);
  } else if (IsCakeRoom(room)) {
    splits = kCakeSplits;
    splitCount = std::size(kCakeSplits);
  }

  std::string lead, trail;
  for (;;) {
    for (int cls = 0; cls < kSignatureClasses; ++cls)
      for (int row = 0; row < rowsCompared; ++row) {
        const std::string& e = t.At(row, cls);
        if (!e.empty() && e == rest) return lead + ExactOutput(cls) + trail;
      }
    if (hasAlternates)
      for (int d = 0; d < 10; ++d) {
        const std::string& e = t.Alternate(d);
        if (!e.empty() && e == rest) return lead + Digit(d) + trail;
      }
    // Known touching shapes: cut one off either end and try the shorter rest.
    // Every cut shortens the rest, so this ends.
    bool cut = false;
    for (size_t i = 0; i < splitCount && !cut; ++i) {
      std::string_view p = splits[i].pattern;
      if (std::string_view(rest).starts_with(p)) {
        lead += splits[i].digit;
        rest.erase(0, p.size());
        cut = true;
      } else if (std::string_view(rest).ends_with(p)) {
        trail = splits[i].digit + trail;
        rest.erase(rest.size() - p.size());
        cut = true;
      }
    }
    if (!cut) return lead + trail;
  }
}

}  // namespace

std::string GlyphSignature(const GlyphColumns& glyph) {
  return BuildSignature(glyph, LastColumn(glyph));
}

std::string RecognizeAmountGlyphsWith(const AmountSignatureSet& tables, GlyphColumns& glyph,
                                      int16_t roomId, bool useAltTable,
                                      std::string_view signature) {
  const int16_t room = roomId;
  std::optional<AmountTableKey> key = AmountTableFor(room, useAltTable);
  if (!key) return "";

  std::optional<int> last = LastColumn(glyph);
  std::string sig = signature.empty() ? BuildSignature(glyph, last) : std::string(signature);
  if (last)
    for (int i = 1; i <= *last; ++i) glyph.ColumnInk[static_cast<size_t>(i)] = 0;

  const AmountSignatureTable& table = tables[*key];
  const bool prefix =
      IsCarbonPokerRoom(room) || (IsMpPokerRoom(room) && useAltTable);
  return prefix ? PrefixRule(table, std::move(sig), room)
                : ExactRule(*key, table, std::move(sig), room);
}

std::string RecognizeAmountGlyphs(GlyphColumns& glyph, int16_t room, bool useAltTable,
                                  const std::string& signature) {
  return RecognizeAmountGlyphsWith(BuiltInAmountSignatures(), glyph, room, useAltTable, signature);
}


}  // namespace ts
