#include "tools/layoutgen/layout_geometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "overlay/placement.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"
#include "tools/tablesim/sim_layout.h"

namespace ts::sim {
namespace {

// The checked-in file is what the generator makes: the simulated client and
// the readers share it, so a change of geometry must be regenerated.
TEST(LayoutGenerator, CheckedInFileIsCurrent) {
  std::string text, error;
  ASSERT_TRUE(GenerateTableLayoutFile(text, error)) << error;
  std::ifstream f(TS_TABLE_LAYOUTS_FILE, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), text) << "regenerate with: build/native/bin/layoutgen > reading/cards/TableLayouts.txt";
  TableLayoutSet set;
  ASSERT_TRUE(ParseTableLayoutFile(text, "generated", set, error)) << error;
  EXPECT_EQ(set.Texts.size(), SimulatedTables().size());
}

// The simulated client paints from the same file the readers load.
TEST(LayoutGenerator, TablesimEmbedsTheFile) {
  std::ifstream f(TS_TABLE_LAYOUTS_FILE, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(std::string(EmbeddedTableLayouts()), s.str());
  TableLayout l;
  std::string error;
  ASSERT_TRUE(LoadSimLayout(12, 6, 1, 600, l, error)) << error;
  TableLayout generated;
  ASSERT_TRUE(SimulatedLayout({12, 6, 1, 784, 558}, generated, error)) << error;
  EXPECT_EQ(l.CardPos[0][1], generated.CardPos[0][1]);  // the skin shift applied on loading
  EXPECT_FALSE(LoadSimLayout(12, 10, 1, 600, l, error));
}

// Every table a profile can be: one line per room, seat count and mode.
TEST(LayoutGenerator, CoversEverySeatCountOfTheFamilies) {
  auto has = [](int16_t room, int16_t seats, int16_t mode) {
    for (const SimTable& t : SimulatedTables())
      if (t.RoomId == room && t.SeatCount == seats && t.LayoutMode == mode) return true;
    return false;
  };
  EXPECT_TRUE(has(4, 8, 1));
  EXPECT_TRUE(has(4, 9, 4));
  EXPECT_TRUE(has(6, 5, 2));
  EXPECT_TRUE(has(8, 2, 2));
  EXPECT_TRUE(has(69, 5, 1));
  EXPECT_TRUE(has(201, 9, 1));
  EXPECT_FALSE(has(201, 10, 1));
}

// Cards of every table keep to their surface and off the fixed points.
TEST(LayoutGenerator, EveryLayoutFits) {
  for (const SimTable& t : SimulatedTables()) {
    TableLayout l;
    std::string error;
    EXPECT_TRUE(SimulatedLayout(t, l, error)) << error;
  }
}

}  // namespace
}  // namespace ts::sim

namespace ts::sim {
namespace {

// Room 7's table is read end to end under the overlay: every point by which
// the reading loop tests whether anything covers the table (board card 3,
// each seat's probe and button, the player's first card) and every board
// card lie clear of the data bar the overlay places over that table.
TEST(LayoutGenerator, OverlayTableKeepsItsCoveringPointsOffTheDataBar) {
  const SimTable t{7, 10, 1, 784, 558};
  TableLayout l;
  std::string error;
  ASSERT_TRUE(SimulatedLayout(t, l, error)) << error;
  PlacementFacts facts;
  facts.RoomId = 7;
  facts.SeatCount = 10;
  facts.LayoutMode = 1;
  const auto bar = PlaceDataBarFor(facts, 0, 0, 240);
  ASSERT_TRUE(bar);
  int32_t dx, dy;
  FrameOffsetFor(7, 1, false, dx, dy);
  // The bar on the table's surface, in the layout's frame.
  const int32_t left = bar->Left - dx, top = bar->Top - dy, right = left + 240, bottom = top + 44;
  auto clear = [&](TablePoint p) { return p.X < left || p.X > right || p.Y < top || p.Y > bottom; };
  for (int c = 1; c <= 5; ++c) {
    EXPECT_TRUE(clear(l.CardPos[0][c])) << "board card " << c;
    EXPECT_GT(l.CardPos[0][c].Y - 12, bottom) << "board card " << c;  // the whole card
  }
  for (int s = 1; s <= 10; ++s) {
    EXPECT_TRUE(clear(l.SeatPos[s])) << "seat " << s;
    EXPECT_TRUE(clear(l.ButtonPos[s])) << "button " << s;
    EXPECT_TRUE(clear(l.CardPos[s][1])) << "seat " << s << " card 1";
  }
}

}  // namespace
}  // namespace ts::sim
