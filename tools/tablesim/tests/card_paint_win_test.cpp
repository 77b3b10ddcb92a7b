// The simulated client's cards by themselves: in every named room, every rank
// painted in each of the room's card styles lies inside its rank rectangle in
// the room's own rank font, and reads back as that rank with the templates
// the room loads.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "platform/dib_win.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/glyphs/ocr.h"
#include "reading/core/pixels_win.h"
#include "reading/core/rooms.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"
#include "tools/tablesim/card_paint_win.h"
#include "tools/tablesim/card_styles.h"

namespace ts::sim {
namespace {

TEST(CardPaintWin, EveryRoomsRanksFitTheirRectanglesAndReadBack) {
  ASSERT_TRUE(AddSimFontFiles());
  DibCanvas dib(64, 64);
  ASSERT_TRUE(dib);
  DcPixelSource source;
  source.SetDC(dib.DC());
  constexpr int kX = 8, kY = 4;  // the card point on the surface
  // One check per style, rank font and set of template blocks.
  std::set<std::tuple<const CardStyle*, const SimFont*, std::string>> done;
  for (int16_t room = 1; room <= 254; ++room) {
    if (RoomName(room).empty()) continue;
    std::string blocks;
    for (int b = 1; b <= 44; ++b) blocks += GlyphBlockApplies(b, room) ? '1' : '0';
    GlyphSets sets;
    LoadRoomGlyphs(sets, room, 1);
    for (auto [seat, card] : {std::pair<int16_t, int16_t>{0, 1}, {1, 1}, {1, 2}}) {
      const CardStyle* style = CardStyleForRoom(room, seat, card);
      if (!style || !done.insert({style, &SimRankFont(room), blocks}).second) continue;
      for (char rank : std::string("AKQJT98765432")) {
        RECT all{0, 0, dib.Width(), dib.Height()};
        FillRect(dib.DC(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EXPECT_TRUE(PaintStyledCard(dib.DC(), *style, kX, kY, rank, 0, CardLook::FaceUp, room))
            << style->name << " room " << room << " rank " << rank << " does not fit";
        GdiFlush();
        OcrEnv env;
        env.Sets = &sets;
        env.RoomId = room;
        const std::string read =
            OcrReadText(source, kX + style->rank.left, kY + style->rank.top, kX + style->rank.right,
                        kY + style->rank.bottom, 1, style->mode, style->threshold, false, env);
        EXPECT_EQ(read, std::string(1, rank)) << style->name << " room " << room;
      }
    }
  }
  EXPECT_FALSE(done.empty());
}

}  // namespace
}  // namespace ts::sim
