/*
 * Reads amounts drawn as pixels on a table. Fixed per-room regions for bets and pots are captured
 * and turned into an ink mask by a room-specific colour rule. The mask is cut into glyphs at empty
 * columns, the glyphs are recognised against signature sets, joined into text and parsed into
 * Money. ReadAmountField reads one seat or pot field, ReadPotByGlyphs picks the pot path for each
 * room family, and SumSeatBets adds the seat bets and records the amount to call. AmountReadArea
 * gives the bounding rectangle of everything these functions may capture.
 */
#include "reading/amounts/amount_field.h"

#include <algorithm>
#include <cmath>

#include "reading/glyphs/amount_glyphs.h"
#include "reading/core/colour.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// CutAmountGlyphs fails when the output vector already holds 600 glyphs as another one closes, or
// when one glyph would reach 201 columns; the count includes glyphs appended by earlier cuts.
constexpr std::size_t kMaxGlyphs = 600;
constexpr int32_t kMaxGlyphColumns = 201;

// Pale and White test colours, Dark tests a packed RGB bound, Red tests the red channel alone, and
// Box marks what differs from the field's grey background.
enum class InkRule { Pale, White, Box, Dark, Red };

struct SeatXY {
  int16_t x, y;
};

// Carbon bet places (left, top) by seat, at 6, 9 and 10 seats.
constexpr SeatXY kCarbon6[] = {{438, 143}, {565, 265}, {451, 341}, {268, 341}, {166, 265}, {268, 143}};
constexpr SeatXY kCarbon9[] = {{438, 143}, {555, 185}, {565, 277}, {549, 357}, {329, 337},
                               {190, 360}, {168, 274}, {178, 180}, {268, 143}};
constexpr SeatXY kCarbon10[] = {{438, 143}, {555, 185}, {565, 265}, {540, 330}, {450, 341},
                                {266, 341}, {185, 335}, {164, 265}, {177, 180}, {268, 143}};
// How far up the places lie on a Carbon table that is not 573 pixels high.
constexpr int8_t kCarbonLift6[] = {1, 2, 2, 2, 2, 1};
constexpr int8_t kCarbonLift9[] = {1, 1, 2, 2, 2, 3, 2, 1, 1};
constexpr int8_t kCarbonLift10[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 1};

// Cake anchors by seat 1..10, the same at every size.
constexpr SeatXY kCakeSeat[] = {{496, 212}, {573, 231}, {590, 304}, {557, 344}, {446, 366},
                                {281, 366}, {174, 360}, {141, 304}, {163, 231}, {247, 212}};

// Fields in x1, x2, y1, y2 order, the order this file also uses to brace-initialise AmountRegion;
// both edges are inclusive.
struct Rect4 {
  int16_t x1, x2, y1, y2;
};
constexpr Rect4 kParty9[] = {{440, 590, 152, 160}, {550, 673, 191, 201}, {556, 693, 244, 254},
                             {534, 670, 305, 315}, {455, 500, 330, 342}, {165, 252, 308, 318},
                             {134, 230, 249, 259}, {145, 230, 178, 188}, {202, 360, 153, 160}};
constexpr Rect4 kParty6[] = {{440, 590, 152, 160}, {556, 693, 244, 254}, {411, 500, 327, 337},
                             {281, 375, 338, 348}, {134, 230, 249, 259}, {202, 360, 153, 160}};
constexpr Rect4 kParty10[] = {{440, 590, 152, 160}, {550, 673, 191, 201}, {556, 693, 244, 254},
                              {534, 670, 305, 315}, {411, 500, 327, 337}, {281, 375, 338, 348},
                              {165, 252, 308, 318}, {134, 230, 249, 259}, {145, 230, 178, 188},
                              {202, 360, 153, 160}};

bool IsBoxColour(uint8_t r, uint8_t g, uint8_t b) { return r == 238 && g == 238 && b == 238; }

// The same test GetPotLineOffset applies to its probe row: the smallest channel lies in 197..202,
// or the pixel is pure white.
bool IsPale(uint8_t r, uint8_t g, uint8_t b) {
  int m = std::min({r, g, b});
  return (m >= 197 && m <= 202) || m == 255;
}

