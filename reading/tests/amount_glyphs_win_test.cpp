// Amounts painted by GDI in the simulated client's fonts, as the client paints
// them, are read back: each generated signature by the classifier, and a whole
// MpPoker amount through glyph recognition's column road.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/amount_glyphs.h"
#include "reading/ocr_win.h"
#include "reading/rooms.h"
#include "reading/simfonts.h"

namespace ts {
namespace {

// A memory surface with the font's background and the text painted in its
// ink at (4, 4), non-antialiased, the way the simulated client paints amounts.
struct Surface {
  static constexpr int kW = 160, kH = 40;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  uint32_t* bits = nullptr;

  Surface(const SimFont& f, const char* text) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = kW;
    bi.bmiHeader.biHeight = -kH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* p = nullptr;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<uint32_t*>(p);
    old = SelectObject(dc, bmp);
    HBRUSH bg = CreateSolidBrush(f.Background);
    RECT all{0, 0, kW, kH};
    FillRect(dc, &all, bg);
    DeleteObject(bg);
    LOGFONTA lf{};
    lf.lfHeight = -f.PixelHeight;
    lf.lfWeight = f.Weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpynA(lf.lfFaceName, f.Face, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, f.Ink);
    TextOutA(dc, 4, 4, text, lstrlenA(text));
    GdiFlush();
    SelectObject(dc, oldFont);
    DeleteObject(font);
  }
  ~Surface() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // The first run of columns that hold the ink colour, as a reader cuts it.
  GlyphColumns FirstGlyph(const SimFont& f) const {
    const uint32_t ink = ((f.Ink & 0xFF) << 16) | (f.Ink & 0xFF00) | ((f.Ink >> 16) & 0xFF);
    std::vector<int> counts(kW, 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) counts[x] += (bits[y * kW + x] & 0xFFFFFF) == ink;
    GlyphColumns g;
    int x = 0;
    while (x < kW && counts[x] == 0) ++x;
    g.Left = static_cast<float>(x);
    for (int i = 0; x < kW && counts[x] > 0; ++x, ++i) g.ColumnInk[i] = static_cast<int16_t>(counts[x]);
    g.Right = static_cast<float>(x - 1);
    return g;
  }
};

// Every class of every generated table, painted in the room's amount font,
// reads as the character the class stands for.
TEST(AmountGlyphsWin, GeneratedTablesReadTheSimulatedClientsGlyphs) {
  struct Key {
    int16_t room;
    bool alt;
  };
  const Key keys[] = {{4, false},  {2, false},  {13, true},  {30, false}, {30, true}, {9, false},
                      {79, true},  {15, true},  {42, false}, {52, true},  {22, true}, {6, true},
                      {51, true},  {50, true},  {36, true},  {43, true},  {12, false}, {83, false},
                      {87, true},  {90, false}, {1, false},  {104, true}};
  const char* const kText[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".0", ".", "Check"};
  for (const Key& k : keys) {
    const AmountTableShape& shape = ShapeOf(*AmountTableFor(k.room, k.alt));
    const bool prefix = IsMpPokerRoom(k.room) && k.alt;
    for (int cls = 0; cls < kSignatureClasses; ++cls) {
      if (!(shape.classes & (1u << cls))) continue;
      const SimFont& font = SimAmountFont(k.room);
      Surface s(font, kText[cls]);
      GlyphColumns g = s.FirstGlyph(font);
      std::string want = cls < 10 ? std::string(" ") + kText[cls] : cls == 11 ? "." : prefix ? "" : "Check";
      EXPECT_EQ(RecognizeAmountGlyphs(g, k.room, k.alt), want)
          << shape.name << " room " << k.room << " class " << cls;
    }
  }
}

TEST(AmountGlyphsWin, OcrReadTextReadsAnMpPokerAmountThroughTheClassifier) {
  UseAmountGlyphClassifier();
  GlyphSets noTemplates;
  struct Case {
    int16_t room;
    const char* painted;
    const char* expected;
  };
  const Case cases[] = {
      {15, "1234.50", "1234.50"},
      {42, "$1,234.50", "1234.50"},
      {6, "$987.06", "987.06"},
      {17, "$12.50", "$0"},  // no table in room 17
  };
  for (const Case& c : cases) {
    const SimFont& font = SimAmountFont(c.room);
    Surface s(font, c.painted);
    OcrEnv env;
    env.Sets = &noTemplates;
    env.RoomId = c.room;
    EXPECT_EQ(OcrReadText(s.dc, 0, 0, 100, 30, 0, 3, 70, true, env), c.expected) << c.painted;
  }
  SetAmountGlyphClassifier(nullptr);
}

}  // namespace
}  // namespace ts
