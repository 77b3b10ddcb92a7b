#include "reading/glyphs/ocr.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include "reading/core/colour.h"
#include "reading/glyphs/ocr_scan.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// Round to nearest, a half to the even neighbour (the default FP mode).
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

bool PixelCellRange(int p, int n, int& first, int& last) {
  if (p < 1 || p > n) return false;
  first = p == 1 ? 1 : 1 + RoundHalfEven(static_cast<double>(p - 1) / n * 10);
  last = RoundHalfEven(static_cast<double>(p) / n * 10);
  return last >= first;
}

GlyphCode EncodeGlyph(const std::vector<uint8_t>& ink, int width, int height) {
  bool cell[10][10] = {};  // [column][row]
  for (int gy = 0; gy < height; ++gy) {
    int r1, r2;
    if (!PixelCellRange(gy + 1, height, r1, r2)) continue;
    for (int gx = 0; gx < width; ++gx) {
      if (!ink[static_cast<size_t>(gy) * width + gx]) continue;
      int c1, c2;
      if (!PixelCellRange(gx + 1, width, c1, c2)) continue;
      for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r) cell[c - 1][r - 1] = true;
    }
  }
  // 104 bits, most significant first: four 1 bits, then the cells column by
  // column, each from the top down, 0 for ink.
  GlyphCode code{};
  int bit = 0;
  auto put = [&](bool one) {
    if (one) code[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    ++bit;
  };
  for (int i = 0; i < 4; ++i) put(true);
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) put(!cell[c][r]);
  return code;
}

int ByteDifference(uint8_t value) {
  // Counted by halving with the half rounded to even: not a bit count (D(255) is 2).
  int v = value, count = 0;
  while (v != 0) {
    if (v & 1) ++count;
    v = RoundHalfEven(v / 2.0);
  }
  return count;
}

int MatchScore(const GlyphCode& code, const std::array<uint8_t, 13>& bits) {
  // Every glyph of a read is scored against every template of its set: the
  // difference of each byte value is counted once, not at every comparison.
  static const std::array<uint8_t, 256> kDifference = [] {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v)
      t[static_cast<size_t>(v)] = static_cast<uint8_t>(ByteDifference(static_cast<uint8_t>(v)));
    return t;
  }();
  int score = -4;
  for (int i = 0; i < 13; ++i) score += 8 - 2 * kDifference[static_cast<uint8_t>(code[i] ^ bits[i])];
  return score;
}

std::string MatchGlyph(const std::vector<GlyphTemplate>& set, const GlyphCode& code) {
  int best = -100;
  const std::string* bestChar = nullptr;
  for (const auto& t : set) {
    const int score = MatchScore(code, t.Bits);
    if (score >= 100) return t.Char;
    if (score > best && (t.MinScore == 0 || t.MinScore <= score)) {
      best = score;
      bestChar = &t.Char;
    }
  }
  return bestChar ? *bestChar : std::string();
}

