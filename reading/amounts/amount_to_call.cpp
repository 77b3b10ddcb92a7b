/*
 * Reads the amount the player must call, by a path per room family that CallByRoom chooses:
 * tooltip and control readers, the captions of child button windows, OCR over fixed or found
 * rectangles, or glyph recognition over a captured band. CallReader bundles the pixel, brightness
 * and OCR reads that every path shares, and parses each text with the room and the shared amount
 * flags. Besides an amount, a path can answer kNoCallShown when the client shows no call, or
 * kCheckShown when it shows a check. ReadAmountToCall turns any exception into 0. Cake rooms
 * answer the SeatBetsCallAmount that SumSeatBets last stored.
 */
#include "reading/amounts/amount_to_call.h"

#include <cstdlib>
#include <string>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/glyphs/amount_glyphs.h"
#include "reading/core/colour.h"
#include "reading/core/parse_amount.h"
#include "reading/core/rooms.h"
#include "reading/seats/text_band.h"

namespace ts {
namespace {

constexpr Colour kWhite = 0xFFFFFFu;
// At most this many glyphs are read from a glyph band.
constexpr std::size_t kMaxBandGlyphs = 150;

// The reads every path shares.
class CallReader {
 public:
  explicit CallReader(const AmountReadInputs& in) : in_(in), room_(in.Table.RoomId) {}
  int16_t Room() const { return room_; }
  const AmountReadInputs& In() const { return in_; }

  // raw(x, y): the surface's own pixel, no frame offset.
  Colour Raw(int32_t x, int32_t y) const {
    // Without a surface, every raw read is kUnreadable.
    return in_.Table.TableDC != nullptr ? in_.Table.TableDC->Pixel(x, y) : kUnreadable;
  }
  // The colour value as the old readers compared it: -1 for a failed read.
  int64_t RawValue(int32_t x, int32_t y) const {
    Colour c = Raw(x, y);
    return IsUnreadable(c) ? -1 : static_cast<int64_t>(c);
  }
  int B(int32_t x, int32_t y) const { return Brightness(Raw(x, y)); }
  // T(x, y): the table's reading point through ReadTablePixel.
  Colour T(int32_t x, int32_t y) const { return in_.Pixels.ReadTablePixel(x, y); }
  int TB(int32_t x, int32_t y) const { return Brightness(T(x, y)); }

  std::string Ocr(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode, int16_t threshold,
                  bool columnRead = false) const {
    if (in_.Table.TableDC == nullptr) return {};
    return in_.Env.ReadLine(*in_.Table.TableDC, l, t, r, b, mode, threshold, columnRead);
  }
  // Every path parses through here, so the flags in State apply alike to all rooms.
  Money Amount(std::string_view s) const { return ParseAmount(s, room_, in_.State.Flags); }

