/*
 * Reads the pot at a table by the room's client family. Some rooms ask tooltips or controls, many
 * parse one text line in a fixed rectangle, and the rest read the pot by glyphs and add the bets
 * in front of the seats. PotByRoom picks the path. ReadPot wraps it and turns any exception or
 * negative value into 0. The Carbon path captures a 250×46 strip, takes its background brightness,
 * and probes it with FindOffColourAround, FindOffColourAbove and FindTextBoxEdges to sum the pot
 * boxes it finds. It keeps that sum in State.PotRead for a second.
 */
#include "reading/amounts/pot_reader.h"

#include <cmath>
#include <string>

#include "reading/amounts/amount_field.h"
#include "reading/core/colour.h"
#include "reading/core/parse_amount.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// The colour of the text pixels FindTextBoxEdges scans for; SumOfPotBoxes also passes it as the
// box colour.
constexpr Colour kWhite = 0xFFFFFFu;

// How long a Carbon pot is used again before the boxes are searched anew.
constexpr uint32_t kCarbonPotMaxAgeMs = 1000;

// The Carbon pot strip: its size and its centre.
constexpr int32_t kStripWidth = 250;
constexpr int32_t kStripHeight = 46;
constexpr int16_t kCx = 125;
constexpr int16_t kCy = 22;
// A probed pixel is off-colour when its brightness lies more than 10% from the background: with a
// background of 100, only 90..110 counts as background.
constexpr float kStripTolerance = 0.1f;

// With no table surface there is nothing to read, and the empty text parses as the caller's parser
// decides.
std::string Line(const AmountReadInputs& in, int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode,
                 int16_t threshold) {
  if (in.Table.TableDC == nullptr) return {};
  return in.Env.ReadLine(*in.Table.TableDC, l, t, r, b, mode, threshold, false);
}

Money Amount(const AmountReadInputs& in, std::string_view s) {
  return ParseAmount(s, in.Table.RoomId, in.State.Flags);
}

// The text after the first (or last) ":"; the whole text when there is none.
std::string AfterColon(const std::string& s, bool last) {
  std::size_t p = last ? s.rfind(':') : s.find(':');
  return p == std::string::npos ? s : s.substr(p + 1);
}

bool OutsideBand(Colour c, int16_t expected, float tolerance) {
  float b = Brightness(c);
  return b < (1 - tolerance) * expected || b > (1 + tolerance) * expected;
}

// The first pale pixel (MinRGB at least 180) of a row of room 69's pot line
// area, or -1.
int32_t FirstPaleOnRow(const PixelSource& dc, int32_t y, bool full) {
  // Room 69's search columns: 392..424 on the full-size table, 276..308 otherwise.
  int32_t x0 = full ? 392 : 276, x1 = full ? 424 : 308;
  for (int32_t x = x0; x <= x1; ++x) {
    Colour c = dc.Pixel(x, y);
    if (!IsUnreadable(c) && MinRGB(c) >= 180) return x;
  }
  return -1;
}

Money PotOfL1L1(const AmountReadInputs& in) {
  std::string s = Line(in, 352, 92, 466, 103, 1, 200);
  std::size_t eq = s.find('=');
  // Reading starts after the first "="; with real money one more character is skipped. With no "="
  // it starts at 0 or 1. A start at or past the end gives 0.
  std::size_t from = (eq == std::string::npos ? 0 : eq + 1) + (in.RealMoney ? 1 : 0);
  return from < s.size() ? Amount(in, s.substr(from)) : 0;
}

Money PotOfRoom69(const AmountReadInputs& in) {
  if (in.Table.TableDC == nullptr) return 0;
  const PixelSource& dc = *in.Table.TableDC;
  bool full = in.Env.IsFullSizeBodogTable();
  // The line starts at row 166 when a pale pixel shows there, else at 168. Its left edge is 4
  // columns right of the first pale pixel 9 rows below, and it spans 71 columns and 9 rows.
  int32_t r = HasPotLineAtRow166(dc, full) ? 166 : 168;
  int32_t x = FirstPaleOnRow(dc, r + 9, full);
  if (x < 0) return 0;
  int32_t L = x + 4;
  return Amount(in, Line(in, L, r, L + 70, r + 8, 7, 140));
}

