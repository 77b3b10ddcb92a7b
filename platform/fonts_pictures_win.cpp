// Screen measures, colours, fonts, pictures and mouse pointers of the forms.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

// Screen dots per inch along the given axis, or 96 when the device reports zero or less.
int ScreenLogPixels(int index) {
  WindowDC screen(nullptr);
  const int v = GetDeviceCaps(screen.Get(), index);
  return v > 0 ? v : 96;
}

}  // namespace

// Computed once per process with integer division: 1440 / 96 gives 15 twips per pixel, and 120 DPI
// gives 12.
int TwipsPerPixelX() {
  static const int v = 1440 / ScreenLogPixels(LOGPIXELSX);
  return v;
}
int TwipsPerPixelY() {
  static const int v = 1440 / ScreenLogPixels(LOGPIXELSY);
  return v;
}

// A value with the top bit set names a system colour by its low byte; any other value is RGB with
// its high byte dropped.
Color ResolveColor(Color c) {
  if (c & 0x80000000u) return GetSysColor(static_cast<int>(c & 0xFF));
  return c & 0x00FFFFFF;
}

// Fonts are kept for the life of the process under name, size in tenths of a point and style
// flags, so callers never free the handle. A failed creation is cached as an empty entry, and each
// later lookup of it returns the stock GUI font.
HFONT GetFont(const FontSpec& spec) {
  using Key = std::tuple<std::string, int, bool, bool, bool>;
  static std::map<Key, UniqueFont> cache;
  const int tenths = static_cast<int>(std::lround(spec.size * 10));
  Key key{spec.name, tenths, spec.bold, spec.italic, spec.underline};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second ? it->second.Get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW lf{};
  // A negative height asks for character height: 10 points at 96 DPI is -MulDiv(100, 96, 720) =
  // -13 pixels.
  lf.lfHeight = -MulDiv(tenths, ScreenLogPixels(LOGPIXELSY), 720);
  lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = spec.italic;
  lf.lfUnderline = spec.underline;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  std::wstring face = Widen1252(spec.name);
  // Leaves room for the terminating zero that the value-initialised LOGFONTW already holds.
  face.resize(std::min<size_t>(face.size(), LF_FACESIZE - 1));
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  UniqueFont& f = cache[key];
  f.Reset(CreateFontIndirectW(&lf));
  return f ? f.Get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// ---------------------------------------------------------------- pictures, cursors

Picture Picture::FromBitmap(HBITMAP owned) {
  // A null handle yields an empty Picture; otherwise the shared holder takes ownership and records
  // the size once.
  Picture p;
  if (!owned) return p;
  BITMAP bm{};
  GetObjectW(owned, sizeof(bm), &bm);
  p.bmp_ = std::make_shared<Holder>();
  p.bmp_->handle.Reset(owned);
  p.bmp_->width = bm.bmWidth;
  p.bmp_->height = bm.bmHeight;
  return p;
}

Picture Picture::FromFile(const std::string& path) {
  return FromBitmap(static_cast<HBITMAP>(LoadImageW(nullptr, Widen1252(path).c_str(), IMAGE_BITMAP,
                                                    0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

Picture Picture::FromResource(int id) {
  return FromBitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// Fills a canvas made by CreateCanvas with the resolved colour and keeps its bitmap, taken out of
// the canvas, as the picture.
Picture Picture::Blank(int width, int height, Color fill) {
  MemoryCanvas canvas = CreateCanvas(nullptr, width, height);
  FillSolid(canvas.DC(), RECT{0, 0, width, height}, ResolveColor(fill));
  return FromBitmap(canvas.TakeBitmap().Release());
}

HCURSOR HandCursor() { return LoadCursorW(nullptr, IDC_HAND); }

HCURSOR CursorFromFile(const std::string& path) {
  return static_cast<HCURSOR>(LoadImageW(nullptr, Widen1252(path).c_str(), IMAGE_CURSOR, 0, 0,
                                         LR_LOADFROMFILE));
}

HCURSOR CursorFromMasks(int width, int height, int hotX, int hotY, const uint8_t* andMask,
                        const uint8_t* xorMask) {
  return CreateCursor(GetModuleHandleW(nullptr), hotX, hotY, width, height, andMask, xorMask);
}

}  // namespace ts
