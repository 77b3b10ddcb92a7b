/*
 * Turns glyph record text into GlyphTemplate values and back, and fills the amount and rank sets
 * of a GlyphSets. LoadRoomGlyphs clears both sets, then walks the stored records once, keeping
 * each record whose block GlyphBlockApplies accepts for the room and appending it to the set its
 * font set names. Because the walk follows stored order, each set ends up in block order, which is
 * the order recognition searches. Records that ParseGlyphRecord rejects are dropped without notice
 * through AddRecord.
 */
#include "reading/glyphs/glyph_templates.h"

#include <charconv>

#include "platform/text1252.h"
#include "reading/glyphs/glyph_blocks.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// Accepts only a whole, nonempty field of hex digits in either case; from_chars stops at the first
// other character, so "1G" fails the p == end test.
bool ParseHex(std::string_view field, unsigned& value) {
  if (field.empty()) return false;
  const char* end = field.data() + field.size();
  auto [p, ec] = std::from_chars(field.data(), end, value, 16);
  return ec == std::errc() && p == end;
}

// A malformed record leaves the set unchanged and is not reported.
void AddRecord(std::vector<GlyphTemplate>& set, std::string_view record, int16_t minScore) {
  GlyphTemplate t;
  if (ParseGlyphRecord(record, minScore, t)) set.push_back(std::move(t));
}

}  // namespace