// The bets in front of the seats that the glyph pot leaves out.
Money SeatBetsBesideGlyphPot(const AmountReadInputs& in) {
  int16_t room = in.Table.RoomId;
  if (IsPokerExeHoldemRoom(room)) return 0;
  bool party = IsPartyGamingRoom(room);
  Money sum = 0;
  for (int seat = 1; seat <= in.Table.SeatCount; ++seat) {
    // Party draws its dealer button over that seat's bet place.
    if (party && ((seat == 5 && in.Table.SeatCount == 10) || (seat == 3 && in.Table.SeatCount == 6)) &&
        in.Env.FindDealerButtonSeat() == seat) {
      sum = AddAmounts(sum, ZeroAmount());
      continue;
    }
    sum = AddAmounts(sum, ReadAmountField(in.Table, in.State.Flags, seat, ""));
  }
  return sum;
}

Money GlyphPotWithBets(const AmountReadInputs& in) {
  Money pot = ReadPotByGlyphs(in.Table, in.State);
  int16_t room = in.Table.RoomId;
  // These two rooms take the glyph pot alone, without the seat bets.
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps) return pot;
  return AddAmounts(pot, SeatBetsBesideGlyphPot(in));
}

// A strip of the table held in memory: what the Carbon pot search reads.
MemoryImage StripOf(const CaptureArray& cap, int32_t w, int32_t h) {
  MemoryImage img(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      int32_t row = h - 1 - y;  // the capture's rows run bottom-up
      // The capture stores blue, green and red at channel indices 0, 1 and 2.
      img.Set(x, y, MakeRGB(cap.At(2, x, row), cap.At(1, x, row), cap.At(0, x, row)));
    }
  return img;
}

// The sum of the pot boxes in the strip; 0 when none is found.
Money SumOfPotBoxes(const AmountReadInputs& in, const MemoryImage& strip, int16_t bg) {
  auto text = [&](int32_t l, int32_t r, int32_t t, int32_t b) {
    return Amount(in, in.Env.ReadLine(strip, l, t, r, b, 1, 15, false));
  };
  // Probes (96, 6) and the four diagonal points 2 pixels from it. If all of them match the
  // background, the strip holds a single pot line.
  int32_t around = FindOffColourAround(strip, bg, kCx - 29, kCy - 16, kStripTolerance);
  if (around == kProbeReadFailed) return 0;
  int32_t L = -1, R = -1;
  if (around == kNoOffColour) {
    // One pot line.
    if (FindOffColourAbove(strip, bg, kCx, kCy, kStripTolerance) < 0) return 0;
    FindTextBoxEdges(strip, kCx, 50, 34, kWhite, L, R);
    if (L >= 0) return AddAmounts(text(75, L - 14, 25, 34), text(L + 1, R - 1, 25, 34));
    return text(75, 175, 25, 34);
  }
  // A second line shows as off-colour above (146, 32).
  int32_t second = FindOffColourAbove(strip, bg, kCx + 21, kCy + 10, kStripTolerance);
  if (second == kProbeReadFailed) return 0;
  if (second != kNoOffColour) {
    // Two pot lines.
    Money sum = text(79, 129, 15, 24);
    FindTextBoxEdges(strip, 146, 50, 44, kWhite, L, R);
    if (L >= 0) return AddAmounts(AddAmounts(sum, text(96, L - 14, 35, 44)), text(L + 1, R - 1, 35, 44));
    return AddAmounts(sum, text(121, 171, 35, 44));
  }
  // Pots side by side: the centre box, then columns alternately left and
  // right of it, the row switching after each pair.
  Money sum = 0;
  int32_t r;
  // The centre box is probed on the lower row first and read on rows 35..44; the pairs that follow
  // then start on the upper row (r = 12, rows 15..24), and the reverse.
  if (FindOffColourAbove(strip, bg, kCx, 32, kStripTolerance) >= 0) {
    sum = text(100, 150, 35, 44);
    r = 12;
  } else if (FindOffColourAbove(strip, bg, kCx, 12, kStripTolerance) >= 0) {
    sum = text(100, 150, 15, 24);
    r = 32;
  } else {
    return 0;  // no centre box: the glyph pot is used
  }
  int32_t d = 37;
  // At most 15 steps (500 / 37 = 13, plus 2). Odd steps probe left at 125 − d and stop the loop
  // when no box is there. Even steps read right at 125 + d without a probe, then widen d by 37 and
  // switch rows. With d = 37 the pair covers columns 63..113 and 137..187.
  for (int k = 1; k <= 2 * kStripWidth / 37 + 2; ++k) {
    if (k % 2 == 1) {
      if (FindOffColourAbove(strip, bg, static_cast<int16_t>(kCx - d), static_cast<int16_t>(r), kStripTolerance) < 0)
        break;
      sum = AddAmounts(sum, text(100 - d, 150 - d, r + 3, r + 12));
    } else {
      sum = AddAmounts(sum, text(100 + d, 150 + d, r + 3, r + 12));
      d += 37;
      r = r == 12 ? 32 : 12;
    }
  }
  return sum;
}

