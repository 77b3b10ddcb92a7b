/*
 * Decides how many seats a table window has, and for some rooms its layout mode and the player's
 * own seat, then which status text replaces the pot and call answers. DetectTableSeats resets the
 * room's seat count to 0 and layout mode to 1, bundles everything into a Detect with the
 * upper-cased title, and runs the first entry of kSeatRules whose room test accepts the room. Each
 * rule decides from the title, from pixels read through TablePixels, or by asking the environment
 * (input boxes, counted seat buttons, a tooltip answer), and returns a TextEnd that
 * DetectTableSeats turns into the override text. A seat prompt may end the program, which comes
 * back as Ended.
 */
#include "reading/tooltips/table_seats.h"

#include <cmath>
#include <initializer_list>

#include "platform/dialogs.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"
#include "reading/windows/client_rules.h"
#include "reading/core/colour.h"

namespace ts {

// Forwards to the platform input box; the default text is shown pre-filled.
std::string TableSeatsEnv::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  return ts::InputBox(prompt, title, defaultText);
}

// Every message here is shown with an OK button only.
void TableSeatsEnv::MsgBox(const std::string& prompt) { ts::MsgBox(prompt, kOkOnly); }

namespace {

// Left in place when no rule accepts the room, so both override texts read this.
constexpr std::string_view kUnsupported = "Unsupported";
constexpr std::string_view kClearType = "Clear Type";
constexpr std::string_view kFullModeOnly = "Full Mode Only";

// How a rule leaves the two status texts.
enum class TextEnd {
  Clear,      // both empty
  ClearType,  // "Clear Type" on a ClearType desktop, else empty
  Keep,       // "Unsupported" stays
  // Both texts become "Full Mode Only".
  FullModeOnly,
};

// References for one detection; rules write their answers through room, state and result.
struct Detect {
  const WindowInfo& info;
  RoomRecord& room;
  const SeatDetectTable& table;
  TablePixels& pixels;
  TableSeatsState& state;
  TableSeatsEnv& env;
  const LanguageTable& texts;
  TableSeatsResult& result;
  // Upper-cased once so the capitalised Like patterns match a title in any case.
  std::string T;  // the title, upper-cased
  // Set only when a seat prompt ended the program.
  bool ended = false;

  // Every pixel a rule reads goes through the table pixel reader.
  Colour Px(int32_t x, int32_t y) { return pixels.ReadTablePixel(x, y); }
  void Seats(int16_t n) { room.SeatCount = n; }
  // Records that the player's seat was set, so a seat of 0 is not mistaken for "not set".
  void MySeat(int16_t s) {
    result.SetsMySeat = true;
    result.MySeat = s;
  }
};

struct Point {
  int32_t x, y;
};

// True when the probe holds at any of the points; every point is probed.
template <typename Probe>
bool Any(std::initializer_list<Point> points, Probe probe) {
  bool any = false;
  // The probe is called before the || so it still runs after a hit; written the other way round it
  // would be skipped once any is true.
  for (const Point& p : points) any = probe(p.x, p.y) || any;
  return any;
}

// A text the old runtime took for a number: blanks around an optional sign,
// digits with at most one decimal point, at least one digit.
bool IsNumberText(std::string_view text) {
  // Examples: " -12.5 " passes; "1.2.3" fails at the second point, because ++points no longer
  // equals 1; "+" and "." fail for want of a digit.
  const std::string s = Trim(text);
  size_t i = 0, digits = 0, points = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9')
      ++digits;
    else if (s[i] == '.' && ++points == 1)
      continue;
    else
      return false;
  }
  return digits > 0;
}