bool ParseGlyphRecord(std::string_view record, int16_t minScore, GlyphTemplate& out) {
  std::vector<std::string_view> fields;
  size_t from = 0;
  // Empty fields are kept, so "Z," + bits would give an extra empty field and fail the count; that
  // is why a Char of "," needs the hex form "2C".
  for (;;) {
    const size_t comma = record.find(',', from);
    fields.push_back(record.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  // For example, the given 15-field record "Z6,F8,...,C1,95" is rejected here and so adds nothing.
  if (fields.size() != 14) return false;
  GlyphTemplate t;
  // "Z" alone gives an empty Char.
  if (!fields[0].empty() && fields[0][0] == 'Z') {
    t.Char = std::string(fields[0].substr(1));
  } else {
    unsigned code;
    // A code above FF is rejected; "2C" becomes ",".
    if (!ParseHex(fields[0], code) || code > 255) return false;
    t.Char = std::string(1, static_cast<char>(code));
  }
  for (int k = 0; k < 13; ++k) {
    unsigned v;
    if (!ParseHex(fields[k + 1], v) || v > 255) return false;
    t.Bits[k] = static_cast<uint8_t>(v);
  }
  // out is assigned only after every field has parsed, so a failing record leaves it untouched.
  t.MinScore = minScore;
  out = std::move(t);
  return true;
}

std::string GlyphRecordText(const GlyphTemplate& t) {
  static const char kHex[] = "0123456789ABCDEF";
  // Writes one or two uppercase digits with no leading zero (0 gives "0", 0x0F gives "F", 0xF8
  // gives "F8"), which ParseHex reads back.
  auto hex = [](unsigned v) {
    std::string s;
    if (v >= 16) s += kHex[v >> 4];
    s += kHex[v & 15];
    return s;
  };
  // Only "," is written as a code; any other Char, even one read from hex, comes back as "Z" +
  // text.
  std::string s = t.Char == "," ? "2C" : "Z" + t.Char;
  for (uint8_t b : t.Bits) s += "," + hex(b);
  return s;
}

void Str2OCRDATA_digits(GlyphSets& sets, std::string_view record, int16_t minScore) {
  AddRecord(sets.AmountGlyphs, record, minScore);
}
void AddRankGlyph(GlyphSets& sets, std::string_view record, int16_t minScore) {
  AddRecord(sets.RankGlyphs, record, minScore);
}

// Some rooms load several blocks: main-client rooms blocks 1 and 11, Pacific rooms 8 and 35,
// client.exe rooms 20 and 39. Blocks 5 and 6 apply to every room not excluded. Unknown block
// numbers load nothing.
bool GlyphBlockApplies(int block, int16_t id) {
  switch (block) {
    case 1: return IsMainClientRoom(id);
    case 2: return IsCasinoExeRoom(id);
    case 3: return IsCakeRoom(id);
    case 4: return IsParadiseRoom(id);
    case 5:
      return !(IsL1L1Room(id) || IsGameClientRoom(id) || IsCarbonPokerRoom(id) ||
               IsOneOfRooms(id, {kRoomPokerStars, kRoomBet365Poker, kRoomPokerPlex}));
    case 6: return !(IsCarbonPokerRoom(id) || id == kRoomPacificPokerLarge);
    case 7: return IsOngameRoom(id);
    case 8: return IsPacificRoom(id);
    case 9: return IsPartyGamingRoom(id);
    case 10: return id == kRoomBodogPoker;
    case 11: return IsMainClientRoom(id);
    case 12: return IsUltimateBetRoom(id);
    case 13: return IsPokerExeHoldemRoom(id);
    case 14: return id == kRoomPokerPlex;
    case 15: return id == kRoomLadbrokes;
    case 16: return id == kRoomArcticPoker;
    case 17: return id == kRoomGreywickBet;
    case 18: return id == kRoomBet365Poker;
    case 19: return id == kRoom7Sultans;
    case 20: return IsClientExeRoom(id);
    case 21: return id == kRoomGoldenRiviera;
    case 22: return id == kRoomArcticPoker;
    case 23: return IsOneOfRooms(id, {kRoomParbet, kRoomPokerShare});
    case 24: return id == kRoomFullTilt;
    case 25: return id == kRoomTheGamingClub;
    case 26: return id == kRoomParadisePoker;
    case 27: return id == kRoomPokerStars;
    case 28: return id == kRoomBetHoldem;
    case 29: return id == kRoomPoker333;
    case 30: return id == kRoom3PiggsPoker;
    case 31: return id == kRoomCrazyPoker;
    case 32: return id == kRoomColosseumPoker;
    case 33: return id == kRoomSeawrackCove;
    case 34: return IsMpPokerRoom(id);
    case 35: return IsPacificRoom(id);
    case 36: return id == kRoomNoblePoker;
    case 37:
      return IsOneOfRooms(id,
                          {kRoomExpektPoker, kRoomSportsInterAction, kRoomFairPoker, kRoomClubDice, kRoomTitanPoker});
    case 38:
      // Excludes the rooms listed for block 37 and NoblePoker (block 36).
      return IsCasinoExeRoom(id) && !IsOneOfRooms(id, {kRoomExpektPoker, kRoomNoblePoker, kRoomSportsInterAction,
                                                       kRoomFairPoker, kRoomClubDice, kRoomTitanPoker});
    case 39: return IsClientExeRoom(id);
    case 40: return IsGameClientRoom(id);
    case 41: return IsL1L1Room(id);
    case 42: return IsCarbonPokerRoom(id);
    case 43: return IsOneOfRooms(id, {kRoomExpektPoker, kRoomTitanPoker});
    case 44: return IsOneOfRooms(id, {kRoomBetfairPoker, kRoomPokerChamps});
    default: return false;
  }
}

void LoadRoomGlyphs(GlyphSets& sets, int16_t roomId, int16_t /*layoutMode*/) {
  sets.AmountGlyphs.clear();
  sets.RankGlyphs.clear();
  // The records are stored in block order, so one pass loads the blocks in order.
  for (int i = 0; i < kGlyphRecordCount; ++i) {
    const GlyphRecordData& r = kGlyphRecords[i];
    if (!GlyphBlockApplies(r.Block, roomId)) continue;
    AddRecord(r.FontSet == 0 ? sets.AmountGlyphs : sets.RankGlyphs, r.Record, r.MinScore);
  }
}

// The name is compared upper-cased; only the amount set is replaced, whatever an earlier
// LoadRoomGlyphs put there, and the rank set is kept.
void LoadChampsDollarGlyph(GlyphSets& sets, std::string_view className) {
  if (UCase(className) != "POKERCHAMPS") return;
  sets.AmountGlyphs.clear();
  AddRecord(sets.AmountGlyphs, kChampsDollarRecord, 0);
}

}  // namespace ts
