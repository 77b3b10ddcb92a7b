#include "reading/glyph_render_win.h"

#include <windows.h>

#include "reading/simfonts.h"
#include "reading/simfonts_win.h"

namespace ts {

bool RenderGlyphText(const GlyphFontData& font, const std::string& text, MemoryImage& out, std::string* chosenFace) {
  std::wstring face(font.Face, font.Face + std::char_traits<char>::length(font.Face));
  HFONT f = CreateFontW(-font.PixelHeight, 0, 0, 0, font.Weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        face.c_str());
  if (!f) return false;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldFont = SelectObject(dc, f);
  const std::string mismatch = SimFontMismatch(dc, font.Face, font.Weight);
  bool ok = mismatch.empty();
  if (chosenFace) *chosenFace = ok ? std::string(font.Face) : mismatch;
  SIZE ext{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &ext);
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
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = ok ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (bmp) {
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    RECT rc{0, 0, w, h};
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, tx, ty, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    out = MemoryImage(w, h, 0xFFFFFF);
    const uint32_t* px = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t v = px[y * w + x];  // 0x00RRGGBB in a DIB section
        out.Set(x, y, MakeRGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
      }
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
  } else {
    ok = false;
  }
  SelectObject(dc, oldFont);
  DeleteObject(f);
  DeleteDC(dc);
  return ok;
}

}  // namespace ts