// The ink mask of a captured rectangle (w x h of out), row-major from the top.
// A failed capture reads as no ink.
std::vector<uint8_t> InkMask(const PixelSource* dc, int32_t x, int32_t y, int32_t w, int32_t h, InkRule rule) {
  std::vector<uint8_t> ink(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  CaptureArray cap;
  // The capture is requested at the padded width, so it may come back wider than w; only its first
  // w columns are read, and any height other than h counts as failure.
  if (dc == nullptr || !dc->Capture(x, y, PadDIBWidth(w), h, cap) || cap.Width < w || cap.Height != h) return ink;
  auto rgb = [&](int32_t cx, int32_t cy, uint8_t& r, uint8_t& g, uint8_t& b) {
    int32_t row = h - 1 - cy;  // the capture's rows run bottom-up
    b = cap.At(0, cx, row);
    g = cap.At(1, cx, row);
    r = cap.At(2, cx, row);
  };
  // Scanning columns left to right, each from top to bottom, nothing is ink until the first pixel
  // of grey 238 is seen; after that every other pixel is ink. Once ink has appeared, more than 5
  // all-grey columns in a row end the scan, and the remaining columns stay blank.
  if (rule == InkRule::Box) {
    bool seenBox = false, seenInk = false, over = false;
    int boxColumns = 0;
    for (int32_t cx = 0; cx < w && !over; ++cx) {
      bool allBox = true;
      for (int32_t cy = 0; cy < h; ++cy) {
        uint8_t r, g, b;
        rgb(cx, cy, r, g, b);
        bool box = IsBoxColour(r, g, b);
        if (!box) allBox = false;
        if (!seenBox) {
          seenBox = box;
        } else if (!box) {
          ink[static_cast<std::size_t>(cy) * w + cx] = 1;
          seenInk = true;
        }
      }
      if (seenInk) {
        boxColumns = allBox ? boxColumns + 1 : 0;
        if (boxColumns > 5) over = true;
      }
    }
    return ink;
  }
  for (int32_t cy = 0; cy < h; ++cy)
    for (int32_t cx = 0; cx < w; ++cx) {
      uint8_t r, g, b;
      rgb(cx, cy, r, g, b);
      bool on = false;
      switch (rule) {
        case InkRule::Pale: on = IsPale(r, g, b); break;
        case InkRule::White: on = r == 255 && g == 255 && b == 255; break;
        // At most 385 only with red 0 and green 0 or 1: (0, 1, 129) gives 385 and is ink, (0, 1,
        // 130) gives 386 and is not.
        case InkRule::Dark: on = 65536 * r + 256 * g + b <= 385; break;
        case InkRule::Red: on = r > 190; break;
        case InkRule::Box: break;
      }
      ink[static_cast<std::size_t>(cy) * w + cx] = on ? 1 : 0;
    }
  return ink;
}

// Captures and cuts one region; false when the glyph limits are broken.
bool GlyphsOf(const AmountTable& table, const AmountRegion& r, InkRule rule, std::vector<GlyphColumns>& glyphs) {
  // Edges are inclusive: x 565..635 gives a width of 71.
  int32_t w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
  std::vector<uint8_t> ink = InkMask(table.TableDC, r.x1, r.y1, w, h, rule);
  return CutAmountGlyphs(ink, w, h, r.x1, glyphs);
}

const AmountSignatureSet& SignaturesOf(const AmountTable& table) {
  return table.Signatures != nullptr ? *table.Signatures : BuiltInAmountSignatures();
}

// Glyphs before `first` are skipped, so a retry that appends to the same vector classifies only
// its new glyphs.
std::vector<PartyGlyph> Classify(const AmountTable& table, std::vector<GlyphColumns>& glyphs, std::size_t first) {
  std::vector<PartyGlyph> out;
  const AmountSignatureSet& set = SignaturesOf(table);
  for (std::size_t i = first; i < glyphs.size(); ++i) {
    PartyGlyph g;
    g.Left = static_cast<int32_t>(glyphs[i].Left);
    g.Right = static_cast<int32_t>(glyphs[i].Right);
    g.Chars = RecognizeAmountGlyphsWith(set, glyphs[i], table.RoomId, false);
    out.push_back(std::move(g));
  }
  return out;
}

std::string WithoutBlanks(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

bool IsDotsOrEmpty(const std::string& t) { return t.empty() || t == "." || t == ".." || t == "..."; }

std::string AssembleField(const AmountTable& table, const std::vector<PartyGlyph>& glyphs) {
  if (IsPartyGamingRoom(table.RoomId)) return WithoutBlanks(AssemblePartyText(glyphs, false));
  bool carbon = IsCarbonPokerRoom(table.RoomId);
  std::string t;
  for (const PartyGlyph& g : glyphs) {
    // IsCarbonPokerRoom rooms drop every glyph whose text begins with "..".
    if (carbon && g.Chars.size() >= 2 && g.Chars.compare(0, 2, "..") == 0) continue;
    t += g.Chars;
  }
  return WithoutBlanks(t);
}

Money ConvertField(const AmountTable& table, const AmountFlags& flags, std::string t) {
  int16_t room = table.RoomId;
  // All points become commas, then a comma third from the end becomes the decimal point:
  // "1.234.56" gives "1,234,56" and then "1,234.56", while "1.234" stays "1,234".
  if ((IsCakeRoom(room) || IsParadiseRoom(room) || IsPokerExeHoldemRoom(room)) && t.find('.') != std::string::npos) {
    std::replace(t.begin(), t.end(), '.', ',');
    if (t.size() >= 3 && t[t.size() - 3] == ',') t = t.substr(0, t.size() - 3) + "." + t.substr(t.size() - 2);
  } else if (IsCarbonPokerRoom(room)) {
    if (!t.empty() && t.back() == '.') t.pop_back();
    std::size_t p = t.find('+');
    if (p != std::string::npos) {
      // The second part: from the second character behind the "+" up to the
      // one before the last. A "+" among the last two characters leaves a
      // cut of negative length: the field reads nothing.
      if (t.size() < p + 3) return 0;
      // Example "10+(5)": p is 2, the cut is substr(4, 1), so the amount is 10 plus 5.
      const std::string second = t.substr(p + 2, t.size() - p - 3);
      return AddAmounts(ParseAmount(t.substr(0, p), room, flags), ParseAmount(second, room, flags));
    }
  }
  return ParseAmount(t, room, flags);
}

bool Seat1To(int seat, int count) { return seat >= 1 && seat <= count; }

}  // namespace

// A glyph is a run of adjacent columns that hold ink. Left and Right are absolute x (x0 plus the
// column), and ColumnInk counts the ink of each column relative to Left. With x0 100 and ink only
// in columns 3 and 4, one glyph results with Left 103 and Right 104.
bool CutAmountGlyphs(const std::vector<uint8_t>& ink, int32_t width, int32_t height, int32_t x0,
                     std::vector<GlyphColumns>& glyphs) {
  if (width < 0 || height < 0 || ink.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return false;
  bool open = false;
  GlyphColumns g;
  for (int32_t cx = 0; cx < width; ++cx) {
    int count = 0;
    for (int32_t cy = 0; cy < height; ++cy) count += ink[static_cast<std::size_t>(cy) * width + cx];
    int32_t x = x0 + cx;
    if (count > 0) {
      if (!open) {
        g = GlyphColumns{};
        g.Left = static_cast<float>(x);
        open = true;
      }
      int32_t k = x - static_cast<int32_t>(g.Left);
      if (k >= kMaxGlyphColumns) return false;
      g.ColumnInk[static_cast<std::size_t>(k)] = static_cast<int16_t>(g.ColumnInk[static_cast<std::size_t>(k)] + count);
    } else if (open) {
      if (glyphs.size() >= kMaxGlyphs) return false;
      g.Right = static_cast<float>(x - 1);
      glyphs.push_back(g);
      open = false;
    }
  }
  return true;  // a glyph still open at the last column is dropped
}

// Leading blank glyphs are copied as they are; the first non-blank glyph starts the text. With
// stopBeyond416, a first non-blank glyph lying right of x 416 ends the read. After the start, two
// blanks in a row end it, and a single blank is skipped without moving lastRight.
std::string AssemblePartyText(const std::vector<PartyGlyph>& glyphs, bool stopBeyond416) {
  std::string t;
  bool started = false;
  int32_t lastRight = 0;
  int blanksInRow = 0;
  for (const PartyGlyph& g : glyphs) {
    bool blank = g.Chars.empty() || g.Chars == " ";
    if (!started) {
      if (blank) {
        t += g.Chars;
        continue;
      }
      if (stopBeyond416 && g.Left > 416) break;
      t += g.Chars;
      started = true;
    } else {
      if (blank) {
        if (++blanksInRow >= 2) break;
        continue;
      }
      int32_t gap = g.Left - lastRight;
      // A gap of 5..8 pixels before a glyph inserts one decimal point, unless the text already has
      // one. For example, "1" followed by "5" at gap 6 gives "1.5".
      bool point = t.find('.') == std::string::npos && gap > 4 && gap <= 8;
      // At gap exactly 5, a glyph containing 2, 5 or 1 that follows a '1' in the last two
      // characters gets no point: "1" then "5" stays "15".
      if (point && gap == 5 && g.Chars.find_first_of("251") != std::string::npos) {
        std::size_t n = t.size();
        bool oneAtEnd = (n >= 1 && t[n - 1] == '1') || (n >= 2 && t[n - 2] == '1');
        if (oneAtEnd) point = false;
      }
      if (point) t += ".";
      t += g.Chars;
    }
    // A lone leading "." is dropped, yet lastRight still moves to its right edge.
    if (t == ".") t.clear();
    lastRight = g.Right;
    blanksInRow = 0;
  }
  return t;
}

// Codes by family: IsCarbonPokerRoom and IsCakeRoom seats 1..n (code unused), Cake pots at seat 0
// with "1" or "2", Paradise seat 0 with "s" or "b", Party seats with the empty code, and seat 11
// with "a" for IsPokerExeHoldemRoom. Everything else has no region.
bool AmountFieldRegion(const AmountTable& table, int seat, std::string_view code, AmountRegion& out) {
  int16_t room = table.RoomId;
  AmountRegion r;
  if (IsCarbonPokerRoom(room)) {
    const SeatXY* places = nullptr;
    const int8_t* lift = nullptr;
    int n = 0;
    switch (table.SeatCount) {
      case 6: places = kCarbon6, lift = kCarbonLift6, n = 6; break;
      case 9: places = kCarbon9, lift = kCarbonLift9, n = 9; break;
      case 10: places = kCarbon10, lift = kCarbonLift10, n = 10; break;
      default: return false;  // no bet places at other sizes (2 seats): reads 0
    }
    if (!Seat1To(seat, n)) return false;
    r.x1 = places[seat - 1].x;
    r.y1 = places[seat - 1].y;
    // Example: seat 3 of 9 at (565, 277) on a table not 573 high is lifted 2, giving x 565..635
    // and y 275..285.
    if (table.SimulatorMode && table.SimulatorHeight > 570) r.y1 += 28;
    if (!table.CarbonHeight573) r.y1 -= lift[seat - 1];
    r.x2 = r.x1 + 70;
    r.y2 = r.y1 + 10;
  } else if (IsCakeRoom(room)) {
    int32_t X, Y;
    bool pot = seat == 0;
    if (Seat1To(seat, 10)) {
      X = kCakeSeat[seat - 1].x, Y = kCakeSeat[seat - 1].y;
    } else if (pot && code == "1") {
      X = 352, Y = 328;
    } else if (pot && code == "2") {
      X = 352, Y = 218;
    } else {
      return false;
    }
    // Example: pot code "1" at (352, 328) gives x 349..438 and y 299..308; seat anchors give
    // 59-pixel-wide fields instead.
    r.x1 = X - 3;
    r.y1 = Y - 29;
    r.y2 = Y - 20;
    r.x2 = pot ? X + 86 : X + 56;
  } else if (IsParadiseRoom(room)) {
    int32_t Y;
    if (seat != 0) return false;
    if (code == "s") Y = 318;
    else if (code == "b") Y = 345;
    else return false;
    r = {375, 454, Y - 29, Y - 22};
  } else if (IsPartyGamingRoom(room)) {
    if (!code.empty()) return false;
    const Rect4* rows = kParty10;
    int n = 10;
    // Any seat count other than 9 or 6 uses the 10-seat rows.
    if (table.SeatCount == 9) rows = kParty9, n = 9;
    else if (table.SeatCount == 6) rows = kParty6, n = 6;
    if (!Seat1To(seat, n)) return false;
    const Rect4& q = rows[seat - 1];
    r = {q.x1, q.x2, q.y1, q.y2};
  } else if (IsPokerExeHoldemRoom(room)) {
    if (seat != 11 || code != "a") return false;
    r = {334, 457, 13, 21};
  } else {
    return false;
  }
  // Rejects regions of width or height zero or less, so no capture is ever made at such sizes.
  if (r.x2 - r.x1 <= 0 || r.y2 - r.y1 <= 0) return false;
  out = r;
  return true;
}

// Returns 0 without a surface or region and whenever the glyph cut fails; otherwise the text goes
// through ConvertField.
Money ReadAmountField(const AmountTable& table, const AmountFlags& flags, int seat, std::string_view code) {
  AmountRegion r;
  if (table.TableDC == nullptr || !AmountFieldRegion(table, seat, code, r)) return 0;
  int16_t room = table.RoomId;
  InkRule rule = InkRule::White;
  if (IsPartyGamingRoom(room)) rule = InkRule::Pale;
  else if (IsPokerExeHoldemRoom(room)) rule = InkRule::Box;
  std::vector<GlyphColumns> glyphs;
  if (!GlyphsOf(table, r, rule, glyphs)) return 0;
  std::vector<PartyGlyph> named = Classify(table, glyphs, 0);
  std::string t = AssembleField(table, named);
  if (IsDotsOrEmpty(t)) {
    t.clear();
    // For Party rooms that found glyphs but no amount, a band from 5 pixels above the field's top
    // to 5 below is read again. Only the glyphs it adds are classified.
    if (IsPartyGamingRoom(room) && !glyphs.empty()) {
      std::size_t first = glyphs.size();
      AmountRegion band{r.x1, r.x2, r.y1 - 5, r.y1 + 5};
      if (!GlyphsOf(table, band, rule, glyphs)) return 0;
      named = Classify(table, glyphs, first);
      t = AssembleField(table, named);
    }
    // A field with no readable text is parsed as "0".
    if (IsDotsOrEmpty(t)) t = "0";
  }
  return ConvertField(table, flags, t);
}

namespace {

struct PotLine {
  int32_t x1, x2, y1, y2;
  InkRule rule;
};

// The pot lines of rooms 4, 2, 13, 12 and 83 (the Party lines before their shift).
std::vector<PotLine> PotLinesOf(int16_t room) {
  if (room == kRoomPokerStars) return {{346, 480, 18, 30, InkRule::Dark}};
  if (IsPartyGamingRoom(room))
    return {{336, 480, 290, 300, InkRule::Pale}, {230, 346, 268, 278, InkRule::Pale}, {438, 588, 265, 275, InkRule::Pale}};
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps) return {{471, 536, 26, 36, InkRule::Red}};
  return {};
}

// The probe points of the Party pot lines' shifts.
constexpr SeatXY kPotShiftProbe[] = {{375, 290}, {287, 268}, {490, 265}};

}  // namespace

// Moves y up 2 and x left by half the width in place, then probes one row from x to x + width.
// Returns 4 at the first readable pale or white pixel, else 0; other room families return 0 and
// leave x and y untouched.
float GetPotLineOffset(const AmountTable& table, float& x, float& y, float width) {
  if (!IsCarbonPokerRoom(table.RoomId) && !IsPartyGamingRoom(table.RoomId)) return 0;
  y -= 2;
  x -= width / 2;
  if (table.TableDC == nullptr) return 0;
  auto py = static_cast<int32_t>(std::nearbyint(y));
  for (float px = x; px <= x + width; px += 1) {
    Colour c = table.TableDC->Pixel(static_cast<int32_t>(std::nearbyint(px)), py);
    if (IsUnreadable(c)) continue;
    int16_t m = MinRGB(c);
    if ((m >= 197 && m <= 202) || m == 255) return 4;
  }
  return 0;
}

// The pot is read by family: a single field, the sum of seat bets, main plus side field, or fixed
// pot lines read with their own ink rules.
Money ReadPotByGlyphs(const AmountTable& table, AmountState& state) {
  int16_t room = table.RoomId;
  if (IsPokerExeHoldemRoom(room)) return ReadAmountField(table, state.Flags, 11, "a");
  if (IsCarbonPokerRoom(room)) return SumSeatBets(table, state);
  if (IsCakeRoom(room)) {
    Money main = ReadAmountField(table, state.Flags, 0, "1");
    // A side pot is only read once a main pot is present.
    if (main == 0) return 0;
    return AddAmounts(main, ReadAmountField(table, state.Flags, 0, "2"));
  }
  if (IsParadiseRoom(room)) return ReadAmountField(table, state.Flags, 0, table.SeatCount == 10 ? "b" : "s");
  std::vector<PotLine> lines = PotLinesOf(room);
  if (lines.empty()) return 0;
  if (table.TableDC == nullptr) return 0;
  bool party = IsPartyGamingRoom(room);
  Money pot = 0;
  bool anyLine = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PotLine line = lines[i];
    if (party) {
      float px = kPotShiftProbe[i].x, py = kPotShiftProbe[i].y;  // a copy: the table's numbers stay
      // With offset 4 the first Party line moves from y 290..300 to 286..296.
      auto d = static_cast<int32_t>(GetPotLineOffset(table, px, py, 60));
      line.y1 -= d;
      line.y2 -= d;
    }
    int32_t w = line.x2 - line.x1, h = line.y2 - line.y1;
    // Line bounds are inclusive, hence the w + 1 by h + 1 mask; any degenerate line makes the
    // whole pot 0.
    if (w < 1 || h < 1) return 0;
    std::vector<uint8_t> ink = InkMask(table.TableDC, line.x1, line.y1, w + 1, h + 1, line.rule);
    std::vector<GlyphColumns> glyphs;
    if (!CutAmountGlyphs(ink, w + 1, h + 1, line.x1, glyphs)) return 0;
    std::vector<PartyGlyph> named = Classify(table, glyphs, 0);
    std::string t;
    if (party) {
      // Only the first two Party lines stop at a first glyph right of x 416.
      t = AssemblePartyText(named, i < 2);
    } else {
      for (const PartyGlyph& g : named) t += g.Chars;
    }
    t = WithoutBlanks(t);
    if (IsDotsOrEmpty(t)) {
      // An empty first line means no pot at all; an empty later line adds "0".
      if (!anyLine) return 0;
      t = "0";
    }
    pot = AddAmounts(pot, ParseAmount(t, room, state.Flags));
    anyLine = true;
  }
  return pot;
}