 private:
  // A reference: the inputs must outlive the reader, which holds because each reader lives only
  // inside CallByRoom.
  const AmountReadInputs& in_;
  int16_t room_;
};

// ---- L1L1 ----

struct L1L1Row {
  int16_t room;
  int32_t ax, ay;
  bool litWhenDark;  // -1 when B(P) >= p or B(A) >= a; else -1 when B(A) <= a or B(P) <= p
  int p, a;
  uint8_t mode;
  int16_t threshold;
};
// One row per room. (ax, ay) is the room's second probe and P is the fixed probe (391, 431); p and
// a are their brightness limits, and mode and threshold drive the OCR.
constexpr L1L1Row kL1L1[] = {
    {kRoom24HPoker, 428, 452, true, 140, 86, 1, 200}, {kRoomRedBet, 438, 447, true, 100, 68, 1, 200},
    {kRoomPeltrows, 347, 444, true, 160, 122, 1, 200}, {kRoomNo1Poker, 415, 452, false, 50, 100, 6, 0},
    {kRoomStaffPoker, 424, 416, false, 50, 122, 6, 0}, {kRoomHeyPoker, 430, 416, false, 50, 180, 6, 0},
};

Money L1L1Call(const CallReader& rd) {
  for (const L1L1Row& row : kL1L1) {
    if (row.room != rd.Room()) continue;
    int bp = rd.B(391, 431), ba = rd.B(row.ax, row.ay);
    // Example: a 24H Poker row has p 140, so B(P) = 150 means no call is shown.
    bool absent = row.litWhenDark ? (bp >= row.p || ba >= row.a) : (ba <= row.a || bp <= row.p);
    if (absent) return kNoCallShown;
    std::string s = rd.Ocr(350, 434, 436, 444, row.mode, row.threshold);
    int r = rd.In().RealMoney ? 1 : 0;
    // The cut drops 1 + r characters in front and 1 at the end: a real-money text of 7 characters
    // keeps characters 3..6. A text shorter than 2 + r gives 0.
    int n = static_cast<int>(s.size()) - 2 - r;
    if (n < 0) return 0;  // too short for the cut
    return rd.Amount(s.substr(static_cast<std::size_t>(1 + r), static_cast<std::size_t>(n)));
  }
  return 0;
}

// ---- bands found along a row ----

TextBandInputs BandInputs(const AmountReadInputs& in) {
  TextBandInputs b;
  b.TableDC = in.Table.TableDC;
  b.SimulatorMode = in.Table.SimulatorMode;
  b.CarbonHeight573 = in.Table.CarbonHeight573;
  b.Flags = in.State.Flags;
  return b;
}

Money CarbonBandCall(const CallReader& rd) {
  TextBandInputs bi = BandInputs(rd.In());
  TextBand band = FindTextBand(bi, rd.Room(), 0);
  // When the band at offset 0 is empty, the band is sought again at -1. An empty band still goes
  // to OCR with its bounds.
  if (band.Empty()) band = FindTextBand(bi, rd.Room(), -1);
  return rd.Amount(rd.Ocr(band.Left, band.Top, band.Right, band.Bottom, 9, 40));
}

struct BandRule {
  // When false, BandCall answers 0 without reading.
  bool go = true;  // the gate lets the reading go on
  uint8_t mode = 3;
  int16_t threshold = 0;
  bool columnRead = false;
  int32_t leftAdjust = 0, rightAdjust = 0;
};

// The band rooms' rules; false for a room without one.
bool BandRuleOf(const CallReader& rd, BandRule& r) {
  // go defaults to true, so a room that passes no gate always reads.
  auto set = [&r](uint8_t mode, int16_t threshold, bool columnRead, bool go = true) {
    r.mode = mode;
    r.threshold = threshold;
    r.columnRead = columnRead;
    r.go = go;
  };
  switch (rd.Room()) {
    case kRoomTridentPoker: {
      // The blue excess both gates the read (above 50) and picks the threshold (above 140 gives
      // 80, else 35). Example: 100 reads with threshold 35.
      int be = BlueExcess(rd.Raw(591, 541));
      set(3, be > 140 ? 80 : 35, true, be > 50);
      break;
    }
    case kRoomLadbrokes: set(0, 50, false, GreenExcess(rd.T(583, 594)) > 95); break;
    case kRoomTheGamingClub: case kRoomMpPokerUnnamed: set(0, 55, true); break;
    case kRoomUnibet: set(0, 50, false, GreenExcess(rd.T(585, 580)) > 75); break;
    case kRoomGnufPoker:
    case kRoomSportsInterActionMpPoker: set(0, 50, false, CyanExcess(rd.T(586, 590)) > 140); break;
    case kRoomNordicBetPoker: set(3, 70, false, rd.B(600, 534) < 18); break;
    case kRoomRoyalVegasPoker: set(3, 28, true); break;
    case kRoomRiverBellePoker: case kRoomSpinPalace: set(3, 60, true); break;
    case kRoomAztecRiches: set(3, 82, true); break;
    case kRoom32RedPoker: set(3, 55, true); break;
    case kRoom7Sultans: set(3, 75, false); break;
    case kRoomBetHoldem: set(0, 40, false); break;
    case kRoomBetonUSA: set(3, 45, false, rd.B(577, 542) < 4); break;
    case kRoomBigDollar: set(3, 30, true, rd.B(600, 522) < 4); break;
    case kRoomSeawrackCove:
      set(3, 50, false, rd.B(590, 545) > 180);
      // The band's right edge is pulled in one pixel.
      r.rightAdjust = -1;
      break;
    case kRoomColosseumPoker: set(3, 45, false, rd.B(600, 537) < 35); break;
    case kRoomCrazyPoker: set(1, 255, false, rd.B(620, 543) > 90); break;
    case kRoomGoldenRiviera:
      // The threshold is chosen by a second probe. leftAdjust is set on both branches, but only
      // matters when go is true.
      if (rd.B(293, 294) > 230) {
        set(3, rd.B(396, 280) > 62 ? 100 : 110, false);
      } else {
        r.go = false;
      }
      r.leftAdjust = 1;
      break;
    case kRoomGoldenTiger: set(3, 60, true, rd.B(588, 552) < 100); break;
    case kRoomGrandBay: set(3, 30, true, rd.B(589, 543) < 120); break;
    case kRoomPoker333: case kRoom3PiggsPoker: set(3, 70, false); break;
    case kRoomArcticPoker: set(0, 100, false); break;
    case kRoomRoxyPoker: set(0, 70, false, rd.B(600, 540) < 4); break;
    case kRoomThunderLuck: set(3, 65, true, rd.B(400, 307) < 4); break;
    case kRoomVirtualCity: set(3, 72, true); break;
    case kRoomWildJack: set(3, 120, false); break;
    case kRoomGreywickBet: set(3, 30, false); break;
    default: return false;
  }
  return true;
}

Money BandCall(const CallReader& rd, const BandRule& rule) {
  if (!rule.go) return 0;
  TextBand band = FindTextBand(BandInputs(rd.In()), rd.Room(), 0);
  band.Left += rule.leftAdjust;
  band.Right += rule.rightAdjust;
  return rd.Amount(rd.Ocr(band.Left, band.Top, band.Right, band.Bottom, rule.mode, rule.threshold, rule.columnRead));
}

// Drops the text's first and last characters. Texts shorter than 2 give 0.
Money SmallLayoutCall(const CallReader& rd) {
  std::string s = rd.Ocr(297, 343, 347, 350, 0, 75);
  if (s.size() < 2) return 0;
  return rd.Amount(s.substr(1, s.size() - 2));
}

// ---- the casino client ----

// What the casino client's probes find: the shift s of the table, the two
// amount rectangles and how they are read, and which of them shows the call
// (the first when the probe v is near its reference r).
struct CasinoProbe {
  // Rectangle 1 spans X1..X2 and Y..Y+W. Rectangle 2 spans X3..X4 and Y..Y+16. Both are shifted
  // right by s.
  int32_t s = 0, Y = 508, W = 16, X1 = 346, X2 = 455, X3 = 472, X4 = 580;
  uint8_t mode = 0;
  int16_t threshold = 80;
  int v = 0, r = 0;
  bool second = false;
  bool noCall = false;  // the client shows that there is no call
  // A passing probe sets r = v, so |v - r| = 0 selects rectangle 1. A failing one sets r = fb.
  // Example: v = 100 against fb 200 is 100 apart, so the second test decides. With fb 0, a failing
  // v below 10 still selects rectangle 1.
  void Fallback(bool passes, int fb) { r = passes ? v : fb; }
};

void Probe14(const CallReader& rd, CasinoProbe& p) {
  // A probe at the window's edge decides the shift s of 25 or 0. Its failed read (-1) counts as
  // dark here.
  p.s = rd.RawValue(6, 577) > 225 ? 25 : 0;
  p.mode = 1, p.Y = 510;
  p.v = rd.B(344 + p.s, 510);
  p.Fallback(p.v > 90, 0);
  p.second = rd.B(472 + p.s, 533) > 90;
}

void Probe56(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(222, 479) < 6 ? 24 : 0;
  p.X1 = 370, p.X2 = 479, p.X3 = 496, p.X4 = 604;
  p.v = rd.B(403 + p.s, 520);
  p.Fallback(p.v > 148, 200);
  p.second = rd.B(472 + p.s, 533) > 100;
}

void Probe57(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(222, 482) < 22 ? 24 : 0;
  p.threshold = 40;
  if (rd.B(417, 508) > 200) {
    p.noCall = true;
    return;
  }
  p.v = rd.B(403 + (p.s == 24 ? 21 : 0), 533);
  p.Fallback(p.v > 74, 200);
  p.second = rd.B(578 + p.s, 533) > 100;
}

void Probe58(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.B(219, 474) < 6 ? 24 : 0;
  p.Y = 512;
  p.v = rd.B(412, 487);
  p.Fallback(p.v > 142, 200);
  p.second = rd.B(581 + p.s, 489) > 140;
}

void Probe59(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(225, 481) < 8 ? 24 : 0;
  p.mode = 1, p.threshold = 40, p.X1 = 355, p.X2 = 458, p.X3 = 485, p.X4 = 580;
  p.v = rd.B(412, 535);
  // When the probe fails, r = v + 10, so |v - r| is exactly 10 and rectangle 1 is not chosen.
  p.r = p.v > 100 ? p.v : p.v + 10;  // no fallback: a failing probe goes on to the second
  p.second = rd.B(570 + p.s, 535) > 100;
}

void Probe60(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(222, 476) < 6 ? 25 : 0;
  p.Y = 510;
  p.v = rd.B(412, 485);
  p.Fallback(p.v < 10, 200);
  p.second = rd.B(586, 485) < 10;
}

void Probe61(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(231, 478) < 8 ? 25 : 0;
  if (rd.B(427, 510) < 8) {
    p.noCall = true;
    return;
  }
  p.v = rd.B(412, 490);
  p.Fallback(p.v > 100, 200);
  p.second = rd.B(580, 490) > 100;
}

void Probe62(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(233, 493) < 8 ? 25 : 0;
  p.Y = 510;
  p.v = rd.B(412, 485);
  p.Fallback(p.v < 10, 200);
  p.second = rd.B(587, 485) < 10;
}

void Probe81(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(222, 479) < 6 ? 25 : 0;
  p.mode = 10, p.Y = 515, p.W = 10;
  p.v = rd.B(356 + p.s, 520);
  p.Fallback(p.v > 148, 200);
  p.second = rd.B(472 + p.s, 533) > 100;
}

void Probe92(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(6, 574) > 200 ? 25 : 0;
  p.mode = 1, p.Y = 516, p.W = 10;
  p.v = rd.B(355 + p.s, 520);
  // Rectangle 1 is chosen when two neighbouring pixels differ by less than 10 in brightness.
  // Rectangle 2 is chosen when v is not 0.
  p.r = rd.B(365 + p.s, 520);
  p.second = p.v != 0;
}

void Probe204(const CallReader& rd, CasinoProbe& p) {
  p.s = rd.RawValue(4, 576) > 225 ? 25 : 0;
  p.mode = 1, p.Y = 510;
  p.v = RedExcess(rd.Raw(400 + p.s, 528));
  p.Fallback(p.v > 100, 0);
  p.second = RedExcess(rd.Raw(526 + p.s, 528)) > 100;
}

struct CasinoRoomProbe {
  int16_t room;
  void (*probe)(const CallReader&, CasinoProbe&);
};
constexpr CasinoRoomProbe kCasinoProbes[] = {
    {kRoomExpektPoker, Probe14}, {kRoomNoblePoker, Probe56}, {kRoomSportsInterAction, Probe57},
    {kRoomFairPoker, Probe58}, {kRoomClubDice, Probe59}, {kRoomPlaygate, Probe60}, {kRoomDiamondClub, Probe61},
    {kRoomPrestigePoker, Probe62}, {kRoomTitanPoker, Probe81}, {kRoomPoker770, Probe92},
    {kRoomOakhallowPoker, Probe204},
};

Money CasinoCall(const CallReader& rd) {
  CasinoProbe p;  // another room: v = r = 0, rectangle 1
  for (const CasinoRoomProbe& e : kCasinoProbes)
    if (e.room == rd.Room()) e.probe(rd, p);
  if (p.noCall) return kNoCallShown;
  // Example: for Probe56 with s = 24, the read is columns 394..503 and rows 508..524.
  if (std::abs(p.v - p.r) < 10) return rd.Amount(rd.Ocr(p.X1 + p.s, p.Y, p.X2 + p.s, p.Y + p.W, p.mode, p.threshold));
  if (p.second) return rd.Amount(rd.Ocr(p.X3 + p.s, p.Y, p.X4 + p.s, p.Y + 16, p.mode, p.threshold));
  return 0;
}

// ---- rooms by id ----

Money MainClientCall(const CallReader& rd) {
  // Any nonzero value at this point, a failed read's -1 included, gives 0.
  if (rd.RawValue(660, 533) != 0) return 0;
  std::string s = rd.Ocr(563, 543, 637, 556, 0, 15);
  // Stray points beside a leading dollar sign.
  if (s.rfind(".$.", 0) == 0) s = "$" + s.substr(3);
  if (s.rfind("$.", 0) == 0) s = "$" + s.substr(2);
  if (s.rfind(".$", 0) == 0) s = s.substr(1);
  return rd.Amount(s);
}

Money ThreeButtonCall(const CallReader& rd) {
  // Five brightness probes. Three-position mode holds when a, b and c lie within 13 of each other
  // and d and e each differ from all three by more than 14.
  int a = rd.B(474, 530), b = rd.B(601, 530), c = rd.B(728, 530), d = rd.B(538, 526), e = rd.B(665, 526);
  auto near = [](int x, int y) { return std::abs(x - y) <= 14; };
  auto apart = [](int x, int y) { return std::abs(x - y) >= 14; };
  std::string s = "0";
  bool three = !(near(b, d) || near(a, d) || near(c, d) || apart(a, c) || apart(a, b) || apart(b, c) || near(b, e) ||
                 near(a, e) || near(c, e));
  if (three) {
    // A negative brightness step here gives 0. A step below 8 reads the text. A step of 8 or more
    // keeps s at "0".
    int k = rd.B(606, 512) - rd.B(607, 512);
    if (k < 0) return 0;
    if (k < 8) s = rd.Ocr(560, 513, 640, 527, 0, 55);
  } else if (!(near(c, d) || near(a, d) || apart(a, c) || near(c, e) || near(a, e))) {
    int k = rd.B(733, 512) - rd.B(734, 512);
    if (k < 0) return 0;
    if (k < 8) s = rd.Ocr(687, 513, 767, 527, 0, 55);
  }
  return rd.Amount(s);
}

Money PokerExeCall(const CallReader& rd) {
  const int16_t room = rd.Room();
  // E(x) is the brightness step between rows 568 and 569; below 40 counts as flat.
  auto E = [&](int32_t x) { return std::abs(rd.TB(x, 568) - rd.TB(x, 569)); };
  bool third = false;
  // Flat at column 600: each room decides between the third position and no call.
  if (E(600) < 40) {
    if (room == kRoomClassicPoker) {
      if (ChromaRGB(rd.T(728, 567)) <= 2 && ChromaRGB(rd.T(728, 568)) <= 2) third = true;
      else return kNoCallShown;
    } else if (room == kRoomPokerPlex) {
      if (rd.TB(600, 568) > 10) {
        if (rd.TB(728, 568) > 10) return kNoCallShown;
        third = true;
      }
    } else {
      if (E(728) >= 40) third = true;
      else return kNoCallShown;
    }
  }
  // check is worked out once, before the loop. When it holds, the first attempt answers
  // kCheckShown after its read, whatever amount it parsed.
  bool check = E(470) < 40 && (room != kRoomPokerPlex || rd.TB(470, 568) > 10);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // g is the reference brightness. Row 550 is scanned from first to last for pixels that differ
    // from g by more than 40.
    const int g = third ? rd.TB(682, 550) : rd.TB(554, 550);
    const int32_t first = third ? 730 : 601, last = third ? 777 : 648;
    auto differs = [&](int32_t x) { return std::abs(g - rd.TB(x, 550)) > 40; };
    int32_t left = first, right = last;
    bool leftFound = false, rightFound = false;
    for (int32_t x = first; x <= last; ++x) {
      int v = rd.TB(x, 550);
      if (std::abs(g - v) <= 40) continue;
      if (leftFound) {
        right = x - 1;
        rightFound = true;
        break;
      }
      // At the first differing pixel: if it matches the pixel up and to the left within 10, it is
      // a left marker and the text starts after it. Otherwise it ends the text, and the left edge
      // is sought leftward from first - 1 down to 554.
      if (std::abs(v - rd.TB(x - 1, 549)) < 10) {
        left = x + 1;
        leftFound = true;
        continue;
      }
      right = x - 1;
      rightFound = true;
      for (int32_t y = first - 1; y >= 554; --y)
        if (differs(y)) {
          left = y + 1;
          leftFound = true;
          break;
        }
      break;
    }
    std::string s;
    // The found bounds are shifted 3 pixels left. Without both bounds, a fixed rectangle for the
    // position is read.
    if (leftFound && rightFound) s = rd.Ocr(left - 3, 508, right - 3, 521, 3, 10);
    else if (third) s = rd.Ocr(722, 508, 773, 521, 3, 10);
    else s = rd.Ocr(551, 508, 645, 521, 3, 10);
    Money amount = rd.Amount(s);
    if (check) return kCheckShown;
    if (amount != 0) return amount;
    // The third position gets one attempt. Otherwise the same reads are repeated once before no
    // call is answered.
    if (third) break;
  }
  return kNoCallShown;
}

// ---- the glyph band ----

Money GlyphBandCall(const CallReader& rd) {
  const AmountReadInputs& in = rd.In();
  const int16_t room = rd.Room();
  for (int reading = 1; reading <= 2; ++reading) {
    int32_t l, t, r, b;
    bool paradise = IsParadiseRoom(room);
    // Other rooms need (661, 317) to have chroma of at least 100. Every second pixel from 682 to
    // 692 in row 299 must read and differ from white; otherwise no call is shown.
    if (!paradise) {
      Colour c = rd.T(661, 317);
      if (IsUnreadable(c) || ChromaRGB(c) < 100) return kNoCallShown;
      for (int32_t x = 682; x <= 692; x += 2) {
        Colour w = rd.T(x, 299);
        if (IsUnreadable(w) || w == kWhite) return kNoCallShown;
      }
      l = 657, t = 274, r = 708, b = 283;
    } else {
      Colour p = rd.T(610, 557);
      if (IsUnreadable(p)) return kNoCallShown;
      // A pale (610, 557) with a pale pixel below it means no call. A pale one alone picks the
      // upper rectangle, and a dark one the lower, which needs (553, 562) at exactly 0.
      if (MinRGB(p) > 200) {
        if (MinRGB(rd.T(610, 558)) > 200) return kNoCallShown;
        l = 593, t = 534, r = 652, b = 541;
      } else {
        if (rd.T(553, 562) != 0) return kNoCallShown;
        l = 580, t = 530, r = 639, b = 537;
      }
    }
    // w and h are spans. The capture is w + 1 by h + 1 because both bounds are included: 657..708
    // gives 52 columns.
    const int32_t w = r - l, h = b - t;
    if (w < 1 || h < 1) return 0;
    if (in.Table.TableDC == nullptr) return kNoCallShown;
    CaptureArray cap;
    // A wider capture is accepted, but its height must match exactly.
    if (!in.Table.TableDC->Capture(l, t, w + 1, h + 1, cap) || cap.Width < w + 1 || cap.Height != h + 1) return 0;
    std::vector<uint8_t> ink(static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1), 0);
    for (int32_t y = 0; y <= h; ++y)
      for (int32_t x = 0; x <= w; ++x) {
        int32_t row = h - y;  // the capture's rows run bottom-up
        // Channel 2 is taken as red and channel 0 as blue.
        Colour c = MakeRGB(cap.At(2, x, row), cap.At(1, x, row), cap.At(0, x, row));
        // Paradise counts one exact colour as ink. The other rooms count any pixel whose lowest
        // channel exceeds 230.
        bool on = paradise ? c == 65793u : MinRGB(c) > 230;
        ink[static_cast<std::size_t>(y) * (w + 1) + x] = on ? 1 : 0;
      }
    std::vector<GlyphColumns> glyphs;
    // A cut that fails, or one with more than 150 glyphs, gives 0.
    if (!CutAmountGlyphs(ink, w + 1, h + 1, 0, glyphs) || glyphs.size() > kMaxBandGlyphs) return 0;
    const AmountSignatureSet& set = in.Table.Signatures != nullptr ? *in.Table.Signatures : BuiltInAmountSignatures();
    std::string text;
    for (GlyphColumns& g : glyphs) text += RecognizeAmountGlyphsWith(set, g, room, true);
    Money call = 0;
    // CallFromGlyphText fails only on a text that is all blanks.
    if (CallFromGlyphText(text, room, in.State.Flags, call)) return call;
    // Nothing read: once more, then nothing is shown.
  }
  return kNoCallShown;
}