// Asks until the trimmed answer is one of the valid sizes. An empty answer
// ends the program after its message when emptyEnds is set, and asks again
// otherwise; a text that is not a number is asked again without a word; any
// other number is named "Unknown" and asked again.
int16_t AskSeats(Detect& d, const std::string& prompt, const std::string& title, const std::string& def,
                 std::initializer_list<std::string_view> valid, bool emptyEnds, bool setsAskedOnce) {
  // Returns only on a valid size or on an empty answer that ends the program.
  for (;;) {
    const std::string answer = d.env.InputBox(prompt, title, def);
    if (answer.empty()) {
      // With emptyEnds unset an empty answer asks again without a message.
      if (!emptyEnds) continue;
      d.env.MsgBox(LangText(d.texts, kLangSeatsEmptyEnds));
      d.ended = true;
      d.env.EndProgram();
      // The caller still stores this 0 as the seat count.
      return 0;
    }
    // Letters and the like are asked again with no message.
    if (!IsNumberText(answer)) continue;
    // Compared as exact text against the valid sizes, so "09" or "9.0" is a number but not a size
    // and gets the "Unknown" message.
    const std::string t = Trim(answer);
    for (std::string_view v : valid) {
      if (t != v) continue;
      if (setsAskedOnce) d.state.AskedOnce = true;
      // std::stoi cannot fail here, since t equals one of the valid strings.
      return static_cast<int16_t>(std::stoi(t));
    }
    d.env.MsgBox("<" + answer + "> " + LangText(d.texts, kLangUnknown));
  }
}

// The prompt is the title, then the valid-sizes text, then the sizes; an empty answer ends the
// program and a valid one marks AskedOnce.
int16_t AskSeatCount(Detect& d, std::string_view sizes, std::string_view def,
                     std::initializer_list<std::string_view> valid) {
  const std::string title = LangText(d.texts, kLangEnterNumberOfSeats);
  const std::string prompt = title + " " + LangText(d.texts, kLangValidSizesAre) + std::string(sizes);
  return AskSeats(d, prompt, title, std::string(def), valid, true, true);
}

// --- The rules ------------------------------------------------------------------

TextEnd Ongame(Detect& d) { return d.Seats(10), TextEnd::Clear; }

// "(6 MAX)" is tested before "(9 MAX)"; a title with neither means 10.
TextEnd PartyGaming(Detect& d) {
  d.Seats(Like(d.T, "*(6 MAX)*") ? 6 : Like(d.T, "*(9 MAX)*") ? 9 : 10);
  return TextEnd::Clear;
}

// Order 3: two readings of the lit pairs, a third when they disagree.
int16_t PokerExeReading(Detect& d, int16_t bThreshold) {
  // A pair is lit when either point's strongest channel reaches the threshold.
  auto lit = [&](Point a, Point b, int16_t t) { return MaxRGB(d.Px(a.x, a.y)) >= t || MaxRGB(d.Px(b.x, b.y)) >= t; };
  // A dark first pair means 2 seats; otherwise the second pair, lit or dark, chooses 10 or 6.
  if (!lit({548, 106}, {249, 106}, 35)) return 2;
  return lit({675, 375}, {125, 375}, bThreshold) ? 10 : 6;
}

// Two readings with a yield between them, the second with the lower threshold 35; if one says 10
// and the other 6, a third reading at 50 decides alone.
TextEnd PokerExeHoldem(Detect& d) {
  const int16_t first = PokerExeReading(d, 50);
  d.env.DoEvents();
  const int16_t second = PokerExeReading(d, 35);
  d.Seats(first == second ? first : PokerExeReading(d, 50));
  return TextEnd::ClearType;
}

// Always 10 seats; only the two listed rooms get the Clear Type text.
TextEnd Pacific(Detect& d) {
  d.Seats(10);
  return IsOneOfRooms(d.room.RoomId, {kRoomPacificPoker, kRoomPacificPokerLarge}) ? TextEnd::ClearType
                                                                                  : TextEnd::Clear;
}