// Reads seats 1..SeatCount and stores the largest bet minus the bet at MySeat. Example: bets 0,
// 20, 50 with MySeat 2 give a sum of 70 and a call amount of 30; a MySeat outside the range leaves
// the largest bet as the call.
Money SumSeatBets(const AmountTable& table, AmountState& state) {
  if (!IsCakeRoom(table.RoomId) && !IsCarbonPokerRoom(table.RoomId)) return 0;
  int16_t seats = table.SeatCount;
  std::string code = std::to_string(seats);
  Money sum = 0, largest = 0, mine = 0;
  for (int s = 1; s <= seats; ++s) {
    Money bet = ReadAmountField(table, state.Flags, s, code);
    sum = AddAmounts(sum, bet);
    if (s == table.MySeat) mine = bet;
    if (bet > largest) largest = bet;
  }
  state.SeatBetsCallAmount = largest - mine;
  return sum;
}

// The union of every rectangle the readers here may capture, widened to the padded width InkMask
// requests; false when the room has none.
bool AmountReadArea(const AmountTable& table, AmountRegion& out) {
  bool any = false;
  auto add = [&](AmountRegion r) {
    r.x2 = r.x1 + PadDIBWidth(r.x2 - r.x1 + 1) - 1;  // captures are padded to whole words
    if (!any) {
      out = r;
      any = true;
      return;
    }
    out.x1 = std::min(out.x1, r.x1);
    out.x2 = std::max(out.x2, r.x2);
    out.y1 = std::min(out.y1, r.y1);
    out.y2 = std::max(out.y2, r.y2);
  };
  int16_t room = table.RoomId;
  AmountRegion r;
  // Tries every seat and code the readers pass; combinations without a region add nothing, and
  // duplicates leave the union unchanged.
  for (int seat = 0; seat <= 11; ++seat)
    for (std::string_view code : {"", "1", "2", "a", "b", "s", "6", "9", "10"})
      if (AmountFieldRegion(table, seat, code, r)) {
        add(r);
        if (IsPartyGamingRoom(room)) add({r.x1, r.x2, r.y1 - 5, r.y1 + 5});
      }
  bool party = IsPartyGamingRoom(room);
  std::vector<PotLine> lines = PotLinesOf(room);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PotLine& l = lines[i];
    add({l.x1, l.x2, l.y1, l.y2});
    if (party) {
      // Each Party pot line is also covered as it lies when shifted up by GetPotLineOffset's 4.
      add({l.x1, l.x2, l.y1 - 4, l.y2 - 4});
      // The probe row GetPotLineOffset scans: 30 pixels either side of the probe, 2 rows above it.
      add({kPotShiftProbe[i].x - 30, kPotShiftProbe[i].x + 30, kPotShiftProbe[i].y - 2, kPotShiftProbe[i].y - 2});
    }
  }
  return any;
}

}  // namespace ts