// Declared here so ReadAmountToCall, outside the anonymous namespace, can call it; it is defined
// in a second anonymous block below.
Money CallByRoom(const AmountReadInputs& in);

bool SameText(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

// The first child of the class titled "Check" is shown.
bool CheckShown(const std::vector<ChildControl>& children, std::string_view cls, bool& found) {
  // Only the first Check child of the class counts. found says it exists even when hidden, and the
  // answer is its visibility.
  found = false;
  for (const ChildControl& c : children)
    if (SameText(c.ClassName, cls) && SameText(c.Title, "Check")) {
      found = true;
      return c.Visible;
    }
  return false;
}

// t from position `from` (1-based) without its last character; false when t
// is too short for that cut.
bool CutFrom(const std::string& t, std::size_t from, std::string& out) {
  // Example: "CALL (5)" from 7 gives "5", dropping the closing parenthesis.
  if (t.size() < from) return false;
  out = t.substr(from - 1, t.size() - from);
  return true;
}

}  // namespace

bool CallFromGlyphText(std::string_view text, int16_t roomId, const AmountFlags& flags, Money& out) {
  std::string bare;
  // Blanks are removed before every test, so blanks left by the assembly change nothing.
  for (char ch : text)
    if (ch != ' ') bare += ch;
  if (bare.empty()) return false;
  if (bare == "Check") out = kCheckShown;
  else if (bare.back() == 'c') out = Val(bare.substr(0, bare.size() - 1)) / 100;  // cents
  else if (bare == "." || bare == ".." || bare == "...") out = ParseAmount("0", roomId, flags);
  else out = ParseAmount(bare, roomId, flags);
  return true;
}

