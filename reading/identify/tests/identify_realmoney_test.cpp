/*
 * Google Test cases for the real-money test and its contrast helper. FakeMoneyDesk stands in for
 * the environment: it hands out a chosen surface and login values, and counts the calls it
 * receives. A test can therefore check both an answer and what the code asked for to reach it.
 * Table images are MemoryImage surfaces, and CountingSource additionally records every point read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reading/glyphs/glyph_templates.h"
#include "reading/identify/realmoney.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

struct FakeMoneyDesk : RealMoneyEnv {
  std::string real, demo;
  std::vector<std::string> edits;
  const PixelSource* surface = nullptr;
  bool watcher = false;
  // These counters let a test prove that the registry and the login windows were not touched.
  int registryReads = 0;
  int editSearches = 0;
  // Every window handle that the dollar probe asked a surface for, in order.
  std::vector<WindowHandle> probed;

  const PixelSource* ProbeSurface(WindowHandle w) override {
    probed.push_back(w);
    return surface;
  }
  std::string PacificLoginValue(const std::string& name) override {
    ++registryReads;
    // Any other value name reads as "", like a missing registry value.
    return name == "REAL_USERNAME" ? real : name == "DEMO_USERNAME" ? demo : "";
  }
  std::vector<std::string> PacificLoginEditTexts() override {
    ++editSearches;
    return edits;
  }
  bool ForWatcher() const override { return watcher; }
  // The program's glyph templates, which the dollar probe replaces.
  GlyphSets glyphs;
};

// Any nonzero handle stands for a table window; 0 stands for no window.
constexpr WindowHandle kTable = 0x1001;

// One or two titles per family rule. The -1 rows are rooms whose answer here does not follow from
// the title, including room 0.
TEST(IsRealMoneyTable, FamilyLines) {
  struct C {
    int16_t room;
    const char* title;
    int16_t answer;
  } cases[] = {
      {5, "Oak Lane [Holdem]", 1},           {5, "Oak Lane (Fun) [Holdem]", 0},
      {5, "oak lane play money", 0},         {97, "Oak (fun)", 0},  // line 1 before line 5
      {97, "Oak Lane", 1},
      {2, "Oak Lane - Play Money", 0},       {2, "Oak Lane (Fun)", 1},   {13, "play money table", 0},
      {7, "Oak Lane (Play)", 0},             {7, "Oak Lane play money", 0}, {7, "Oak Lane", 1},
      {4, "Oak Lane - $1/$2 - Play Money", 1}, {4, "Oak Lane - 10/20", 0}, {10, "$5", 1}, {10, "Oak", 0},
      {58, "Oak Lane (Fun)", 0},             {58, "Oak Lane", 1},
      {9, "Oak Holdem Real 1/2", 1},         {9, "Oak Holdem Play 1/2", 0}, {79, "x HOLDEM REAL y", 1},
      {69, "Play Oak Lane", 0},              {69, "Oak Lane Play", 1},
      {8, "Oak $1/$2", 1},                   {8, "Oak 1/2", 0},
      {24, "Oak [Fun] Holdem", 0},           {24, "Oak Fun Holdem", 1},
      {151, "Oak FunMoney", 0},              {151, "Oak", 1},
      {201, "Holdem Play Oak", 0},           {201, "Oak Holdem Play", 1},
      {23, "Oak", -1},
      {1, "Oak Escuela", 0},                 {102, "Practice table", 0}, {107, "Schule", 0}, {100, "Oak", 1},
      {87, "Oak Play Money", 0},             {93, "Oak", 1},
      {71, "Oak", -1},                       {72, "Oak play money", -1}, {84, "Oak", -1}, {0, "Oak", -1},
  };
  for (const C& c : cases) {
    // A fresh desk per case, so a replaced glyph set or a counter never carries over to the next
    // case.
    FakeMoneyDesk desk;
    EXPECT_EQ(IsRealMoneyTable(c.title, c.room, kTable, desk, desk.glyphs), c.answer) << c.room << " " << c.title;
  }
}

TEST(IsRealMoneyTable, MinusOneIsTheCurrentRoom) {
  RoomRecord current;
  current.RoomId = 2;
  FakeMoneyDesk desk;
  // The test expects ResolveRoom(-1, current) to give the current record's room 2, so room 2's
  // "Play Money" rule answers.
  EXPECT_EQ(IsRealMoneyTable("Oak - Play Money", ResolveRoom(-1, current), kTable, desk, desk.glyphs), 0);
  EXPECT_EQ(IsRealMoneyTable("Oak", ResolveRoom(-1, current), kTable, desk, desk.glyphs), 1);
}

TEST(IsRealMoneyTable, PacificLogin) {
  struct C {
    const char* what;
    WindowHandle table;
    const char* real;
    const char* demo;
    std::vector<std::string> edits;
    int16_t answer;
  } cases[] = {
      {"no window: no search", 0, "ALICE", "bob", {"bob"}, -1},
      {"same names", kTable, "alice", "ALICE", {"bob"}, 1},
      {"both empty", kTable, "", "", {"bob"}, 1},
      {"play-money login shown", kTable, "alice", "bob", {"", "  Bob "}, 0},
      {"real-money login shown", kTable, "alice", "bob", {"ALICE", "bob"}, 1},
      {"first match decides", kTable, "alice", "bob", {"carl", "bob", "alice"}, 0},
      {"nothing matches", kTable, "alice", "bob", {"carl", ""}, 1},
      {"no real name", kTable, "", "bob", {"", "bob"}, 0},
  };
  for (const C& c : cases) {
    FakeMoneyDesk desk;
    desk.real = c.real;
    desk.demo = c.demo;
    desk.edits = c.edits;
    // Each of rooms 3, 70 and 29 must give the same login answer.
    for (int16_t room : {3, 70, 29}) {
      EXPECT_EQ(IsRealMoneyTable("Oak", room, c.table, desk, desk.glyphs), c.answer) << c.what << " " << room;
    }
    // With no window, the login test must not be reached at all.
    if (c.table == 0) {
      EXPECT_EQ(desk.registryReads, 0) << c.what;
      EXPECT_EQ(desk.editSearches, 0) << c.what;
    }
  }
}

TEST(IsRealMoneyTable, WatcherCannotTellPacificOrCarbon) {
  FakeMoneyDesk desk;
  desk.watcher = true;
  desk.real = "a";
  desk.demo = "b";
  desk.edits = {"b"};
  // In the watcher, room 3 and room 96 cannot be told. The title rules, such as room 2's, still
  // answer.
  EXPECT_EQ(IsRealMoneyTable("Oak", 3, kTable, desk, desk.glyphs), -1);
  EXPECT_EQ(IsRealMoneyTable("Oak", 96, kTable, desk, desk.glyphs), -1);
  EXPECT_EQ(desk.editSearches, 0);
  EXPECT_EQ(IsRealMoneyTable("Oak play money", 2, kTable, desk, desk.glyphs), 0);
}

// The felt row of the contrast probe starts at (307, 240) of the surface.
MemoryImage ChampsTable(Colour felt) { return MemoryImage(800, 600, felt); }

TEST(IsRealMoneyTable, DollarProbeOfTheGivenWindow) {
  for (int16_t room : {12, 83}) {
    FakeMoneyDesk desk;
    // Even when no surface comes back, the given window is the one probed.
    EXPECT_EQ(IsRealMoneyTable("Oak", room, kTable, desk, desk.glyphs), -1) << "no surface";
    EXPECT_EQ(desk.probed, std::vector<WindowHandle>{kTable}) << "the table window is probed";

    EXPECT_EQ(IsRealMoneyTable("Oak", room, 0, desk, desk.glyphs), -1) << "no window";
    EXPECT_EQ(desk.probed.size(), 1u);

    // No glyph in the stakes box: the felt's contrast decides.
    MemoryImage plain = ChampsTable(MakeRGB(20, 90, 40));
    desk.surface = &plain;
    EXPECT_EQ(IsRealMoneyTable("Oak", room, kTable, desk, desk.glyphs), 0) << room;
    EXPECT_EQ(desk.glyphs.AmountGlyphs.size(), 1u) << "the dollar template replaced the set";

    MemoryImage striped = ChampsTable(MakeRGB(20, 90, 40));
    // (301, 240) lies on the probed row 307 down to 297, so this one light pixel gives the
    // contrast.
    striped.Set(301, 240, MakeRGB(200, 200, 200));
    desk.surface = &striped;
    EXPECT_EQ(IsRealMoneyTable("Oak", room, kTable, desk, desk.glyphs), 1) << room;

    // The start point (307, 240) lies outside a 300 by 300 image, so the first read fails.
    MemoryImage small(300, 300, MakeRGB(20, 90, 40));  // the row lies outside
    desk.surface = &small;
    EXPECT_EQ(IsRealMoneyTable("Oak", room, kTable, desk, desk.glyphs), -1) << room;
  }
}

// Records the points read.
struct CountingSource : PixelSource {
  MemoryImage image;
  // mutable, because Pixel is const but still records each read.
  mutable std::vector<std::pair<int32_t, int32_t>> reads;
  explicit CountingSource(MemoryImage i) : image(std::move(i)) {}
  Colour Pixel(int32_t x, int32_t y) const override {
    reads.emplace_back(x, y);
    return image.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    return image.Capture(x, y, w, h, out);
  }
};

TEST(HasContrastAlongLine, PointsAndAnswers) {
  CountingSource flat(MemoryImage(400, 400, 0x404040));
  EXPECT_EQ(HasContrastAlongLine(flat, 310, 269, 0.05f, 10, -2), 0);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{307, 240}, {305, 240}, {303, 240},
                                                             {301, 240}, {299, 240}, {297, 240}};
  EXPECT_EQ(flat.reads, expected);

  flat.reads.clear();
  // A zero step returns before any pixel is read.
  EXPECT_EQ(HasContrastAlongLine(flat, 310, 269, 0.05f, 0, 0), -1);
  EXPECT_TRUE(flat.reads.empty());
  EXPECT_EQ(HasContrastAlongLine(flat, 310, 269, 0.05f, 1, 2), 0);
  EXPECT_EQ(flat.reads.size(), 1u) << "a length below the step reads the start only";

  // Going right; the change is judged against the highest value seen.
  CountingSource rising(MemoryImage(400, 400, 0x404040));
  // The start is (7, 1) and the reads run from 8 to 17. The spread is 0x040404 / 0x444444 ≈ 0.059:
  // above 0.05 but below 0.10.
  rising.image.Set(17, 1, 0x444444);  // +6%: above 0.05
  EXPECT_EQ(HasContrastAlongLine(rising, 10, 30, 0.05f, 10, 1), 1);
  EXPECT_EQ(HasContrastAlongLine(rising, 10, 30, 0.10f, 10, 1), 0);
  // The last point (x + length) is read too.
  CountingSource edge(MemoryImage(400, 400, 0x404040));
  edge.image.Set(17, 1, 0x808080);
  EXPECT_EQ(HasContrastAlongLine(edge, 10, 30, 0.05f, 10, 1), 1);
  // With length 9 the end is 16, so the changed pixel at 17 is never read.
  EXPECT_EQ(HasContrastAlongLine(edge, 10, 30, 0.05f, 9, 1), 0);

  CountingSource black(MemoryImage(400, 400, 0));
  EXPECT_EQ(HasContrastAlongLine(black, 10, 30, 0.0f, 10, 1), 0) << "no division by zero";
  // A start at x = 497 lies outside the 400-wide image.
  EXPECT_EQ(HasContrastAlongLine(black, 500, 30, 0.05f, 10, 1), -1);
  // The start at 395 is inside, but the reads run up to 405, past the image's edge.
  EXPECT_EQ(HasContrastAlongLine(black, 398, 30, 0.05f, 10, 1), -1) << "a point past the edge";
}

TEST(IsCarbonRealMoney, FeltColours) {
  RoomRecord room;
  room.RoomId = 75;
  struct C {
    const char* what;
    Colour a, b;
    bool readable;
    int16_t answer;
  } cases[] = {
      {"grey felt", MakeRGB(90, 90, 90), MakeRGB(90, 100, 90), true, 0},
      {"green felt", MakeRGB(30, 120, 40), MakeRGB(90, 90, 90), true, 1},
      {"red felt", MakeRGB(90, 90, 90), MakeRGB(200, 40, 40), true, 1},
      {"unreadable", 0, 0, false, -1},
  };
  for (const C& c : cases) {
    MemoryImage img = c.readable ? MemoryImage(800, 600, 0) : MemoryImage(100, 100, 0);
    if (c.readable) {
      // The points are placed with the frame offset (3, 29) taken off, which is where
      // ReadTablePixel is expected to read them.
      img.Set(206 - 3, 128 - 29, c.a);
      img.Set(594 - 3, 128 - 29, c.b);
    }
    TablePixels reader;
    reader.Room = &room;
    reader.TableDC = &img;
    reader.Clock = [] { return Tick{1000}; };
    EXPECT_EQ(IsCarbonRealMoney(75, reader), c.answer) << c.what;
    // Only the 100 by 100 image fails, and the reader must then record the failed read.
    EXPECT_EQ(reader.PixelReadFailed, !c.readable) << c.what;
  }
}

}  // namespace
}  // namespace ts
