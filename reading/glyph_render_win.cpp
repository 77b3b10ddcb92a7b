/*
 * Draws text with GDI in a described font and copies the result into a MemoryImage. A memory DC
 * first confirms, through SimFontMismatch, that GDI picked the requested face and weight, and
 * measures the text. Only then is a DIB of that extent plus margins made and painted black on
 * white. For whole-cell fonts the ink's bounding box places a fixed-size slice; otherwise the
 * whole padded bitmap is copied pixel by pixel.
 */
#include "reading/glyph_render_win.h"

#include <windows.h>

#include <algorithm>

#include "platform/dib_win.h"
#include "platform/text1252_win.h"
#include "reading/simfonts.h"
#include "reading/simfonts_win.h"

namespace ts {

bool RenderGlyphText(const GlyphFontData& font, const std::string& text, MemoryImage& out, std::string* chosenFace) {
  std::wstring face(font.Face, font.Face + std::char_traits<char>::length(font.Face));
  // A negative height asks GDI for a character height of PixelHeight pixels; non-antialiased
  // quality keeps every pixel pure black or white, which the non-white ink tests below rely on.
  UniqueFont f(CreateFontW(-font.PixelHeight, 0, 0, 0, font.Weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
  if (!f) return false;
  // The face GDI chose and the text's extent, measured before the surface is made.
  UniqueDC measure = CreateMemoryDC();
  SelectGuard measureFont(measure.Get(), f.Get());
  const std::string mismatch = SimFontMismatch(measure.Get(), font.Face, font.Weight);
  const bool ok = mismatch.empty();
  // Filled before the mismatch check, so a caller learns which face GDI picked even when the call
  // fails.
  if (chosenFace) *chosenFace = ok ? std::string(font.Face) : mismatch;
  // The text is code page 1252 whatever the system's ANSI code page.
  const std::wstring wide = Widen1252(text);
  SIZE ext{};
  GetTextExtentPoint32W(measure.Get(), wide.c_str(), static_cast<int>(wide.size()), &ext);
  // The font is deselected before the measuring DC is released.
  measureFont.Restore();
  if (!ok) return false;
  // Margins of 4 px left and right and 3 px top and bottom; an extent of 30 x 14 gives a 38 x 20
  // bitmap with the text at (4, 3).
  const int w = ext.cx + 8, h = ext.cy + 6, tx = 4, ty = 3;
  DibCanvas dib(w, h);
  if (!dib) return false;
  SelectGuard paintFont(dib.DC(), f.Get());
  RECT rc{0, 0, w, h};
  FillRect(dib.DC(), &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dib.DC(), TRANSPARENT);
  SetTextColor(dib.DC(), RGB(0, 0, 0));
  TextOutW(dib.DC(), tx, ty, wide.c_str(), static_cast<int>(wide.size()));
  // Batched GDI drawing must reach the DIB's bits before At reads them.
  GdiFlush();
  if (font.WholeCell) {
    // The rank slice as the client paints it across the ink (simfonts.h).
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    // Bounding box of every non-white pixel.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (dib.At(x, y) != 0xFFFFFF) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // No ink at all, for example empty or blank text.
    if (x1 < 0) return false;
    // Shifts the slice so the ink's left edge lands on InkLeft and its top where PacificRankInkTop
    // puts ink of that height.
    const int left = x0 - kPacificRankSlice.InkLeft, top = y0 - PacificRankInkTop(y1 - y0 + 1);
    out = MemoryImage(kPacificRankSlice.Width, kPacificRankSlice.Height, 0xFFFFFF);
    for (int y = 0; y < kPacificRankSlice.Height; ++y)
      for (int x = 0; x < kPacificRankSlice.Width; ++x) {
        const int sx = left + x, sy = top + y;
        // Slice pixels that fall outside the bitmap stay white.
        if (sx >= 0 && sy >= 0 && sx < w && sy < h && dib.At(sx, sy) != 0xFFFFFF) out.Set(x, y, 0);
      }
    return true;
  }
  out = MemoryImage(w, h, 0xFFFFFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = dib.At(x, y);  // 0x00RRGGBB
      // The DIB holds 0x00RRGGBB, so the channels are split out and repacked with MakeRGB.
      out.Set(x, y, MakeRGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    }
  return true;
}

}  // namespace ts