Money CarbonPot(const AmountReadInputs& in) {
  PotReadState& cache = in.State.PotRead;
  Tick now = in.Env.Now();
  // A tick of 0 means no search yet. The tick is stamped before reading, so an early return of 0
  // leaves the previous CarbonPot, and calls within the next second return that value.
  if (cache.CarbonPotTick != 0 && TickAge(now, cache.CarbonPotTick) <= kCarbonPotMaxAgeMs) return cache.CarbonPot;
  cache.CarbonPotTick = now;
  if (in.Table.TableDC == nullptr) return 0;
  const PixelSource& dc = *in.Table.TableDC;
  int32_t t = in.Table.CarbonHeight573 ? 328 : 300;
  if (in.Table.SimulatorMode) t -= 2;
  if (IsUnreadable(dc.Pixel(399, t - 7)) && IsUnreadable(dc.Pixel(399, t - 7))) return 0;
  CaptureArray cap;
  // The strip starts at (274, t − 29); a capture narrower than 250 or not exactly 46 high gives 0.
  if (!dc.Capture(274, t - 29, kStripWidth, kStripHeight, cap) || cap.Width < kStripWidth ||
      cap.Height != kStripHeight)
    return 0;
  MemoryImage strip = StripOf(cap, kStripWidth, kStripHeight);
  // The background is the rounded mean brightness of the readable pixels (1..5, 1). For example,
  // 98, 100 and 101 give 100.
  int sum = 0, n = 0;
  for (int32_t x = 1; x <= 5; ++x) {
    Colour c = strip.Pixel(x, 1);
    if (IsUnreadable(c)) continue;
    sum += Brightness(c);
    ++n;
  }
  if (n == 0) return 0;
  auto bg = static_cast<int16_t>(std::nearbyint(static_cast<double>(sum) / n));
  Money pot = SumOfPotBoxes(in, strip, bg);
  if (pot != 0) {
    SumSeatBets(in.Table, in.State);  // leaves the amount to call of the seat bets
  } else {
    pot = ReadPotByGlyphs(in.Table, in.State);
  }
  cache.CarbonPot = pot;
  return pot;
}

Money PotByRoom(const AmountReadInputs& in) {
  const AmountTable& table = in.Table;
  int16_t room = table.RoomId;
  if (IsUltimateBetRoom(room)) return Val(in.Env.UltimateBetTooltips("POT"));
  if (room == kRoomFullTilt) return Val(in.Env.FullTiltTooltips("POT", 0));
  // Of the Pacific rooms only these two read the tooltip; the others give 0.
  if (IsPacificRoom(room))
    return room == kRoomPacificPoker || room == kRoomPacificPokerLarge ? in.Env.AmountFromToolTips("POT", -1, 1000)
                                                                       : 0;
  if (IsCakeRoom(room)) {
    SumSeatBets(table, in.State);  // leaves the amount to call of the seat bets
    return GlyphPotWithBets(in);
  }
  if (IsOngameRoom(room)) return in.Env.AmountFromControls("POT");
  if (IsL1L1Room(room)) return PotOfL1L1(in);
  if (IsCarbonPokerRoom(room)) return CarbonPot(in);
  if (room == kRoomParbet || room == kRoomPokerShare)
    return Amount(in, AfterColon(Line(in, 322, 189, 482, 205, 7, 220), true));
  if (room == kRoomBodogPoker) return PotOfRoom69(in);
  if (IsClientExeRoom(room)) return Amount(in, Line(in, 350, 122, 440, 129, 1, 200));
  if (IsMpPokerRoom(room)) {
    // Layout 2 has its own rectangle. Room 35 reads the usual one in mode 1 with threshold 0.
    if (in.LayoutMode == 2) return Amount(in, Line(in, 423, 147, 473, 158, 0, 15));
    bool r35 = room == kRoomBetonUSA;
    return Amount(in, Line(in, 252, 259, 302, 270, r35 ? 1 : 0, r35 ? 0 : 15));
  }
  if (IsCasinoExeRoom(room)) {
    bool reads = IsOneOfRooms(room, {kRoomBet365Poker, kRoomExpektPoker, kRoomNoblePoker, kRoomSportsInterAction,
                                     kRoomFairPoker, kRoomClubDice, kRoomPlaygate, kRoomDiamondClub,
                                     kRoomPrestigePoker, kRoomTitanPoker, kRoomPoker770, kRoomOakhallowPoker});
    // Only the listed rooms read a line; the other casino rooms parse no text.
    return Amount(in, AfterColon(reads ? Line(in, 336, 130, 490, 140, 1, 80) : std::string(), false));
  }
  if (IsMainClientRoom(room)) {
    // Absolute Poker tables with neither 9 nor 6 seats show the pot lower and further right.
    if (room == kRoomAbsolutePoker && table.SeatCount != 9 && table.SeatCount != 6)
      return Amount(in, Line(in, 450, 160, 550, 170, 7, 230));
    return Amount(in, Line(in, 331, 48, 453, 59, 7, 230));
  }
  return GlyphPotWithBets(in);
}

}  // namespace