namespace {

// The grey levels of the background around the rectangle: a pixel whose grey
// lies within the threshold of one of them is no ink (modes 0, 2, 3, 4, 9).
using BackgroundLevels = std::array<bool, 256>;

// The capture of a scan: W + 1 columns and H + 1 rows, bottom row first.
struct ScanCapture {
  const CaptureArray& Cap;
  int W;
  int H;
  uint8_t Channel(int channel, int x, int y) const { return Cap.At(channel, x, H - y); }
  uint8_t Grey(int x, int y) const { return Brightness(Channel(2, x, y), Channel(1, x, y), Channel(0, x, y)); }
};

BackgroundLevels BackgroundOf(const PixelSource& dc, const ScanCapture& c, int32_t right, int32_t top, uint8_t mode) {
  BackgroundLevels background{};
  switch (mode) {
    case 0:
      for (int y = 0; y <= c.H; ++y) background[c.Grey(0, y)] = background[c.Grey(c.W, y)] = true;
      break;
    case 2:
      background[255] = true;
      break;
    case 3:
      // Read by itself from the surface: the column 8 pixels right of the rectangle.
      for (int y = 0; y <= c.H; ++y) background[Brightness(dc.Pixel(right + 8, top + y))] = true;
      break;
    case 4:
      for (int y = 0; y <= c.H; ++y) background[c.Grey(0, y)] = true;
      break;
    case 9:
      for (int y = 0; y <= c.H; ++y)
        if (y != c.H - 2 && y != c.H - 3) background[c.Grey(c.W, y)] = true;
      break;
    default:
      break;
  }
  return background;
}

bool DiffersFromBackground(const BackgroundLevels& background, int g, int16_t threshold) {
  for (int b = std::max(0, g - threshold); b <= std::min(255, g + threshold); ++b)
    if (background[static_cast<size_t>(b)]) return false;
  return true;
}

// Whether one pixel is ink by the mode's rule.
bool IsInk(uint8_t mode, int16_t threshold, const BackgroundLevels& background, uint8_t r, uint8_t g, uint8_t b) {
  switch (mode) {
    case 0: case 2: case 3: case 4: case 9:
      return DiffersFromBackground(background, Brightness(r, g, b), threshold);
    case 1: return r == 255 && g == 255 && b == 255;
    case 5: return r < threshold || g < threshold || b < threshold;
    case 6: return Brightness(r, g, b) == threshold;
    case 7: return r >= threshold && g >= threshold && b >= threshold;
    case 10: return r == 0 && g == 0 && b == 0;
    default: return false;
  }
}

// The ink of the capture, rows top first, with room for the blank column
// that mode 2 adds.
struct InkMask {
  int Stride = 0;
  std::vector<uint8_t> Bits;
  bool At(int x, int y) const { return Bits[static_cast<size_t>(y) * Stride + x] != 0; }
};

InkMask MaskOf(const ScanCapture& c, uint8_t mode, int16_t threshold, const BackgroundLevels& background) {
  InkMask mask;
  mask.Stride = c.W + 2;
  mask.Bits.assign(static_cast<size_t>(mask.Stride) * (c.H + 1), 0);
  for (int y = 0; y <= c.H; ++y)
    for (int x = 0; x <= c.W; ++x)
      mask.Bits[static_cast<size_t>(y) * mask.Stride + x] =
          IsInk(mode, threshold, background, c.Channel(2, x, y), c.Channel(1, x, y), c.Channel(0, x, y)) ? 1 : 0;
  return mask;
}

// The glyph from column start to its closing column x, rows top to bottom.
// atEdge: the glyph runs into the last column, which then is its own.
ScannedGlyph BoxGlyph(const InkMask& mask, int start, int x, int top, int bottom, bool atEdge) {
  ScannedGlyph g;
  g.Start = start;
  g.End = x;
  g.Top = top;
  g.Bottom = bottom;
  g.Width = x - start + (atEdge ? 1 : 0);
  g.Height = bottom - top + 1;
  g.Ink.assign(static_cast<size_t>(g.Width) * g.Height, 0);
  for (int gy = 0; gy < g.Height; ++gy)
    for (int gx = 0; gx < g.Width; ++gx) g.Ink[static_cast<size_t>(gy) * g.Width + gx] = mask.At(start + gx, top + gy);
  // The box as copied (closing column included) for the column classifier.
  const int boxW = g.End - g.Start + 1;
  g.BoxWidth = boxW;
  g.BoxInk.assign(static_cast<size_t>(boxW) * g.Height, 0);
  for (int gy = 0; gy < g.Height; ++gy)
    for (int gx = 0; gx < boxW; ++gx) g.BoxInk[static_cast<size_t>(gy) * boxW + gx] = mask.At(start + gx, top + gy);
  return g;
}

// How the rooms' fonts cut glyphs apart.
struct GlyphCuts {
  bool PacificRank;  // the whole rectangle is one glyph
  bool PacificCut;   // a glyph is cut after 4 columns
  bool Carbon;       // a lone pixel joining two glyphs is no ink
};

// Walks the columns of the mask (W + 1 of them, H + 1 rows) left to right and
// hands each glyph to onGlyph; false when a box grows beyond 100 columns or rows.
bool WalkColumns(const InkMask& mask, int W, int H, const GlyphCuts& cuts,
                 const std::function<bool(const ScannedGlyph&)>& onGlyph) {
  bool inGlyph = false;
  int start = 0;
  // Above every row, so that a glyph lying wholly below row 99 is boxed right.
  int gtop = INT_MAX, gbottom = -1;
  int prevInk = 0;
  for (int x = 0; x <= W; ++x) {
    bool blank = true;
    int ink = 0, lastInkRow = -1;
    for (int y = 0; y <= H; ++y) {
      if (cuts.PacificRank) {
        blank = false;
        inGlyph = true;
        gtop = std::min(gtop, y);
        gbottom = std::max(gbottom, y);
      } else if (mask.At(x, y)) {
        if (!inGlyph) {
          start = x;
          inGlyph = true;
        }
        blank = false;
        gtop = std::min(gtop, y);
        gbottom = std::max(gbottom, y);
        ++ink;
        lastInkRow = y;
      }
    }
    // A single pixel joining two glyphs in a middle row is no ink of its own.
    if (cuts.Carbon && x < W && prevInk > 0 && lastInkRow > 2 && lastInkRow < H - 2 && ink == 1 &&
        mask.At(x - 1, lastInkRow))
      blank = true;
    prevInk = ink;

    if (!inGlyph || !(blank || x == W || (cuts.PacificCut && x - start == 4))) continue;
    // A box of more than 100 columns or rows (counted from its first to its
    // closing column, from its top to its bottom row) ends the read.
    if (x - start > 100 || gbottom - gtop > 100) return false;
    if (!onGlyph(BoxGlyph(mask, start, x, gtop, gbottom, x == W && !blank))) return true;
    inGlyph = false;
    gtop = INT_MAX;
    gbottom = -1;
  }
  return true;
}

}  // namespace

