#pragma once
// A simulated table in memory for the card-reading tests: an image behind
// the table pixel reader, cards painted in the simulated clients' styles at
// reading points (the frame offset of the room applied), and rank templates
// made from the very glyphs painted.
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/glyphs/ocr.h"
#include "reading/core/pixel_source.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "tools/tablesim/card_styles.h"

namespace ts::testing_cards {

inline constexpr Colour kFelt = MakeRGB(30, 110, 50);

// Counts what the readers ask of the surface.
class CountingImage : public MemoryImage {
 public:
  using MemoryImage::MemoryImage;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++pixels;
    return MemoryImage::Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++captures;
    return MemoryImage::Capture(x, y, w, h, out);
  }
  mutable int pixels = 0;
  mutable int captures = 0;
};

struct MemoryTable {
  CountingImage image{1100, 900, kFelt};
  // The attached table's record, which the pixel reader points at.
  RoomRecord room;
  TablePixels pixels;
  GlyphSets glyphs;

  explicit MemoryTable(int16_t roomId, int16_t layoutMode = 1, bool simulator = false, int16_t seats = 10) {
    room.RoomId = roomId;
    room.LayoutMode = layoutMode;
    room.SeatCount = seats;
    pixels.Room = &room;
    pixels.TableDC = &image;
    pixels.SimulatorMode = simulator;
    pixels.Clock = [] { return Tick{1000}; };
    for (int rank = 1; rank <= 13; ++rank) {
      std::vector<uint8_t> ink;
      int w, h;
      if (IsPacificRoom(roomId)) {
        w = 10, h = 3;
        ink.assign(30, 0);
        sim::ForEachPacificGlyphPixel(rank, [&](int x, int y) { ink[static_cast<size_t>(y) * w + x] = 1; });
      } else {
        w = 5, h = 7;
        ink.assign(35, 0);
        sim::ForEachTestGlyphPixel(rank, [&](int x, int y) { ink[static_cast<size_t>(y) * w + x] = 1; });
      }
      GlyphTemplate t;
      t.Char = RankText(rank);
      const GlyphCode code = EncodeGlyph(ink, w, h);
      std::copy(code.begin(), code.end(), t.Bits.begin());
      glyphs.RankGlyphs.push_back(t);
    }
  }
  // pixels points at room and image: a copy would read the original's.
  MemoryTable(const MemoryTable&) = delete;
  MemoryTable& operator=(const MemoryTable&) = delete;

  // A pixel at a reading point.
  void Set(int32_t x, int32_t y, Colour c) {
    int32_t dx, dy;
    pixels.FrameOffset(dx, dy);
    image.Set(x + dx, y + dy, c);
  }

  // A face-up card of the style at the reading point (x, y).
  void Deal(std::string_view styleName, int32_t x, int32_t y, CardCode card) {
    const sim::CardStyle* style = sim::FindCardStyle(styleName);
    if (!style) return;
    sim::PaintCardFace(*style, CardSuit(card) - 1, [&](int dx, int dy, Colour c) { Set(x + dx, y + dy, c); });
    const int rank = CardRank(card);
    const int gx = x + style->rank.left + (IsPacificRoom(room.RoomId) ? 0 : 1);
    const int gy = y + style->rank.top + (IsPacificRoom(room.RoomId) ? 0 : 1);
    auto ink = [&](int dx, int dy) { Set(gx + dx, gy + dy, 0); };
    if (IsPacificRoom(room.RoomId))
      sim::ForEachPacificGlyphPixel(rank, ink);
    else
      sim::ForEachTestGlyphPixel(rank, ink);
  }
};

}  // namespace ts::testing_cards
