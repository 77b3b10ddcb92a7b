/*
 * Decides whether a table is played for real money (1), for play money (0), or cannot be told
 * (-1). IsRealMoneyTable tries the room families in a fixed order and the first family that claims
 * the room decides. Most families match the upper-cased title against wildcard patterns. The
 * Pacific family compares the login names in the registry with the login window's edit texts.
 * Rooms 12 and 83 read a dollar glyph and otherwise measure the felt's contrast along a row. The
 * Carbon family reads two felt points through the table's pixel reader.
 */
#include "reading/identify/realmoney.h"

#include <cstdlib>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/glyphs/ocr.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// Rooms 12 and 83 draw a dollar sign beside the table's stakes only at
// real-money tables; where it cannot be read, the felt's contrast decides.
int16_t DollarGlyphProbe(int16_t room, WindowHandle table, RealMoneyEnv& env, GlyphSets& glyphs) {
  // No window means no probe at all: the surface is not even asked for.
  if (table == 0) return -1;
  const PixelSource* dc = env.ProbeSurface(table);
  if (dc == nullptr) return -1;
  // This overwrites the caller's amount glyph set with the single dollar template, so the set
  // stays changed after the call.
  LoadChampsDollarGlyph(glyphs, "POKERCHAMPS");
  OcrEnv ocr;
  ocr.Sets = &glyphs;
  ocr.RoomId = room;
  const std::string text = OcrReadText(*dc, 471, 26, 477, 36, 0, room == kRoomBetfairPoker ? 4 : 1, 15, false, ocr);
  // Only a read of exactly one character is taken as the answer. An empty or longer read falls
  // through to the contrast test.
  if (text.size() == 1) return text == "$" ? 1 : 0;
  // With the frame offset taken off, this reads the row y = 240 leftward from x = 307 to 297 in
  // steps of 2.
  return HasContrastAlongLine(*dc, 310, 269, 0.05f, 10, -2);
}

}  // namespace

int16_t IsRealMoneyTable(const std::string& title, int16_t roomId, WindowHandle table, RealMoneyEnv& env,
                         GlyphSets& glyphs, TablePixels* reader) {
  const int16_t room = roomId;
  const std::string T = UCase(title);

  // Every pattern below is matched against the upper-cased title T, so "play money" in any case
  // matches "*PLAY MONEY*".
  if (IsMpPokerRoom(room)) return LikeAny(T, {"*PLAY MONEY*", "*(FUN)*"}) ? 0 : 1;
  if (IsPartyGamingRoom(room)) return Like(T, "*PLAY MONEY*") ? 0 : 1;
  if (IsOngameRoom(room)) return LikeAny(T, {"*(PLAY)*", "*PLAY MONEY*"}) ? 0 : 1;
  // A "$" anywhere means real money, even next to "Play Money": "Oak Lane - $1/$2 - Play Money"
  // answers 1.
  if (room == kRoomPokerStars || room == kRoomFullTilt) return Like(T, "*$*") ? 1 : 0;
  if (IsCasinoExeRoom(room)) return Like(T, "*(FUN)*") ? 0 : 1;
  if (IsMainClientRoom(room)) return Like(T, "* HOLDEM REAL *") ? 1 : 0;
  // The pattern is anchored at the start: "Play Oak Lane" is play money, and "Oak Lane Play" is
  // real money.
  if (room == kRoomBodogPoker) return Like(T, "PLAY *") ? 0 : 1;
  if (IsUltimateBetRoom(room)) return Like(T, "*$*") ? 1 : 0;
  // "[[]" and "[]]" match literal brackets, so only "[FUN]" counts; "Oak Fun Holdem" is real
  // money.
  if (IsPokerExeHoldemRoom(room)) return Like(T, "*[[]FUN[]]*") ? 0 : 1;
  if (IsL1L1Room(room)) return Like(T, "*FUNMONEY*") ? 0 : 1;
  if (IsClientExeRoom(room)) return Like(T, "HOLDEM PLAY *") ? 0 : 1;
  if (IsPacificRoom(room)) {
    // These checks come first, so the watcher and a missing window never read the registry or
    // search for edit controls.
    if (env.ForWatcher() || table == 0) return -1;
    return IsPacificRealMoneyLogin(table, env) ? 1 : 0;
  }
  if (room == kRoomParbet) return -1;
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps) return DollarGlyphProbe(room, table, env, glyphs);
  if (IsParadiseRoom(room)) return LikeAny(T, {"*ESCUELA*", "*PRACTICE*", "*SCHULE*"}) ? 0 : 1;
  if (IsCakeRoom(room)) return Like(T, "*PLAY MONEY*") ? 0 : 1;
  if (IsCarbonPokerRoom(room)) return env.ForWatcher() || reader == nullptr ? -1 : IsCarbonRealMoney(room, *reader);
  // Room 0 and any room that no family claims cannot be told.
  return -1;
}