TextEnd MpPoker(Detect& d) {
  // "PLATSER" is the size word only when the title lacks "SEAT TABLE)" and has " PLATSER)".
  const std::string word =
      !Like(d.T, "*SEAT TABLE)*") && Like(d.T, "* PLATSER)*") ? "PLATSER" : "SEAT TABLE";
  int16_t seats = 10;
  // Sizes are tried in order 2, 5, 6, 8; a title with none of them means 10.
  for (int16_t n : {2, 5, 6, 8}) {
    if (Like(d.T, "*(" + std::to_string(n) + " " + word + ")*")) {
      seats = n;
      break;
    }
  }
  d.Seats(seats);
  // A window narrower than 520 switches to layout mode 2 and reports "Full Mode Only".
  if (d.info.Width < 520) {
    d.room.LayoutMode = 2;
    return TextEnd::FullModeOnly;
  }
  return TextEnd::ClearType;
}

int16_t FullTiltProbes(Detect& d) {
  const int16_t style = d.table.ViewStyle;
  // Makes a probe for one line length; d is captured by reference, style and length by value.
  auto line = [&](int32_t length) {
    return [&d, style, length](int32_t x, int32_t y) { return IsLineAt(d.pixels, x, y, length, 10, style); };
  };
  // View style 0: a line of length 85 at any of the five points means 6 seats, none means 9.
  if (style == 0) return Any({{683, 363}, {357, 120}, {27, 363}, {83, 174}, {626, 174}}, line(85)) ? 6 : 9;
  auto at = line(120);
  // Other styles, length 120: no line at either point on y 291 means 9, then no line at either
  // point on y 486 means 2, else 6.
  if (!at(24, 291) && !at(656, 291)) return 9;
  if (!at(477, 486) && !at(201, 486)) return 2;
  return 6;
}

TextEnd FullTilt(Detect& d) {
  // Title markers come first; with no window handle the table counts as 9.
  if (Like(d.T, "*(6 MAX)*"))
    d.Seats(6);
  else if (Like(d.T, "*HEADS UP*"))
    d.Seats(2);
  else if (d.table.TableWindow == 0)
    d.Seats(9);
  else {
    // "Y" means 9 and "N" means 6; any other answer falls back to the pixel probes.
    const std::string nine = d.env.FullTiltIs9(d.table.TableWindow);
    d.Seats(nine == "Y" ? 9 : nine == "N" ? 6 : FullTiltProbes(d));
  }
  return TextEnd::Clear;
}

// Row 80 from x0 to x1: the first pixel that is not pure black (an
// unreadable one counts as found).
bool NotBlackInRow(Detect& d, int32_t x0, int32_t x1) {
  for (int32_t x = x0; x <= x1; ++x)
    if (d.Px(x, 80) != 0) return true;
  return false;
}

TextEnd UltimateBet(Detect& d) {
  // Windows under 300 high use layout mode 2 with the player in seat 1: a mark in x 149..161 means
  // at least 6, and a further one in x 66..110 means 10.
  if (d.info.Height < 300) {
    d.room.LayoutMode = 2;
    int16_t seats = 2;
    if (NotBlackInRow(d, 149, 161)) {
      seats = 6;
      if (NotBlackInRow(d, 66, 110)) seats = 10;
    }
    d.Seats(seats);
    d.MySeat(1);
  } else if (GreenExcess(d.Px(605, 334)) < 75) {
    d.Seats(10);
    d.MySeat(5);
  } else if (RedExcess(d.Px(741, 214)) >= 45) {
    d.Seats(2);
    d.MySeat(1);
  } else {
    d.Seats(6);
    d.MySeat(3);
  }
  return TextEnd::Clear;
}

