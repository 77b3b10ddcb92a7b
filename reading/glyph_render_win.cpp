#include "reading/glyph_render_win.h"

#include <windows.h>

#include "platform/dib_win.h"
#include "reading/simfonts.h"
#include "reading/simfonts_win.h"

namespace ts {

bool RenderGlyphText(const GlyphFontData& font, const std::string& text, MemoryImage& out, std::string* chosenFace) {
  std::wstring face(font.Face, font.Face + std::char_traits<char>::length(font.Face));
  UniqueFont f(CreateFontW(-font.PixelHeight, 0, 0, 0, font.Weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
  if (!f) return false;
  // The face GDI chose and the text's extent, measured before the surface is made.
  UniqueDC measure = CreateMemoryDC();
  SelectGuard measureFont(measure.Get(), f.Get());
  const std::string mismatch = SimFontMismatch(measure.Get(), font.Face, font.Weight);
  const bool ok = mismatch.empty();
  if (chosenFace) *chosenFace = ok ? std::string(font.Face) : mismatch;
  SIZE ext{};
  GetTextExtentPoint32A(measure.Get(), text.c_str(), static_cast<int>(text.size()), &ext);
  measureFont.Restore();
  if (!ok) return false;
  int w, h, tx, ty;
  if (font.WholeCell) {
    w = kPacificRankCell.Width;
    h = kPacificRankCell.Height;
    tx = kPacificRankCell.TextX;
    ty = kPacificRankCell.TextY;
  } else {
    w = ext.cx + 8;
    h = ext.cy + 6;
    tx = 4;
    ty = 3;
  }
  DibCanvas dib(w, h);
  if (!dib) return false;
  SelectGuard paintFont(dib.DC(), f.Get());
  RECT rc{0, 0, w, h};
  FillRect(dib.DC(), &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dib.DC(), TRANSPARENT);
  SetTextColor(dib.DC(), RGB(0, 0, 0));
  TextOutA(dib.DC(), tx, ty, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();
  out = MemoryImage(w, h, 0xFFFFFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = dib.At(x, y);  // 0x00RRGGBB
      out.Set(x, y, MakeRGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    }
  return true;
}

}  // namespace ts