int16_t IsCarbonRealMoney(int16_t /*roomId*/, TablePixels& reader) {
  const Colour a = reader.ReadTablePixel(206, 128);
  const Colour b = reader.ReadTablePixel(594, 128);
  // A failed read judges as white; "play money" on that ground would stick,
  // so the answer is "cannot tell" and the reading loop asks again.
  if (IsUnreadable(a) || IsUnreadable(b)) return -1;
  const auto quiet = [](Colour c) { return GreenExcess(c) <= 30 && RedExcess(c) <= 80; };
  return quiet(a) && quiet(b) ? 0 : 1;
}

int16_t HasContrastAlongLine(const PixelSource& dc, int16_t x, int16_t y, float threshold, int16_t length,
                             int16_t step) {
  if (step == 0) return -1;
  // dir is the sign of step, so length is counted in the scan's direction whatever the step's
  // size.
  const int32_t dir = step / std::abs(step);
  const int32_t x0 = static_cast<int32_t>(x) - 3;
  const int32_t row = static_cast<int32_t>(y) - 29;
  // The end point is inclusive. From x0 = 307 with length 10 and step -2, end is 297 and the loop
  // reads 305, 303, 301, 299 and 297.
  const int32_t end = x0 + static_cast<int32_t>(length) * dir;
  const Colour start = dc.Pixel(x0, row);
  if (start == kUnreadable) return -1;
  uint32_t highest = start;
  uint32_t lowest = start;
  for (int32_t p = x0 + step; dir > 0 ? p <= end : p >= end; p += step) {
    const Colour c = dc.Pixel(p, row);
    if (c == kUnreadable) return -1;
    // Colours are compared as whole packed values, not channel by channel.
    if (c > highest)
      highest = c;
    else if (c < lowest)
      lowest = c;
    // The spread is measured relative to the highest value. 0x404040 against 0x444444 gives
    // 0x040404 / 0x444444 ≈ 0.059, which passes a threshold of 0.05. The highest > 0 guard keeps
    // an all-black row at 0.
    if (highest > 0 &&
        static_cast<float>(static_cast<double>(highest - lowest) / static_cast<double>(highest)) > threshold)
      return 1;
  }
  return 0;
}

bool IsPacificRealMoneyLogin(WindowHandle /*unused*/, RealMoneyEnv& env) {
  const std::string real = UCase(env.PacificLoginValue("REAL_USERNAME"));
  const std::string demo = UCase(env.PacificLoginValue("DEMO_USERNAME"));
  // Equal names, including both empty, leave nothing to tell apart, so the table counts as real
  // money.
  if (real == demo) return true;
  // Texts are trimmed and upper-cased, and empty ones are skipped. The first text equal to either
  // name decides, so an empty real name never matches.
  for (const std::string& raw : env.PacificLoginEditTexts()) {
    const std::string text = UCase(Trim(raw));
    if (text.empty()) continue;
    if (text == real) return true;
    if (text == demo) return false;
  }
  // When no edit text shows either name, the answer stays real money.
  return true;
}

}  // namespace ts