TextEnd PokerStars(Detect& d) {
  auto blue = [&d](int32_t x, int32_t y) { return HasBlueMarks(d.pixels, x, y); };
  auto grey = [&d](int32_t x, int32_t y) { return IsGreyBox(d.pixels, x, y); };
  int16_t seats;
  // Blue marks set layout mode 4 and grey boxes keep mode 1; the two-seat points are tried first
  // in each group, so a two-seat table is never taken for a larger one.
  if (Any({{685, 226}, {47, 226}}, blue)) {
    seats = 2, d.room.LayoutMode = 4;
  } else if (Any({{709, 248}, {667, 123}, {583, 368}, {139, 362}, {21, 248}, {65, 123}, {505, 66}, {361, 404},
                  {225, 66}},
                 blue)) {
    d.room.LayoutMode = 4;
    // Only these three of the nine points belong to nine seats; a hit on the others alone means 6.
    seats = Any({{361, 404}, {505, 66}, {225, 66}}, blue) ? 9 : 6;
  } else if (Any({{637, 110}, {489, 54}, {709, 222}, {621, 342}, {454, 394}, {277, 394}, {103, 342}, {17, 222},
                  {89, 110}, {243, 54}},
                 blue)) {
    seats = 10, d.room.LayoutMode = 4;
  } else if (Any({{673, 285}, {38, 285}}, grey)) {
    seats = 2;
  } else if (Any({{693, 302}, {700, 117}, {486, 365}, {227, 365}, {15, 303}, {11, 117}, {562, 62}, {353, 442},
                  {153, 61}},
                 grey)) {
    seats = Any({{353, 442}, {562, 62}, {153, 61}}, grey) ? 9 : 6;
  } else {
    // Grey boxes at none of the earlier points: a hit here means 8, none at all means 10.
    seats = Any({{691, 235}, {592, 90}, {694, 343}, {528, 397}, {188, 397}, {24, 343}, {16, 235}, {125, 90}}, grey)
                ? 8
                : 10;
  }
  // The title has the last word: play-money tables are nine-handed, and a
  // real-money table's count other than 2 or 6 follows its limit.
  if (!Like(d.T, "*TOURNAMENT*") && !Like(d.T, "*SIMULATOR*")) {
    // The dollar sign is looked for in the original title; upper-casing does not change it.
    if (d.info.Title.find('$') == std::string::npos)
      seats = 9;
    else if (seats != 2 && seats != 6)
      seats = Like(d.T, "* - LIMIT*") ? 10 : 9;
  }
  d.Seats(seats);
  return TextEnd::Clear;
}

TextEnd CarbonPoker(Detect& d) {
  // Always asks; the default is 9, and an empty answer ends the program.
  d.Seats(AskSeatCount(d, " 2, 6, 9 " + LangText(d.texts, kLangOr) + " 10:", "9", {"2", "6", "9", "10"}));
  return TextEnd::ClearType;
}

TextEnd MainClient(Detect& d) {
  // "1 ON 1" means 2, "6 PLAYERS" means 6, anything else 9.
  d.Seats(Like(d.T, "*1 ON 1*") ? 2 : Like(d.T, "*6 PLAYERS*") ? 6 : 9);
  return TextEnd::Clear;
}

TextEnd Ten(Detect& d) { return d.Seats(10), TextEnd::Clear; }
TextEnd TenClearType(Detect& d) { return d.Seats(10), TextEnd::ClearType; }
TextEnd NineClearType(Detect& d) { return d.Seats(9), TextEnd::ClearType; }

TextEnd Bodog(Detect& d) {
  int16_t seats;
  if (d.table.SimulatorMode) {
    // Only the sizes the layouts know: a larger number would index every
    // seat array out of bounds.
    seats = AskSeats(d, "Enter size of Bodog table!", "IdTable", "10", {"2", "5", "6", "8", "9", "10"}, false,
                     false);
  } else {
    // A count below 2, 0 included, falls back to 10.
    seats = d.env.CountBodogSeatButtons(d.table.TableWindow);
    if (seats < 2) seats = 10;
  }
  d.Seats(seats);
  // The player sits at the bottom seat for the chosen size.
  d.MySeat(BottomSeatIndexFor(seats));
  return TextEnd::Clear;
}

TextEnd GameClient(Detect& d) {
  // Seat buttons on the table window give the size; below 2 means 10.
  int16_t seats = d.env.SeatButtonsTableSize(d.table.TableWindow, d.room.RoomId);
  d.Seats(seats < 2 ? 10 : seats);
  return TextEnd::Clear;
}

