#include "tools/tablesim/card_paint_win.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dib_win.h"
#include "platform/handles_win.h"
#include "reading/core/rooms.h"
#include "reading/glyphs/simfonts.h"

namespace ts::sim {
namespace {

void Fill(HDC dc, int x, int y, int w, int h, COLORREF c) {
  RECT r{x, y, x + w, y + h};
  UniqueBrush b(CreateSolidBrush(c));
  FillRect(dc, &r, b.Get());
}

// The ink of a text in a font: rendered black on white off screen, then
// cropped to its ink box.
struct Ink {
  int width = 0, height = 0;
  std::vector<uint8_t> bits;
  bool At(int x, int y) const { return bits[static_cast<size_t>(y) * width + x] != 0; }
};

Ink RenderInk(const std::string& text, const SimFont& font) {
  constexpr int kSize = 96;
  Ink ink;
  DibCanvas dib(kSize, kSize);
  UniqueFont f(CreateFontA(-font.PixelHeight, 0, 0, 0, font.Weight, 0, 0, 0, ANSI_CHARSET, 0, 0,
                           NONANTIALIASED_QUALITY, 0, font.Face));
  if (!dib || !f) return ink;
  SelectGuard selected(dib.DC(), f.Get());
  Fill(dib.DC(), 0, 0, kSize, kSize, RGB(255, 255, 255));
  SetBkMode(dib.DC(), TRANSPARENT);
  SetTextColor(dib.DC(), RGB(0, 0, 0));
  TextOutA(dib.DC(), 8, 8, text.data(), static_cast<int>(text.size()));
  GdiFlush();
  int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (dib.At(x, y) != 0xFFFFFF) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    ink.width = x1 - x0 + 1;
    ink.height = y1 - y0 + 1;
    ink.bits.assign(static_cast<size_t>(ink.width) * ink.height, 0);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        ink.bits[static_cast<size_t>(y - y0) * ink.width + (x - x0)] = dib.At(x, y) != 0xFFFFFF;
  }
  return ink;
}

}  // namespace

bool PaintStyledCard(HDC dc, const CardStyle& style, int x, int y, char rank, int suitIndex, CardLook look,
                     int16_t roomId) {
  const CardRect& f = style.face;
  const int fw = f.right - f.left + 1, fh = f.bottom - f.top + 1;
  if (look == CardLook::Back) {
    Fill(dc, x + f.left, y + f.top, fw, fh, RGB(40, 60, 160));
    return true;
  }
  const COLORREF face = look == CardLook::Greyed ? RGB(200, 200, 200) : RGB(255, 255, 255);
  Fill(dc, x + f.left, y + f.top, fw, fh, face);
  for (const CardMark& m : style.pattern)
    if (!(look == CardLook::Greyed && m.colour == 0xFFFFFF)) SetPixelV(dc, x + m.dx, y + m.dy, m.colour);
  if (look == CardLook::Covered) {
    // Both probe pixels of the covered-card test in one flat grey.
    Fill(dc, x + 1, y + 1, 32, 1, RGB(180, 180, 180));
    return true;
  }
  if (look == CardLook::Greyed) return true;
  if (suitIndex >= 0 && suitIndex < 4)
    for (const CardMark& m : style.suit[suitIndex]) SetPixelV(dc, x + m.dx, y + m.dy, m.colour);
  const std::string text = rank == 'T' ? "10" : std::string(1, rank);
  SimFont font = SimRankFont(roomId);
  Ink ink = RenderInk(text, font);
  if (IsPacificRoom(roomId)) {
    // The family reads its thin rank slice as one glyph: the rank crosses it
    // as the glyph templates were made (simfonts.h).
    const int left = x + style.rank.left + kPacificRankSlice.InkLeft;
    const int top = y + style.rank.top + PacificRankInkTop(ink.height);
    for (int j = 0; j < ink.height; ++j)
      for (int i = 0; i < ink.width; ++i)
        if (ink.At(i, j)) SetPixelV(dc, left + i, top + j, RGB(0, 0, 0));
    return ink.width > 0;
  }
  // The rank lies wholly inside its rectangle, one pixel in from its edges
  // where the rectangle leaves room. The reader reads a rank's first glyph
  // only: of a ten, the "1" must lie inside; the "0" is cut at the edge.
  const int rectW = style.rank.right - style.rank.left + 1, rectH = style.rank.bottom - style.rank.top + 1;
  Ink first = rank == 'T' ? RenderInk("1", font) : ink;
  const bool fits = first.width <= rectW && first.height <= rectH;
  // A room font too large for the rectangle is drawn a size smaller until it
  // fits (and reported): a rank cut by its rectangle would read as another.
  while ((first.width > rectW || first.height > rectH) && font.PixelHeight > 6) {
    --font.PixelHeight;
    ink = RenderInk(text, font);
    first = rank == 'T' ? RenderInk("1", font) : ink;
  }
  const int left = x + style.rank.left + (rectW - first.width >= 2 ? 1 : 0);
  const int top = y + style.rank.top + (rectH - first.height >= 2 ? 1 : 0);
  for (int j = 0; j < ink.height && top + j <= y + style.rank.bottom; ++j)
    for (int i = 0; i < ink.width && left + i <= x + style.rank.right; ++i)
      if (ink.At(i, j)) SetPixelV(dc, left + i, top + j, RGB(0, 0, 0));
  return ink.width > 0 && fits;
}

}  // namespace ts::sim