Money ReadPot(const AmountReadInputs& in) {
  Money pot = 0;
  try {
    pot = PotByRoom(in);
  } catch (...) {
    return 0;  // a failure anywhere in the reading is nothing read
  }
  // The parser's -3 (a "/" in an MpPoker amount) is no pot: nothing read.
  return pot < 0 ? 0 : pot;
}

// Points are the centre, then (+2, −2), (−2, −2), (−2, +2) and (+2, +2). Each point is read up to
// five times. The first readable off-band colour is returned as an int. A point whose fifth read
// is unreadable gives kProbeReadFailed. A point read within the band moves the search to the next
// point.
int32_t FindOffColourAround(const PixelSource& dc, int16_t expected, int16_t x, int16_t y, float tolerance) {
  const int16_t dx[] = {0, 2, -2, -2, 2};
  const int16_t dy[] = {0, -2, -2, 2, 2};
  for (int p = 0; p < 5; ++p) {
    bool lastFailed = false;
    for (int read = 0; read < 5; ++read) {
      Colour c = dc.Pixel(x + dx[p], y + dy[p]);
      lastFailed = IsUnreadable(c);
      if (!lastFailed && OutsideBand(c, expected, tolerance)) return static_cast<int32_t>(c);
    }
    if (lastFailed) return kProbeReadFailed;
  }
  return kNoOffColour;
}

// Checks 2, 4, then 6 rows above (x, y). Each row is read up to three times until readable; one
// still unreadable gives kProbeReadFailed.
int32_t FindOffColourAbove(const PixelSource& dc, int16_t expected, int16_t x, int16_t y, float tolerance) {
  for (int16_t up : {2, 4, 6}) {
    Colour c = kUnreadable;
    for (int read = 0; read < 3 && IsUnreadable(c); ++read) c = dc.Pixel(x, y - up);
    if (IsUnreadable(c)) return kProbeReadFailed;
    if (OutsideBand(c, expected, tolerance)) return static_cast<int32_t>(c);
  }
  return kNoOffColour;
}

// Only the first white pixel on row y between startX and startX + width decides. If the pixel up
// and left of it has the box colour, it is the left edge and the right edge is the next
// box-coloured pixel to its right. Otherwise it is the right edge, and the left edge is the first
// box-coloured pixel from startX back 20 columns. Both edges stay −1 unless both are found.
void FindTextBoxEdges(const PixelSource& dc, int32_t startX, int32_t width, int32_t y, Colour box, int32_t& left,
                      int32_t& right) {
  left = right = -1;
  for (int32_t i = startX; i <= startX + width; ++i) {
    if (dc.Pixel(i, y) != kWhite) continue;
    if (dc.Pixel(i - 1, y - 1) == box) {
      left = i;
      for (int32_t j = i + 1; j <= startX + width; ++j)
        if (dc.Pixel(j, y) == box) {
          right = j;
          break;
        }
    } else {
      right = i;
      for (int32_t j = startX; j >= startX - 20; --j)
        if (dc.Pixel(j, y) == box) {
          left = j;
          break;
        }
    }
    break;
  }
  if (left < 0 || right < 0) left = right = -1;
}

bool HasPotLineAtRow166(const PixelSource& dc, bool fullSizeBodogTable) {
  return FirstPaleOnRow(dc, 166, fullSizeBodogTable) >= 0;
}

}  // namespace ts