// A row's mean brightness over the readable pixels; false when it has none
// (the sum starts at -1, so a row of black pixels has none either).
bool RowMean(Detect& d, int32_t x1, int32_t x2, int32_t y, int32_t& mean) {
  int32_t sum = -1, count = 0;
  for (int32_t x = x1; x <= x2; ++x) {
    const Colour c = d.Px(x, y);
    if (IsUnreadable(c)) continue;
    sum += Brightness(c);
    ++count;
  }
  // A row whose readable pixels are all black leaves the sum at -1 and is refused. Example:
  // brightnesses 5 and 5 give (−1 + 10) / 2 = 4.5, which rounds to 4.
  if (sum <= 0 || count == 0) return false;
  mean = static_cast<int32_t>(std::nearbyint(static_cast<double>(sum) / count));  // halves to even
  return true;
}

TextEnd BrightnessRule(Detect& d) {
  // A window 384 high reads the rows as given; any other height reads them 40 pixels lower.
  const int32_t dy = d.info.Height == 384 ? 0 : 40;
  // The dark band is 161..169 for one room and 1..9 for the other.
  const int32_t lo = d.room.RoomId == kRoomBetfairPoker ? 161 : 1, hi = d.room.RoomId == kRoomBetfairPoker ? 169 : 9;
  int16_t seats = 9;
  int32_t mean = 0;
  // The first row must be readable and in the band before the second row counts; mean is
  // overwritten by the second row, which alone chooses 2 or 6. Any failed step leaves 9.
  if (RowMean(d, 41, 48, 311 + dy, mean) && mean >= lo && mean <= hi && RowMean(d, 23, 30, 276 + dy, mean))
    seats = mean >= lo && mean <= hi ? 2 : 6;
  d.Seats(seats);
  return TextEnd::Clear;
}

TextEnd Paradise(Detect& d) {
  const Point pts[3] = {{340, 158}, {340, 180}, {337, 173}};
  Colour v[3];
  for (int i = 0; i < 3; ++i) v[i] = d.Px(pts[i].x, pts[i].y);
  for (int i = 0; i < 3; ++i) {
    const Colour again = d.Px(pts[i].x, pts[i].y);
    // A pixel that reads the same twice keeps its value; otherwise a third read is taken as it
    // comes.
    v[i] = again == v[i] ? again : d.Px(pts[i].x, pts[i].y);
  }
  if (!IsUnreadable(v[0]) && !IsUnreadable(v[1])) {
    // Five seats if the first point is coloured, or if both the third and the second points are
    // bright enough.
    const bool five = ChromaRGB(v[0]) >= 15 || (MaxRGB(v[2]) >= 30 && MaxRGB(v[1]) >= 25);
    d.Seats(five ? 5 : 10);
  } else if (d.state.AskedOnce) {
    d.Seats(10);
  } else {
    // Asks for 2, 5 or 10; an empty answer ends the program.
    d.Seats(AskSeatCount(d, " 2, 5 " + LangText(d.texts, kLangOr) + " 10:", "10", {"2", "5", "10"}));
  }
  return TextEnd::ClearType;
}

bool IsFullTiltRoom(int16_t r) { return r == kRoomFullTilt; }
bool IsPokerStarsRoom(int16_t r) { return r == kRoomPokerStars; }
bool IsBodogRoom(int16_t r) { return r == kRoomBodogPoker; }
bool IsBrightnessRoom(int16_t r) { return r == kRoomBetfairPoker || r == kRoomPokerChamps; }

// A room test and the rule that decides for its rooms.
struct SeatRule {
  bool (*applies)(int16_t roomId);
  TextEnd (*rule)(Detect&);
};

// The first rule whose rooms hold the table's room decides.
constexpr SeatRule kSeatRules[] = {
    {IsOngameRoom, Ongame},
    {IsPartyGamingRoom, PartyGaming},
    {IsPokerExeHoldemRoom, PokerExeHoldem},
    {IsPacificRoom, Pacific},
    {IsMpPokerRoom, MpPoker},
    {IsFullTiltRoom, FullTilt},
    {IsUltimateBetRoom, UltimateBet},
    {IsPokerStarsRoom, PokerStars},
    {IsCarbonPokerRoom, CarbonPoker},
    {IsMainClientRoom, MainClient},
    {IsCasinoExeRoom, Ten},
    {IsBodogRoom, Bodog},
    {IsGameClientRoom, GameClient},
    {IsL1L1Room, Ten},
    {IsClientExeRoom, NineClearType},
    {IsBrightnessRoom, BrightnessRule},
    {IsCakeRoom, TenClearType},
    {IsParadiseRoom, Paradise},
};

}  // namespace