Money CallFromButtonCaptions(const std::vector<ChildControl>& children, bool afx, int16_t roomId,
                             const AmountFlags& flags) {
  std::vector<std::string_view> classes;
  if (afx) classes = {"AfxWnd42u", "AfxWnd42"};
  else classes = {"Button"};
  bool found = false;
  // The second Afx class is searched for a Check only when the first has no Check child at all.
  if (CheckShown(children, classes[0], found)) return kCheckShown;
  if (!found && afx && CheckShown(children, classes[1], found)) return kCheckShown;

  struct Pattern {
    const char* like;
    std::size_t from;  // 0: passed over
  };
  // The patterns are tried in order. from is the 1-based start of the amount, and the last
  // character is dropped. "CALL*" with 0 catches call captions that "CALL (*" missed: that child
  // is passed over and the walk goes on.
  static const Pattern kAfx[] = {
      {"CALL (*", 7},  {"CALL*", 0},       {"MITGEHEN (*", 11}, {"SUIVRE (*", 9},       {"PAGAR(*", 7},
      {"IGUALAR(*", 9}, {"ALL-IN (*", 9}, {"ALL IN (*", 9},    {"TAPIS (*", 8}, {"APOSTAR TUDO (*", 15},
  };
  for (std::string_view cls : classes)
    for (const ChildControl& c : children) {
      if (!SameText(c.ClassName, cls)) continue;
      std::string t = UCase(Trim(c.Title));
      if (!afx) {
        // Button class: the first visible "CALL *" caption decides. Example: "CALL 1.50 [F]" cuts
        // "1.50 " before the "[" and trims it.
        if (!Like(t, "CALL *") || !c.Visible) continue;
        std::size_t end = t.find('[');
        std::string amount = end == std::string::npos ? t.substr(5) : end > 5 ? t.substr(5, end - 5) : std::string();
        // The blank before "[" would hide the decimal point from the parser.
        return ParseAmount(Trim(amount), roomId, flags);
      }
      for (const Pattern& p : kAfx) {
        if (!Like(t, p.like)) continue;
        if (p.from == 0 || !c.Visible) break;  // passed over: the walk goes on
        std::string amount;
        // A caption too short for its cut gives 0.
        if (!CutFrom(t, p.from, amount)) return 0;
        std::string bare;
        for (char ch : amount)
          if (ch != '$') bare += ch;
        return ParseAmount(Trim(bare), roomId, flags);
      }
    }
  // No visible caption matched, so no call is shown.
  return kNoCallShown;
}

