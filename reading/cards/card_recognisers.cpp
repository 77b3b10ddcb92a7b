/*
 * Recognises the card at a place by testing pixels at fixed offsets from its point. A presence
 * test on the card's corner or edge comes first, and some families first search a few nearby
 * columns or rows for that corner. A chain of colour tests then picks the suit letter, and glyph
 * recognition over a rectangle reads the rank. Probes go through Place and CardPixels::At, while a
 * few checks read TableDC directly. Each suit chain keeps the first test that matches, so the
 * order of its tests decides the suit.
 */
#include "reading/cards/card_recognisers.h"

#include "reading/core/colour.h"
#include "reading/core/room_ids.h"
#include "reading/glyphs/ocr.h"

namespace ts {
namespace {

// White and Black compare the whole colour with these, so a pixel one step off either value fails
// the test.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;

// The pixel tests of one card place, relative to its point.
struct Place {
  const CardPixels& p;
  int32_t x, y;
  // Every probe goes through C, so it reads via CardPixels::At with failure recording, at the
  // place's point plus (dx, dy).
  Colour C(int dx, int dy) const { return p.At(x + dx, y + dy); }
  int Min(int dx, int dy) const { return MinRGB(C(dx, dy)); }
  int Max(int dx, int dy) const { return MaxRGB(C(dx, dy)); }
  int Chroma(int dx, int dy) const { return ChromaRGB(C(dx, dy)); }
  int Red(int dx, int dy) const { return RedExcess(C(dx, dy)); }
  int Green(int dx, int dy) const { return GreenExcess(C(dx, dy)); }
  int Blue(int dx, int dy) const { return BlueExcess(C(dx, dy)); }
  bool White(int dx, int dy) const { return C(dx, dy) == kWhite; }
  bool Black(int dx, int dy) const { return C(dx, dy) == kBlack; }
  // The rectangle's edges are offsets from the point too; CardPixels::Rank then adds the family's
  // frame offset to them.
  std::string Rank(int l, int t, int r, int b, uint8_t mode, int16_t threshold) const {
    return p.Rank(x + l, y + t, x + r, y + b, mode, threshold);
  }
};

std::string FallbackText(CardCode fallback) { return fallback != 0 ? CardText(fallback) : "??"; }

}  // namespace

// With no table DC the colour is kUnreadable, which the IsUnreadable checks of the two recognisers
// that take a fallback treat as an unreadable window.
Colour CardPixels::Direct(int32_t x, int32_t y) const {
  return Pixels.TableDC ? Pixels.TableDC->Pixel(x - 3, y - 29) : kUnreadable;
}

std::string CardPixels::Rank(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t mode,
                             int16_t threshold) const {
  // Without a table DC no rank is read, and the empty text leaves the suit letter alone as the
  // answer.
  if (!Pixels.TableDC) return "";
  int32_t dx, dy;
  // All four edges move by the same frame offset, so the rectangle keeps its size.
  Pixels.FrameOffset(dx, dy);
  OcrEnv env;
  env.Sets = &Glyphs;
  env.RoomId = RoomId;
  return OcrReadText(*Pixels.TableDC, left + dx, top + dy, right + dx, bottom + dy, 1, mode, threshold, false,
                     env);
}

std::string IdentifyCardOngame(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  if (!(q.Black(1, 1) && q.Black(4, 0) && q.Black(0, 2) && q.White(2, 1) && q.White(1, 2))) return "??";
  // After the corner test, the pixel at (6, 34) chooses between two layouts. Each layout has its
  // own suit probes and rank rectangle: columns 4..12 and rows 2..17 here, columns 2..16 and rows
  // 3..24 below.
  if (q.White(6, 34)) {
    const char* s = q.Min(8, 22) > 230 ? "H" : q.Min(10, 25) > 230 ? "C" : q.Min(12, 23) > 230 ? "D" : "S";
    return q.Rank(4, 2, 12, 17, 2, 25) + s;
  }
  const char* s = q.Min(7, 29) > 230 ? "H" : q.Min(5, 32) > 230 ? "C" : q.Blue(6, 31) > 100 ? "D" : "S";
  return q.Rank(2, 3, 16, 24, 2, 15) + s;
}

std::string IdentifyCardPacific(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  // The corner must be black along its top and left edges, with the pixel just inside it passing
  // both the minimum and the chroma bound.
  if (!(q.Black(0, 0) && q.Black(11, 0) && q.Black(0, 13) && q.Black(0, 1) && q.Min(1, 1) >= 200 &&
        q.Chroma(1, 1) >= 3))
    return "??";
  const char* s = q.Red(3, 26) > 50                           ? "H"
                  : q.Max(4, 27) < 200                        ? "S"
                  : q.Green(7, 26) <= 50 && q.Max(7, 26) >= 50 ? "D"
                                                              : "C";
  return q.Rank(2, 13, 11, 15, 5, 205) + s;
}

std::string IdentifyCardPartyGaming(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  int t = 0;
  bool found = false;
  // The top edge is the first row from -1 to 5 at column 12 that is black, with a non-black row
  // under it and a light row after that. Every later offset is from that row t: with the edge at
  // row 2, the border is checked on rows 8..12 and the rank is read from rows 5..18.
  for (int i = -1; i <= 5 && !found; ++i) {
    if (q.Black(12, i) && !q.Black(12, i + 1) && q.Min(12, i + 2) >= 101) t = i, found = true;
  }
  if (!found) return "??";
  // Each of the five border rows must be black in column 0 with a light pixel beside it, or there
  // is no card.
  for (int r = t + 6; r <= t + 10; ++r)
    if (!(q.Black(0, r) && q.Min(1, r) >= 100)) return "??";
  const char* s = q.Red(5, t + 22) >= 51                             ? "H"
                  : q.Max(5, t + 26) <= 39                           ? "S"
                  : q.Blue(10, t + 21) <= 100 && q.Red(10, t + 21) <= 100 ? "C"
                                                                     : "D";
  return q.Rank(4, t + 3, 14, t + 16, 5, 210) + s;
}

std::string IdentifyCardCake(const CardPixels& p, int32_t x, int32_t y, bool search) {
  int32_t cx = x, cy = y;
  // In search mode the point moves to the first column a in x..x+3 whose pixel 10 rows down is
  // dark (max channel under 25). For that column it takes the first row b in y..y+3 whose pixel 32
  // columns right is dark too. With no such pair there is no card; without search the point is
  // used as given.
  if (search) {
    bool found = false;
    for (int32_t a = x; a <= x + 3 && !found; ++a) {
      if (MaxRGB(p.At(a, y + 10)) >= 25) continue;
      for (int32_t b = y; b <= y + 3; ++b)
        if (MaxRGB(p.At(a + 32, b)) < 25) {
          cx = a, cy = b, found = true;
          // This break leaves only the row loop; the found flag stops the column loop.
          break;
        }
    }
    if (!found) return "??";
  }
  const Place q{p, cx, cy};
  if (!(q.Max(0, 6) <= 25 && q.Min(1, 6) >= 225)) return "??";
  // The suit rests mostly on this one pixel: a strong blue excess gives diamonds and a green
  // excess gives clubs. With little red excess, its brightness and then the pixel six rows up
  // separate hearts, spades and clubs. Otherwise the pixel at row 40 splits hearts from diamonds.
  const Colour c = q.C(9, 31);
  const char* s;
  if (BlueExcess(c) >= 76) s = "D";
  else if (GreenExcess(c) >= 71) s = "C";
  else if (RedExcess(c) <= 150) s = MaxRGB(c) >= 50 ? "H" : q.Max(9, 25) >= 100 ? "S" : "C";
  else s = q.Red(9, 40) <= 100 ? "H" : "D";
  return q.Rank(4, 5, 13, 22, 5, 140) + s;
}

std::string IdentifyCardParadise(const CardPixels& p, int32_t x, int32_t y, bool board, int16_t slot,
                                 CardCode fallback) {
  // The place is built with row 0, so every row offset below is absolute and is based on the edge
  // row t that the search keeps.
  const Place q{p, x, 0};
  int t = 0;
  bool found = false;
  // y-4 is tried before y, and the first candidate whose three pixels pass becomes t.
  for (int cand : {y - 4, y}) {
    if (q.Min(2, cand + 1) >= 226 && q.Chroma(1, cand + 1) <= 9 && q.Min(1, cand + 2) >= 226) {
      t = cand, found = true;
      break;
    }
  }
  if (!found) return "??";
  if (IsUnreadable(p.Direct(x, t)) || IsUnreadable(p.Direct(x + 16, t + 36)))
    return slot == 6 || slot == 7 ? FallbackText(fallback) : "??";
  // Board cards use their own probes and a larger rank rectangle (columns 4..19, rows t+3..t+19,
  // mode 2). Seat cards use columns 3..17, rows t+3..t+16, mode 5.
  if (board) {
    const char* s = q.Red(11, t + 32) <= 100 ? (q.Max(6, t + 30) >= 100 ? "C" : "S")
                                             : (q.Min(11, t + 23) <= 200 ? "D" : "H");
    return q.Rank(4, t + 3, 19, t + 19, 2, 118) + s;
  }
  const char* s = q.Red(9, t + 27) <= 100 ? (q.Max(6, t + 24) >= 150 ? "C" : "S")
                                          : (q.Red(5, t + 20) <= 75 ? "D" : "H");
  return q.Rank(3, t + 3, 17, t + 16, 5, 110) + s;
}

std::string IdentifyCardPokerStars(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  if (!(q.White(1, 5) && !q.White(4, 0))) return "??";
  // Clubs are tested first; a pure black pixel at (8, 25) then means spades, before the
  // diamonds-hearts split.
  const char* s = q.Min(7, 28) >= 251 ? "C" : q.Black(8, 25) ? "S" : q.Min(5, 22) > 250 ? "D" : "H";
  return q.Rank(4, 6, 12, 16, 2, 50) + s;
}

std::string IdentifyCardMpPoker(const CardPixels& p, int32_t x, int32_t y) {
  // Tries each column from x-1 to x+9 as the corner and reads the card at the first one that
  // passes, so a card drawn one pixel left or up to nine right of its point is still found.
  for (int32_t c = x - 1; c <= x + 9; ++c) {
    const Place q{p, c, y};
    if (!(q.Black(1, 1) && q.Black(2, 0) && q.Black(0, 2) && q.Min(2, 1) >= 250 && q.Min(1, 2) >= 250)) continue;
    const char* s = q.Min(4, 24) > 250 && q.Min(11, 24) > 250 ? "C"
                    : q.Min(8, 22) <= 4                       ? "S"
                    : q.Min(4, 28) > 250                      ? "H"
                                                              : "D";
    return q.Rank(3, 4, 12, 18, 2, 127) + s;
  }
  return "??";
}

std::string IdentifyCardPokerExeHoldem(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  if (!(q.Min(0, 4) <= 20 && q.Min(4, 0) <= 20 && q.Min(2, 1) <= 20 && q.Min(1, 2) <= 25 && q.Min(7, 1) >= 230 &&
        q.Min(1, 7) >= 230))
    return "??";
  // The pixel at (7, 30) splits hearts and diamonds from clubs and spades, and one more probe
  // picks within each pair.
  const char* s = q.Min(7, 30) <= 200 ? (q.Min(4, 22) > 230 ? "D" : "H") : (q.Min(6, 21) <= 230 ? "C" : "S");
  return q.Rank(4, 5, 13, 16, 2, 70) + s;
}

std::string IdentifyCardUltimateBet(const CardPixels& p, int32_t x, int32_t y) {
  bool large = false;
  // Anchors at x 326 and 390 are special. When the fixed pixel (328, 371) is black, the card is
  // read as large at the anchor; otherwise the point moves to (365, 306) or (391, 309)
  // respectively.
  if (x == 326 || x == 390) {
    if (p.At(328, 371) == kBlack) {
      large = true;
    } else if (x == 326) {
      x = 365, y = 306;
    } else {
      x = 391, y = 309;
    }
  }
  const Place q{p, x, y};
  if (!(q.Min(1, 1) <= 15 && q.Min(2, 0) <= 15 && q.Min(0, 2) <= 15 && q.White(30, 1) && q.White(30, 2)))
    return "??";
  // A white pixel at (40, 1) also marks a large card, whatever the anchor.
  if (q.White(40, 1)) large = true;
  // Large cards have their own suit probes and the rank rectangle columns 7..29, rows 8..32,
  // threshold 10.
  if (large) {
    const Colour c = q.C(18, 47);
    const char* s = GreenExcess(c) <= 50 && c != kBlack ? (q.Red(8, 45) < 231 ? "D" : "H")
                                                        : (q.Min(23, 50) > 230 ? "C" : "S");
    return q.Rank(7, 8, 29, 32, 2, 10) + s;
  }
  const char* s = q.Red(8, 21) < 231 && q.Blue(8, 21) < 101 ? (q.Min(5, 19) > 230 ? "S" : "C")
                                                            : (q.Red(3, 19) < 231 ? "D" : "H");
  return q.Rank(3, 3, 13, 15, 2, 140) + s;
}

std::string IdentifyCardMainClient(const CardPixels& p, int32_t x, int32_t y) {
  const Place q{p, x, y};
  // This one room has its own presence test (a light pixel at the point), its own suit probes and
  // rank columns 1..12. Every other room needs dark edge pixels and light ones inside.
  if (p.RoomId == kRoomAbsolutePoker) {
    if (q.Min(0, 0) < 240) return "??";
    const char* s = q.Max(4, 24) <= 4 ? "S" : q.Min(4, 24) >= 171 ? "C" : q.Red(2, 21) > 160 ? "H" : "D";
    return q.Rank(1, 0, 12, 17, 2, 55) + s;
  }
  if (!(q.Min(0, 3) <= 150 && q.Min(3, 0) <= 150 && q.Min(17, 1) >= 240 && q.Min(2, 2) >= 240)) return "??";
  const char* s = q.Min(9, 22) <= 199 ? "C" : q.Min(8, 22) <= 199 ? "D" : q.Min(8, 25) <= 199 ? "S" : "H";
  return q.Rank(4, 4, 13, 19, 2, 55) + s;
}

std::string IdentifyCardFullTilt(const CardPixels& p, int32_t x, int32_t y, int16_t slot, CardCode fallback) {
  const Place q{p, x, y};
  if (!(q.Min(4, 34) >= 220 && q.Min(0, 3) <= 10 && q.Min(3, 0) <= 10 && q.White(3, 1) && q.White(2, 2)))
    return "??";
  // As in the board-or-seat reader above, both checks read TableDC directly, and only slots 6 and
  // 7 fall back to the remembered card.
  if (IsUnreadable(p.Direct(x + 4, y + 4)) || IsUnreadable(p.Direct(x + 14, y + 28)))
    return slot == 6 || slot == 7 ? FallbackText(fallback) : "??";
  const char* s = q.Min(9, 27) >= 241 ? "C" : q.White(9, 28) ? "S" : q.White(8, 22) ? "H" : "D";
  return q.Rank(4, 4, 14, 17, 2, 118) + s;
}

std::string IdentifyCardNoble(const CardPixels& p, int32_t x, int32_t y, bool seat) {
  const Place q{p, x, y};
  // Seat and board cards have separate presence tests, suit probes and rank rectangles; both read
  // the rank in mode 5 with threshold 100.
  if (seat) {
    if (!(q.Min(15, 2) >= 230 && q.Min(1, 4) >= 200 && q.Min(8, 24) <= 60)) return "??";
    const char* s = q.Red(9, 23) <= 100 ? (q.Min(5, 21) < 216 || q.Min(11, 22) < 211 ? "C" : "S")
                                        : (q.Red(4, 21) <= 100 ? "D" : "H");
    return q.Rank(3, 3, 13, 17, 5, 100) + s;
  }
  if (q.Min(1, 1) < 240) return "??";
  const char* s = q.Red(10, 28) <= 100 ? (q.Min(5, 26) <= 100 || q.Min(12, 26) <= 100 ? "C" : "S")
                                       : (q.Red(13, 26) <= 100 ? "D" : "H");
  return q.Rank(2, 2, 14, 21, 5, 100) + s;
}

std::string IdentifyCardBet365(const CardPixels& p, int32_t x, int32_t y, bool seat) {
  const Place q{p, x, y};
  if (seat) {
    if (!(q.Min(15, 17) >= 230 && q.Min(1, 4) >= 200 && q.Min(10, 22) <= 60)) return "??";
    const char* s;
    if (q.Red(9, 23) <= 100) {
      if (q.Min(12, 23) > 100 || q.Min(8, 23) > 100 || q.Min(8, 24) > 100) s = "C";
      else if (q.Min(10, 22) >= 50) return "??";
      else s = "S";
    } else {
      s = q.Red(5, 21) <= 100 ? "D" : "H";
    }
    return q.Rank(3, 3, 17, 15, 5, 100) + s;
  }
  if (!(q.Min(30, 1) >= 200 && q.Min(2, 2) >= 200)) return "??";
  const char* s = q.Red(10, 28) <= 100 ? (q.Min(7, 26) <= 100 ? "S" : "C") : (q.Red(4, 27) <= 100 ? "D" : "H");
  return q.Rank(2, 2, 18, 17, 5, 100) + s;
}

std::string IdentifyCardTitan(const CardPixels& p, int32_t x, int32_t y, bool seat, int16_t roomId) {
  const Place q{p, x, y};
  const bool r14 = roomId == kRoomExpektPoker;
  // Room 14 draws some of the seat's suit pixels one column left and one row lower.
  auto qx = [&](int dx) { return r14 ? dx - 2 : dx; };
  auto qy = [&](int dy) { return r14 ? dy + 1 : dy; };
  if (seat) {
    // Room 14's presence test checks (8, 23) in place of (9, 21).
    if (!(q.Min(15, 17) >= 225 && q.Min(1, 4) >= 200 && (r14 ? q.Min(8, 23) : q.Min(9, 21)) <= 100)) return "??";
    const char* s;
    if (q.Green(qx(10), qy(22)) > 100) s = "C";
    else if (q.Blue(qx(10), qy(22)) > 100) s = "D";
    else if (q.Red(qx(9), qy(23)) >= 26) s = q.Red(qx(5), qy(21)) < 26 ? "D" : "H";
    else if (r14) {
      if (q.Min(6, 21) >= 130) s = "S";
      else if (q.Min(8, 25) >= 50) return "??";
      else s = "C";
    } else if ((q.Min(11, 22) <= 100 || q.Min(7, 22) <= 100) && (q.Min(11, 23) <= 100 || q.Min(7, 23) <= 100)) {
      // Spades need a dark pixel at (10, 25); anything lighter answers no card.
      if (q.Min(10, 25) >= 50) return "??";
      s = "S";
    } else {
      s = "C";
    }
    return q.Rank(4, 4, 14, 16, 5, 100) + s;
  }
  if (q.Min(2, 0) < 250) return "??";
  const char* s;
  if (q.Green(11, 23) > 100) s = "C";
  else if (q.Blue(11, 23) > 100) s = "D";
  else if (q.Red(10, 28) > 100) s = q.Red(4, 27) <= 100 ? "D" : "H";
  else if (r14) s = q.Min(6, 25) <= 100 ? "C" : "S";
  else s = q.Min(7, 26) > 100 ? "C" : "S";
  // Room 14 reads the board rank two rows taller, to row 19 against 17.
  return q.Rank(4, 4, 16, r14 ? 19 : 17, 5, 100) + s;
}

std::string IdentifyCardBetfair(const CardPixels& p, int32_t x, int32_t y) {
  // Every pixel here comes through Direct, so the (-3, -29) shift applies and failures go
  // unrecorded. The rank rectangle, though, goes through Rank and its frame offset.
  auto c = [&](int dx, int dy) { return p.Direct(x + dx, y + dy); };
  if (!(MinRGB(c(5, 2)) >= 225 && MinRGB(c(4, 4)) >= 225)) return "??";
  const Colour s9 = c(9, 23);
  const char* s;
  if (GreenExcess(s9) > 100) s = "C";
  else if (BlueExcess(s9) > 100) s = "D";
  else if (RedExcess(s9) <= 40) s = MaxRGB(c(7, 22)) < 100 ? "S" : "C";
  else s = MinRGB(c(9, 20)) < 226 && MinRGB(c(10, 20)) < 226 ? "D" : "H";
  return p.Rank(x + 4, y + 5, x + 15, y + 14, 5, 150) + s;
}

std::string IdentifyCardBodog(const CardPixels& p, int32_t x, int32_t y, bool seat) {
  int32_t a = x, i = y;
  if (!seat) {
    const Place q{p, x, y};
    // A board card needs only a dark pixel at (1, 0) or (47, 0).
    if (!(q.Max(1, 0) <= 35 || q.Max(47, 0) <= 35)) return "??";
  } else {
    bool found = false;
    // Seat cards are searched in column x over rows y..y+4, then in column x+5. The first point
    // kept is one where (12, 4), (2, 1) and (1, 2) share the colour at (2, 2) while (1, 1)
    // differs.
    for (int32_t col : {x, x + 5}) {
      for (int32_t row = y; row <= y + 4 && !found; ++row) {
        const Place q{p, col, row};
        const Colour c = q.C(2, 2);
        if (q.C(12, 4) == c && q.C(2, 1) == c && q.C(1, 2) == c && q.C(1, 1) != c) a = col, i = row, found = true;
      }
      if (found) break;
    }
    if (!found) return "??";
  }
  const Place q{p, a, i};
  // A found card whose pixel at (2, 2) is not pure white is answered "GR" before any suit or rank
  // is read.
  if (!q.White(2, 2)) return "GR";
  if (seat) {
    const char* s = q.Min(5, 29) > 220 ? "C" : q.Max(7, 24) < 30 ? "S" : q.Red(5, 21) > 100 ? "H" : "D";
    return q.Rank(3, 4, 9, 18, 5, 210) + s;
  }
  const char* s = q.Min(7, 36) > 220 ? "C" : q.Max(9, 32) < 30 ? "S" : q.Red(6, 27) <= 100 ? "D" : "H";
  return q.Rank(5, 6, 12, 22, 5, 175) + s;
}

std::string IdentifyCardClientExe(const CardPixels& p, int32_t x, int32_t y, char position) {
  const Place q{p, x, y};
  switch (position) {
    case 'C': {
      if (!(q.Min(25, 1) >= 230 && q.Min(2, 2) >= 230)) return "??";
      const char* s = q.Min(5, 29) >= 201 ? "C" : q.Max(9, 28) <= 19 ? "S" : q.Red(4, 24) <= 75 ? "D" : "H";
      return q.Rank(4, 2, 17, 22, 5, 100) + s;
    }
    case 'L': {
      if (!q.White(0, 4)) return "??";
      const char* s = q.Min(8, 39) >= 201 ? "C" : q.Black(13, 36) ? "S" : q.Red(7, 34) <= 75 ? "D" : "H";
      return q.Rank(2, 2, 20, 30, 5, 100) + s;
    }
    case 'R': {
      if (!q.White(12, 0)) return "??";
      const char* s = q.Min(14, 38) >= 201 ? "C" : q.Black(20, 34) ? "S" : q.Red(13, 32) > 75 ? "H" : "D";
      return q.Rank(13, 2, 31, 28, 5, 100) + s;
    }
    default: return "??";
  }
}

std::string IdentifyCardL1L1(const CardPixels& p, int32_t x, int32_t y) {
  // Tries the point and then ten rows higher, reading the card at the first whose corner passes.
  for (int32_t n : {y, y - 10}) {
    const Place q{p, x, n};
    if (!(q.Black(0, 2) && q.Black(2, 0) && q.Black(1, 1) && q.White(2, 1))) continue;
    const char* s = q.Min(7, 26) >= 221 ? "C" : q.Max(9, 26) <= 29 ? "S" : q.Red(6, 22) > 100 ? "H" : "D";
    return q.Rank(5, 4, 13, 16, 2, 15) + s;
  }
  return "??";
}

std::string IdentifyCardParbet(const CardPixels& p, int32_t x, int32_t y, bool seat) {
  const Place q{p, x, y};
  if (!seat) {
    // A board card must also not be white just above its corner, at (1, -1).
    if (!(q.White(2, 1) && q.White(1, 2) && q.White(35, 1) && q.White(27, 1) && !q.White(1, -1))) return "??";
    const char* s = q.Min(8, 36) > 220 ? "C" : q.Max(9, 32) < 30 ? "S" : q.Red(6, 27) <= 100 ? "D" : "H";
    return q.Rank(6, 6, 13, 22, 5, 180) + s;
  }
  if (!(q.Chroma(14, 2) < 6 && q.Chroma(2, 2) < 6 && (!q.White(10, 0) || !q.White(1, 0)))) return "??";
  const char* s = q.Min(6, 29) > 220 ? "C" : q.Max(7, 24) < 30 ? "S" : q.Red(5, 21) > 100 ? "H" : "D";
  // The seat rank threshold is 210 when (2, 2) is pure white and 200 otherwise.
  return q.Rank(4, 4, 10, 18, 5, q.White(2, 2) ? 210 : 200) + s;
}

std::string IdentifyCardCarbonPoker(const CardPixels& p, int32_t x, int32_t y, bool seat) {
  const Place q{p, x, y};
  // One pixel at (22, 20) decides presence for seats and board alike.
  if (q.Min(22, 20) < 250) return "??";
  const char* s;
  if (seat) {
    if (q.Red(9, 26) <= 100)
      s = p.CarbonHeight573 ? (q.Min(7, 24) < 175 ? "S" : "C") : (q.Min(7, 23) > 200 ? "C" : "S");
    else
      s = q.Red(6, 21) <= 100 ? "D" : "H";
  } else {
    s = q.Red(10, 30) <= 100 ? (q.Min(6, 27) <= 200 ? "S" : "C") : (q.Red(5, 25) <= 100 ? "D" : "H");
  }
  // The 573-high table reads the rank one row lower, rows 2..19 against 1..18.
  return p.CarbonHeight573 ? q.Rank(4, 2, 16, 19, 5, 150) + s : q.Rank(4, 1, 16, 18, 5, 150) + s;
}

}  // namespace ts