// The run is the first pixel followed by one pixel every step up to length: length 85 with step 10
// checks x+10 through x+80. A step of 0 or below accepts after the first read; k is 64-bit so k *
// step cannot overflow.
bool IsUniformRun(TablePixels& pixels, int32_t x, int32_t y, int32_t length, int32_t step) {
  const Colour c = pixels.ReadTablePixel(x, y);
  if (IsUnreadable(c)) return false;
  if (step <= 0) return true;
  for (int64_t k = 1; k * step <= length; ++k) {
    const Colour o = pixels.ReadTablePixel(static_cast<int32_t>(x + k * step), y);
    if (IsUnreadable(o) || o != c) return false;
  }
  return true;
}

bool IsLineAt(TablePixels& pixels, int32_t x, int32_t y, int32_t length, int32_t step, int16_t viewStyle) {
  const uint8_t b = Brightness(pixels.ReadTablePixel(x, y));
  // View style 0 takes a brightness range, other styles three exact levels; the && reads the run
  // only when the first pixel's brightness fits.
  const bool inClass = viewStyle == 0 ? b >= 68 && b <= 86 : b == 57 || b == 125 || b == 230;
  return inClass && IsUniformRun(pixels, x, y, length, step);
}

bool HasBlueMarks(TablePixels& pixels, int32_t x, int32_t y) {
  // Both points sit 8 below y, 90 pixels apart, and each must have a blue excess over 20.
  return BlueExcess(pixels.ReadTablePixel(x - 8, y + 8)) > 20 && BlueExcess(pixels.ReadTablePixel(x + 82, y + 8)) > 20;
}

bool IsGreyBox(TablePixels& pixels, int32_t x, int32_t y) {
  const Colour c = pixels.ReadTablePixel(x + 1, y);
  // The first pixel must be readable and nearly grey; the other three must equal it exactly.
  if (IsUnreadable(c) || ChromaRGB(c) >= 5) return false;
  return pixels.ReadTablePixel(x + 91, y) == c && pixels.ReadTablePixel(x + 92, y + 31) == c &&
         pixels.ReadTablePixel(x + 1, y + 32) == c;
}

TableSeatsResult DetectTableSeats(const WindowInfo& info, RoomRecord& room, const SeatDetectTable& table,
                                  TablePixels& pixels, TableSeatsState& state, TableSeatsEnv& env,
                                  const LanguageTable& texts) {
  TableSeatsResult result;
  // A smoothing type of 2 is the ClearType setting.
  const bool clearType = env.FontSmoothingType() == 2;
  room.SeatCount = 0;
  room.LayoutMode = 1;
  // Stays "Unsupported" when no rule accepts the room.
  std::string text(kUnsupported);
  Detect d{info, room, table, pixels, state, env, texts, result, UCase(info.Title)};
  for (const SeatRule& r : kSeatRules) {
    if (!r.applies(room.RoomId)) continue;
    // Each TextEnd chooses the text; ClearType yields text only on a ClearType desktop.
    switch (r.rule(d)) {
      case TextEnd::Clear: text.clear(); break;
      case TextEnd::ClearType: text = clearType ? std::string(kClearType) : std::string(); break;
      case TextEnd::FullModeOnly: text = kFullModeOnly; break;
      case TextEnd::Keep: break;
    }
    // Only the first matching rule runs, so a room accepted by two tests follows the earlier one.
    break;
  }
  // Pot and call always receive the same override text.
  result.PotOverrideText = text;
  result.CallOverrideText = text;
  result.Ended = d.ended;
  return result;
}

}  // namespace ts