Money CallFromVisibleButtons(const std::vector<ChildControl>& children, int16_t roomId, const AmountFlags& flags) {
  bool found = false;
  // found is not used here: a hidden Check lets the caption walk go on.
  if (CheckShown(children, "Button", found)) return kCheckShown;
  for (const ChildControl& c : children) {
    if (!SameText(c.ClassName, "Button") || !c.Visible) continue;
    std::string t = UCase(Trim(c.Title)), amount;
    std::size_t from = 0;
    // Example: "ALL-IN (20)" from 9 gives "20".
    if (Like(t, "CALL (*")) from = 7;
    else if (Like(t, "ALL-IN (*") || Like(t, "ALL IN (*")) from = 9;
    else continue;
    if (!CutFrom(t, from, amount)) return 0;
    return ParseAmount(amount, roomId, flags);
  }
  return kNoCallShown;
}

Money ReadAmountToCall(const AmountReadInputs& in) {
  try {
    return CallByRoom(in);
  } catch (...) {
    return 0;  // a failure anywhere in the reading is nothing read
  }
}

namespace {

// The families are tested in order, and a room in several families takes the first branch that
// matches. Pacific rooms other than the two named answer 0.
Money CallByRoom(const AmountReadInputs& in) {
  CallReader rd(in);
  const int16_t room = rd.Room();
  AmountReadEnv& env = in.Env;
  if (IsUltimateBetRoom(room)) return Val(env.UltimateBetTooltips("CALL"));
  if (IsPacificRoom(room))
    return room == kRoomPacificPoker || room == kRoomPacificPokerLarge
               ? env.AmountFromToolTips("CALL", in.Table.MySeat, 1000)
               : 0;
  if (IsOngameRoom(room)) return env.AmountFromControls("CALL");
  if (room == kRoomFullTilt) return Val(env.FullTiltTooltips("CALL", in.Table.MySeat));
  if (IsL1L1Room(room)) return L1L1Call(rd);
  if (IsCarbonPokerRoom(room)) return CarbonBandCall(rd);
  // MpPoker rooms in other layouts go on to the later tests, such as the band rules.
  if (IsMpPokerRoom(room) && in.LayoutMode == 2) return SmallLayoutCall(rd);
  if (IsCasinoExeRoom(room)) return CasinoCall(rd);
  if (IsMainClientRoom(room)) return MainClientCall(rd);
  if (room == kRoomPokerStars) return ThreeButtonCall(rd);
  BandRule rule;
  if (BandRuleOf(rd, rule)) return BandCall(rd, rule);
  if (IsPokerExeHoldemRoom(room)) return PokerExeCall(rd);
  if (IsClientExeRoom(room)) return CallFromButtonCaptions(env.TableChildren(), false, room, in.State.Flags);
  if (IsPartyGamingRoom(room)) return CallFromButtonCaptions(env.TableChildren(), true, room, in.State.Flags);
  if (IsGameClientRoom(room)) return CallFromVisibleButtons(env.TableChildren(), room, in.State.Flags);
  // Nothing is read here. Cake answers what the last SumSeatBets left, so that sum must have run
  // for this table first.
  if (IsCakeRoom(room)) return in.State.SeatBetsCallAmount;
  if (room == kRoomBetfairPoker || room == kRoomPokerChamps || IsParadiseRoom(room)) return GlyphBandCall(rd);
  return 0;
}

}  // namespace
}  // namespace ts