bool ScanGlyphs(const PixelSource& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t fontSet,
                uint8_t mode, int16_t threshold, bool columnRead, int16_t roomId,
                const std::function<bool(const ScannedGlyph&)>& onGlyph) {
  const int64_t w64 = static_cast<int64_t>(right) - left, h64 = static_cast<int64_t>(bottom) - top;
  if (w64 < 1 || h64 < 1 || w64 > INT16_MAX || h64 > INT16_MAX) return false;
  const int W = static_cast<int>(w64);
  const int H = static_cast<int>(h64);

  CaptureArray cap;
  if (!dc.Capture(left, top, PadDIBWidth(W + 4), H + 1, cap)) return false;
  const ScanCapture capture{cap, W, H};
  const InkMask mask = MaskOf(capture, mode, threshold, BackgroundOf(dc, capture, right, top, mode));

  const bool pacific = IsPacificRoom(roomId);
  const GlyphCuts cuts{pacific && fontSet == 1, pacific && fontSet == 0 && !columnRead, IsCarbonPokerRoom(roomId)};
  // The blank column mode 2 adds counts as a column of the walk.
  return WalkColumns(mask, mode == 2 ? W + 1 : W, H, cuts, onGlyph);
}

std::string OcrReadText(const PixelSource& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        uint8_t fontSet, uint8_t mode, int16_t threshold, bool columnRead, const OcrEnv& env) {
  const GlyphSets none;
  const GlyphSets& sets = env.Sets ? *env.Sets : none;
  const int16_t roomId = env.RoomId;
  const AmountGlyphClassifier classifier = env.ColumnClassifier;

  const bool columnRoad = IsMpPokerRoom(roomId) && columnRead && fontSet == 0 && mode == 3;
  const bool gapRule = fontSet == 0 && ((IsPacificRoom(roomId) && !columnRead) || roomId == kRoomGoldenRiviera);
  const bool pacific = IsPacificRoom(roomId);

  std::string text;
  bool endedByGap = false;
  int lastRight = -1;
  GlyphColumns columns;  // one record per read

  const bool ok = ScanGlyphs(dc, left, top, right, bottom, fontSet, mode, threshold, columnRead, roomId,
                             [&](const ScannedGlyph& g) {
    if (columnRoad) {
      // The run: from the first column with ink to the column before the next
      // one without.
      auto colInk = [&](int c) {
        int n = 0;
        for (int y = 0; y < g.Height; ++y) n += g.BoxInk[static_cast<size_t>(y) * g.BoxWidth + c];
        return n;
      };
      int first = 0;
      while (first < g.BoxWidth && colInk(first) == 0) ++first;
      if (first == g.BoxWidth) return true;
      columns.Left = static_cast<float>(first);
      columns.ColumnInk[0] = static_cast<int16_t>(colInk(first));
      int c = first + 1;
      for (; c < g.BoxWidth; ++c) {
        const int n = colInk(c);
        if (n == 0) break;
        if (c - first <= 200) columns.ColumnInk[c - first] = static_cast<int16_t>(columns.ColumnInk[c - first] + n);
      }
      columns.Right = static_cast<float>(c - 1);
      if (classifier) {
        std::string chars = classifier(columns, roomId, true, std::string());
        chars.erase(std::remove(chars.begin(), chars.end(), ' '), chars.end());
        text += chars;
      }
      return true;
    }
    const GlyphCode code = EncodeGlyph(g.Ink, g.Width, g.Height);
    const std::string ch = MatchGlyph(fontSet == 0 ? sets.AmountGlyphs : sets.RankGlyphs, code);
    if (gapRule) {
      if (lastRight != -1 && g.Start - lastRight > 3) {
        if (pacific) {
          endedByGap = true;
          return false;
        }
        text += ".";
      }
      lastRight = g.End;
    }
    text += ch;
    return true;
  });
  if (!ok) return "";
  if (endedByGap) return text;
  if (fontSet == 0) return text.empty() ? "$0" : text;
  if (text.empty()) return "?";
  if (text[0] == '1' || text[0] == 'T') return "T";
  return text.substr(0, 1);
}

std::vector<GlyphCode> OcrGlyphCodes(const PixelSource& dc, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, uint8_t fontSet, uint8_t mode, int16_t threshold,
                                     int16_t roomId) {
  std::vector<GlyphCode> codes;
  const bool ok = ScanGlyphs(dc, left, top, right, bottom, fontSet, mode, threshold, false, roomId,
                             [&](const ScannedGlyph& g) {
                               codes.push_back(EncodeGlyph(g.Ink, g.Width, g.Height));
                               return true;
                             });
  if (!ok) codes.clear();
  return codes;
}

}  // namespace ts
