/*
 * Tests DetectTableSeats and the pixel probes against a fake environment, an in-memory image and a
 * hooked dialog layer. SeatsTest points TablePixels at the image with a fixed clock, records every
 * dialog and answers each question from a queue. Each test therefore sets a room, a title, a
 * window size and painted pixels, calls Detect, and checks SeatCount, LayoutMode, my seat and the
 * override texts. FakeSeatsEnv counts tooltip calls and yields, and turns EndProgram into a thrown
 * ProgramEnded. FlickerSurface scripts changing reads at chosen points to exercise repeated
 * readings.
 */
#include "reading/tooltips/table_seats.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "reading/core/rooms.h"
#include "services/language.h"

namespace ts {
namespace {

// Thrown by the fake EndProgram so that EXPECT_THROW can observe the end instead of the test run
// stopping.
struct ProgramEnded {};

// Its answers are plain fields a test sets. FullTiltIs9 and DoEvents calls are counted, and
// SeatButtonsTableSize records the room it was asked about.
struct FakeSeatsEnv : TableSeatsEnv {
  int16_t smoothing = 0;
  std::string is9 = "U";
  int is9Calls = 0;
  int16_t bodogButtons = 0;
  int16_t seatButtons = 0;
  int16_t seatButtonsRoom = 0;
  int yields = 0;
  // Runs inside each DoEvents, letting a test change pixels between the readings taken before and
  // after a yield.
  std::function<void()> onYield;
  int16_t FontSmoothingType() override { return smoothing; }
  // The comma operator counts the call, then returns the scripted answer.
  std::string FullTiltIs9(WindowHandle) override { return ++is9Calls, is9; }
  int16_t CountBodogSeatButtons(WindowHandle) override { return bodogButtons; }
  int16_t SeatButtonsTableSize(WindowHandle, int16_t roomId) override {
    seatButtonsRoom = roomId;
    return seatButtons;
  }
  void DoEvents() override {
    ++yields;
    if (onYield) onYield();
  }
  // Throwing guarantees that no detection code after EndProgram runs, matching the interface's
  // promise that it does not return.
  void EndProgram() override { throw ProgramEnded{}; }
};

// A surface over an image whose chosen points give a different colour at
// each read (the last one repeats).
class FlickerSurface : public PixelSource {
 public:
  // The base image is held by reference, so it must outlive the surface.
  explicit FlickerSurface(const MemoryImage& base) : base_(base) {}
  // Replaces any earlier script at that point and restarts its read index at 0. Each case can
  // therefore reuse the same point.
  void Script(int32_t x, int32_t y, std::vector<Colour> reads) { script_[{x, y}] = {std::move(reads), 0}; }
  Colour Pixel(int32_t x, int32_t y) const override {
    auto it = script_.find({x, y});
    if (it == script_.end()) return base_.Pixel(x, y);
    auto& [reads, next] = it->second;
    // Past the end of the list the last colour repeats: with reads {a, b, c}, the fourth and fifth
    // reads also give c.
    const Colour c = reads[std::min(next, reads.size() - 1)];
    // The index keeps counting past the end. Pixel is const, hence the mutable map.
    ++next;
    return c;
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    return base_.Capture(x, y, w, h, out);
  }

 private:
  const MemoryImage& base_;
  // Keyed by surface coordinates, meaning the frame offset is already added, not by reading
  // points.
  mutable std::map<std::pair<int32_t, int32_t>, std::pair<std::vector<Colour>, size_t>> script_;
};

// A coloured background: Room4Test fills the image with it, and IsGreyBox must reject it.
constexpr Colour kFelt = MakeRGB(30, 110, 50);
constexpr WindowHandle kTable = 0x3030;

struct SeatsTest : ::testing::Test {
  MemoryImage img{800, 600, 0};
  RoomRecord room;
  TablePixels pixels;
  FakeSeatsEnv env;
  TableSeatsState state;
  LanguageTable texts;
  // Table window set, not simulator, view style 0. Tests change these fields in place between
  // calls.
  SeatDetectTable table{kTable, false, 0};
  WindowInfo info;
  std::vector<DialogRequest> dialogs;
  std::deque<std::string> answers;
  // Messages are acknowledged with OK. Questions take the next queued answer, and a question with
  // none left throws, failing the test.
  ScopedDialogHook hook{[this](const DialogRequest& r) {
    dialogs.push_back(r);
    if (r.kind == DialogRequest::kMessage) return DialogReply{kOk, ""};
    if (answers.empty()) throw std::runtime_error("unexpected question");
    DialogReply reply{kOk, answers.front()};
    answers.pop_front();
    return reply;
  }};

  void SetUp() override {
    // Language 0 supplies the prompts and messages that the question tests compare word for word.
    LoadLanguage(texts, 0);
    pixels.Room = &room;
    pixels.TableDC = &img;
    pixels.Clock = [] { return Tick{1}; };
    info.Width = 800;
    info.Height = 600;
  }
  // Resets the whole room record, so SeatCount and LayoutMode left by a previous Detect start from
  // defaults again.
  void Room(int16_t id, std::string title = "Oak Lane - $1/$2") {
    room = {};
    room.RoomId = id;
    info.Title = std::move(title);
  }
  // Paints at a reading point (the room's frame offset applied).
  void Paint(int32_t x, int32_t y, Colour c) {
    int32_t dx, dy;
    // The offset depends on pixels.Room, so Room must be called before painting for the paint to
    // land at the right reading point.
    pixels.FrameOffset(dx, dy);
    img.Set(x + dx, y + dy, c);
  }
  // The state object persists across calls within one test; the ask-once test relies on this.
  TableSeatsResult Detect() { return DetectTableSeats(info, room, table, pixels, state, env, texts); }
  // Only the message prompts, in order; questions are left out.
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& d : dialogs)
      if (d.kind == DialogRequest::kMessage) m.push_back(d.prompt);
    return m;
  }
};

// Rules decided by the title, the size and the room alone.
TEST_F(SeatsTest, TitleAndSizeRules) {
  struct Case {
    int16_t room;
    const char* title;
    int32_t width;
    bool clearType;
    int16_t seats, layout;
    const char* text;
  };
  // Per row: room, title, window width, whether smoothing is ClearType (2) rather than standard
  // (1), then the expected seats, layout and override text. Room 5 shows a width edge: 520 keeps
  // layout 1, while 519 gives layout 2 with "Full Mode Only". Its seat-table words outrank
  // "platser", so "(6 platser) (8 seat table)" gives 8. Room 200 with ClearType gives 9 seats and
  // "Clear Type", while room 204 gives 10 with no text.
  const Case cases[] = {
      {7, "Oak (6 max)", 800, true, 10, 1, ""},  // order 1
      {2, "Oak (6 max) $1", 800, false, 6, 1, ""},
      {13, "Oak (9 MAX)", 800, true, 9, 1, ""},
      {2, "Oak", 800, false, 10, 1, ""},
      {3, "Oak", 800, true, 10, 1, "Clear Type"},  // order 4
      {3, "Oak", 800, false, 10, 1, ""},
      {70, "Oak", 800, true, 10, 1, "Clear Type"},
      {29, "Oak", 800, true, 10, 1, ""},
      {5, "Oak (2 Seat Table)", 800, false, 2, 1, ""},  // order 5
      {5, "Oak (5 SEAT TABLE)", 800, true, 5, 1, "Clear Type"},
      {5, "Oak (6 platser)", 800, false, 6, 1, ""},
      {5, "Oak (6 platser) (8 seat table)", 800, false, 8, 1, ""},
      {5, "Oak (8 seat table)", 520, true, 8, 1, "Clear Type"},
      {5, "Oak (8 seat table)", 519, true, 8, 2, "Full Mode Only"},
      {5, "Oak", 519, false, 10, 2, "Full Mode Only"},
      {97, "Oak (6 seat table)", 800, false, 6, 1, ""},  // MpPoker before CasinoExe
      {10, "Oak (6 max)", 800, true, 6, 1, ""},        // order 6
      {10, "Oak - Heads Up", 800, false, 2, 1, ""},
      {9, "Oak 1 on 1", 800, false, 2, 1, ""},  // order 10
      {79, "Oak 6 Players", 800, false, 6, 1, ""},
      {9, "Oak", 800, true, 9, 1, ""},
      {56, "Oak", 800, true, 10, 1, ""},             // order 11
      {150, "Oak", 800, true, 10, 1, ""},            // order 14
      {200, "Oak", 800, true, 9, 1, "Clear Type"},   // order 15
      {204, "Oak", 800, true, 10, 1, ""},            // a CasinoExe room, not order 15
      {87, "Oak", 800, true, 10, 1, "Clear Type"},   // order 17
      {87, "Oak", 800, false, 10, 1, ""},
      {0, "Oak", 800, true, 0, 1, "Unsupported"},    // order 19
      {108, "Oak", 800, false, 0, 1, "Unsupported"},
  };
  for (const Case& c : cases) {
    Room(c.room, c.title);
    // A layout that no row expects, so every row proves that detection writes LayoutMode itself.
    room.LayoutMode = 4;
    info.Width = c.width;
    env.smoothing = c.clearType ? 2 : 1;
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.room << " " << c.title;
    EXPECT_EQ(room.LayoutMode, c.layout) << c.room << " " << c.title;
    EXPECT_EQ(r.PotOverrideText, c.text) << c.room << " " << c.title;
    EXPECT_EQ(r.CallOverrideText, c.text) << c.room << " " << c.title;
    EXPECT_FALSE(r.SetsMySeat) << c.room;
  }
  // No row reaches the tooltip reader, not even the room 10 rows, whose titles decide first.
  EXPECT_EQ(env.is9Calls, 0);
}

TEST_F(SeatsTest, Room10AsksTheTooltipsThenProbes) {
  Room(10, "Oak - $1/$2");
  // With no table window the tooltips are never asked and the probes decide; the blank image gives
  // 9.
  table.TableWindow = 0;
  Detect();
  EXPECT_EQ(room.SeatCount, 9);
  EXPECT_EQ(env.is9Calls, 0);
  table.TableWindow = kTable;
  env.is9 = "Y";
  Detect();
  EXPECT_EQ(room.SeatCount, 9);
  env.is9 = "N";
  Detect();
  EXPECT_EQ(room.SeatCount, 6);
  // Only two calls: the windowless run did not ask.
  EXPECT_EQ(env.is9Calls, 2);

  // "U": the lines of the view style decide.
  env.is9 = "U";
  Detect();
  EXPECT_EQ(room.SeatCount, 9);  // style 0, no line
  const Colour style0 = MakeRGB(77, 77, 77);
  // Style 0 checks nine points, ten apart, from x 83 on row 174. Painting them all one grey makes
  // a line and gives 6.
  for (int k = 0; k <= 8; ++k) Paint(83 + 10 * k, 174, style0);
  Detect();
  EXPECT_EQ(room.SeatCount, 6);
  Paint(83 + 80, 174, MakeRGB(78, 77, 77));  // one sample differs: no line
  Detect();
  EXPECT_EQ(room.SeatCount, 9);

  table.ViewStyle = 2;
  Detect();
  EXPECT_EQ(room.SeatCount, 9);
  // Style 2 uses its own side line on row 291 and bottom line on row 486, each 13 points ten
  // apart. The side line alone gives 2; both lines give 6.
  for (int k = 0; k <= 12; ++k) Paint(656 + 10 * k, 291, MakeRGB(125, 125, 125));
  Detect();
  EXPECT_EQ(room.SeatCount, 2);  // side line, no bottom line
  for (int k = 0; k <= 12; ++k) Paint(201 + 10 * k, 486, MakeRGB(230, 230, 230));
  Detect();
  EXPECT_EQ(room.SeatCount, 6);
  // A side line that breaks is no line.
  Paint(656, 291, MakeRGB(0, 0, 0));
  Detect();
  EXPECT_EQ(room.SeatCount, 9);
}

TEST_F(SeatsTest, Room8SmallWindowCountsByItsTopRow) {
  Room(8);
  // Height 299, one below the 300 of the full-window test, selects the small-window rule for room
  // 8.
  info.Height = 299;
  struct Case {
    std::vector<int32_t> lit;  // x on row 80 that is not black
    int16_t seats;
  };
  // Each case lists the x positions lit on row 80. None lit gives 2, 161 alone gives 6, 110 alone
  // stays 2, and 149 with 66 or 150 with 110 gives 10. Every case sets layout 2 and my seat 1.
  const Case cases[] = {{{}, 2}, {{161}, 6}, {{149, 66}, 10}, {{110}, 2}, {{150, 110}, 10}};
  for (const Case& c : cases) {
    // A fresh black image per case, so earlier paint does not carry over.
    img = MemoryImage(800, 600, 0);
    // The darkest colour that is not black is enough to count as lit.
    for (int32_t x : c.lit) Paint(x, 80, MakeRGB(0, 0, 1));
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.lit.size();
    EXPECT_EQ(room.LayoutMode, 2);
    EXPECT_TRUE(r.SetsMySeat);
    EXPECT_EQ(r.MySeat, 1);
  }
  // Unreadable pixels count as found.
  pixels.TableDC = nullptr;
  Detect();
  EXPECT_EQ(room.SeatCount, 10);
}

TEST_F(SeatsTest, Room8FullWindowByTwoColours) {
  Room(8);
  info.Height = 300;
  struct Case {
    Colour at605, at741;
    int16_t seats, mySeat;
  };
  // The rows sit on each side of two limits. Green 74 at the first point gives 10 seats and seat
  // 5. With green 75, red 45 at the second point gives 2 seats and seat 1, while red 44 gives 6
  // seats and seat 3.
  const Case cases[] = {
      {MakeRGB(0, 74, 0), MakeRGB(200, 0, 0), 10, 5},
      {MakeRGB(0, 75, 0), MakeRGB(45, 0, 0), 2, 1},
      {MakeRGB(0, 75, 0), MakeRGB(44, 0, 0), 6, 3},
  };
  for (const Case& c : cases) {
    Paint(605, 334, c.at605);
    Paint(741, 214, c.at741);
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats);
    EXPECT_EQ(room.LayoutMode, 1);
    EXPECT_EQ(r.MySeat, c.mySeat);
    EXPECT_EQ(r.PotOverrideText, "");
  }
}

struct Room4Test : SeatsTest {
  void SetUp() override {
    SeatsTest::SetUp();
    // Felt everywhere, so unpainted points have colour and neither probe can match by accident.
    img = MemoryImage(800, 600, kFelt);
  }
  // Paints the two blue points, 90 apart and 8 rows below (x, y), that a case places at one
  // position.
  void Blue(int32_t x, int32_t y) {
    Paint(x - 8, y + 8, MakeRGB(0, 0, 200));
    Paint(x + 82, y + 8, MakeRGB(0, 0, 200));
  }
  // Paints four points of one grey, whose channels differ only slightly, near the corners of a box
  // about 92 by 32 from (x, y).
  void Grey(int32_t x, int32_t y) {
    const Colour g = MakeRGB(90, 92, 94);
    Paint(x + 1, y, g);
    Paint(x + 91, y, g);
    Paint(x + 92, y + 31, g);
    Paint(x + 1, y + 32, g);
  }
};

TEST_F(Room4Test, ProbesAndTitle) {
  struct Case {
    const char* name;
    std::function<void(Room4Test&)> paint;
    const char* title;
    int16_t seats, layout;
  };
  // The title refines what a mark gives. Grey at (125, 90) gives 10 with "Limit", 9 with "Pot
  // Limit" and 8 for a simulator title. Blue marks always yield layout 4; grey or none yields
  // layout 1. An empty felt gives 9 for play money and 10 for a tournament.
  const Case cases[] = {
      {"blue pair", [](Room4Test& t) { t.Blue(47, 226); }, "Oak - $1/$2", 2, 4},
      {"blue nine", [](Room4Test& t) { t.Blue(361, 404); }, "Oak - $1/$2 - Limit", 10, 4},
      {"blue nine, no limit", [](Room4Test& t) { t.Blue(225, 66); }, "Oak - $1/$2 - No Limit", 9, 4},
      {"blue six", [](Room4Test& t) { t.Blue(139, 362); }, "Oak - $1/$2", 6, 4},
      {"blue ten", [](Room4Test& t) { t.Blue(243, 54); }, "Oak - $1/$2 - Limit", 10, 4},
      {"blue ten tournament", [](Room4Test& t) { t.Blue(243, 54); }, "Oak Tournament 3", 10, 4},
      {"grey pair", [](Room4Test& t) { t.Grey(38, 285); }, "Oak - $1/$2", 2, 1},
      {"grey six", [](Room4Test& t) { t.Grey(15, 303); }, "Oak - $1/$2", 6, 1},
      {"grey nine", [](Room4Test& t) { t.Grey(153, 61); }, "Oak - $1/$2 - Limit", 10, 1},
      {"grey eight, limit", [](Room4Test& t) { t.Grey(125, 90); }, "Oak - $1/$2 - Limit", 10, 1},
      {"grey eight, no limit", [](Room4Test& t) { t.Grey(125, 90); }, "Oak - $1/$2 Pot Limit", 9, 1},
      {"grey eight, simulator", [](Room4Test& t) { t.Grey(125, 90); }, "Simulator table", 8, 1},
      {"nothing", [](Room4Test&) {}, "Oak - Play money", 9, 1},
      {"pair without dollar", [](Room4Test& t) { t.Blue(685, 226); }, "Oak - Play money", 9, 4},
      {"nothing, tournament", [](Room4Test&) {}, "Oak Tournament", 10, 1},
  };
  for (const Case& c : cases) {
    Room(4, c.title);
    img = MemoryImage(800, 600, kFelt);
    c.paint(*this);
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.name;
    EXPECT_EQ(room.LayoutMode, c.layout) << c.name;
    EXPECT_EQ(r.PotOverrideText, "") << c.name;
  }
}

TEST_F(SeatsTest, PokerExeReadsTwiceAndAThirdTimeOnDisagreement) {
  const Colour dim = MakeRGB(40, 10, 10);  // lit at 35, not at 50
  struct Case {
    const char* name;
    std::function<void()> before, onYield;
    int16_t seats;
    int yields;
  };
  // Each case yields once. In the last case the yield paints new points, so the reading after the
  // yield sees them and gives 10 where the untouched black image gives 2.
  const Case cases[] = {
      {"A dark", [] {}, nullptr, 2, 1},
      {"B bright", [&] { Paint(548, 106, dim), Paint(125, 375, MakeRGB(60, 0, 0)); }, nullptr, 10, 1},
      {"B dim: the third reading", [&] { Paint(548, 106, dim), Paint(675, 375, dim); }, nullptr, 6, 1},
      {"changed while yielding", [] {},
       [&] { Paint(249, 106, dim), Paint(675, 375, MakeRGB(99, 0, 0)); }, 10, 1},
  };
  for (const Case& c : cases) {
    Room(16);
    img = MemoryImage(800, 600, 0);
    env.yields = 0;
    env.onYield = c.onYield;
    // ClearType, so every case also expects the "Clear Type" text.
    env.smoothing = 2;
    c.before();
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.name;
    EXPECT_EQ(env.yields, c.yields) << c.name;
    EXPECT_EQ(r.PotOverrideText, "Clear Type") << c.name;
  }
}

TEST_F(SeatsTest, BrightnessRule) {
  struct Case {
    int16_t room;
    int32_t height;
    int first, second;  // row brightness; -1 leaves the row black
    int16_t seats;
  };
  // first and second are the grey levels of the two 8-pixel rows. For room 12 at height 384: 165
  // and 165 give 2; 165 and 100 give 6; 170 first, or either row black, gives 9. Room 83's cases
  // show much lower levels deciding as well.
  const Case cases[] = {
      {12, 384, 165, 165, 2}, {12, 384, 165, 100, 6}, {12, 384, 165, -1, 9}, {12, 384, 170, 165, 9},
      {12, 384, -1, 165, 9},  {12, 424, 161, 169, 2}, {83, 384, 5, 9, 2},    {83, 600, 9, 10, 6},
      {83, 384, 165, 5, 9},
  };
  for (const Case& c : cases) {
    Room(c.room);
    info.Height = c.height;
    img = MemoryImage(800, 600, 0);
    // Heights other than 384 move both rows 40 down.
    const int32_t dy = c.height == 384 ? 0 : 40;
    auto row = [&](int32_t x1, int32_t x2, int32_t y, int b) {
      if (b >= 0)
        for (int32_t x = x1; x <= x2; ++x) Paint(x, y, MakeRGB(b, b, b));
    };
    row(41, 48, 311 + dy, c.first);
    row(23, 30, 276 + dy, c.second);
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.room << " " << c.first << "/" << c.second;
    EXPECT_EQ(r.PotOverrideText, "");
  }
}

// The mean counts readable pixels only, and rounds halves to even.
TEST_F(SeatsTest, BrightnessMeanSkipsUnreadablePixels) {
  Room(12);
  info.Height = 384;
  MemoryImage narrow(44, 600, 0);  // reading points x 41..47 map to 38..44: the last is outside
  pixels.TableDC = &narrow;
  int32_t dx, dy;
  pixels.FrameOffset(dx, dy);
  for (int32_t x = 41; x <= 48; ++x) narrow.Set(x + dx, 311 + dy, MakeRGB(161, 161, 161));
  for (int32_t x = 23; x <= 30; ++x) narrow.Set(x + dx, 276 + dy, MakeRGB(161, 161, 161));
  Detect();
  // Sums of -1 + 161 x n: means just below 161 round up to 161.
  EXPECT_EQ(room.SeatCount, 2);
}

TEST_F(SeatsTest, ParadiseThreePoints) {
  // Each case scripts a list of reads at three points, so one point can return a different colour
  // on its first, second and third reading.
  FlickerSurface surface(img);
  pixels.TableDC = &surface;
  Room(1);
  int32_t dx, dy;
  pixels.FrameOffset(dx, dy);
  struct Case {
    const char* name;
    std::vector<Colour> p1, p2, p3;
    int16_t seats;
  };
  const Colour black = 0;
  const Case cases[] = {
      {"chroma at P1", {MakeRGB(20, 5, 5)}, {black}, {black}, 5},
      {"bright P2 and P3", {MakeRGB(20, 20, 20)}, {MakeRGB(25, 0, 0)}, {MakeRGB(30, 0, 0)}, 5},
      {"P3 dim", {black}, {MakeRGB(25, 0, 0)}, {MakeRGB(29, 0, 0)}, 10},
      {"third read replaces", {MakeRGB(20, 5, 5), black, black}, {black}, {black}, 10},
      {"second read agrees", {black, black, MakeRGB(20, 5, 5)}, {black}, {black}, 10},
  };
  env.smoothing = 2;
  for (const Case& c : cases) {
    surface.Script(340 + dx, 158 + dy, c.p1);
    surface.Script(340 + dx, 180 + dy, c.p2);
    surface.Script(337 + dx, 173 + dy, c.p3);
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.name;
    EXPECT_EQ(r.PotOverrideText, "Clear Type") << c.name;
  }
  // Every case is decided by pixels; no question is asked.
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(SeatsTest, ParadiseAsksOnceWhenItCannotRead) {
  Room(103);
  // No surface to read, so this room falls back to asking the user.
  pixels.TableDC = nullptr;
  // 6 is not among this room's sizes, so it draws a message and the question repeats; 5 is
  // accepted.
  answers = {"6", "5"};
  Detect();
  EXPECT_EQ(room.SeatCount, 5);
  EXPECT_TRUE(state.AskedOnce);
  ASSERT_GE(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].prompt,
            "Enter number of seats for this poker table. Valid size are 2, 5 or 10:");
  EXPECT_EQ(dialogs[0].title, "Enter number of seats");
  EXPECT_EQ(dialogs[0].defaultText, "10");
  EXPECT_EQ(Messages(), std::vector<std::string>{"<6> Unknown"});
  // Answered once: the next such table keeps ten seats without a question.
  dialogs.clear();
  // AskedOnce is now true, so the next call keeps the default of ten without asking.
  Detect();
  EXPECT_EQ(room.SeatCount, 10);
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(SeatsTest, CarbonQuestionUntilAValidSize) {
  Room(75);
  env.smoothing = 2;
  // "abc" is asked again without a message, "09" and "7" each draw a message, and " 9 " is
  // accepted as 9 despite the spaces.
  answers = {"abc", "09", "7", " 9 "};
  const TableSeatsResult r = Detect();
  EXPECT_EQ(room.SeatCount, 9);
  EXPECT_EQ(r.PotOverrideText, "Clear Type");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"<09> Unknown", "<7> Unknown"}));
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs[0].prompt,
            "Enter number of seats for this poker table. Valid size are 2, 6, 9 or 10:");
  EXPECT_EQ(dialogs[0].defaultText, "9");
  EXPECT_TRUE(state.AskedOnce);
}

TEST_F(SeatsTest, EmptyAnswerEndsTheProgram) {
  Room(96);
  // 12 draws a message; the empty answer then shows the end message and calls EndProgram, which
  // throws.
  answers = {"12", ""};
  EXPECT_THROW(Detect(), ProgramEnded);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"<12> Unknown", "Number of seats empty, application ends!"}));
  // No valid size was given, so AskedOnce stays false.
  EXPECT_FALSE(state.AskedOnce);
}

TEST_F(SeatsTest, Room69SeatButtonsOrTheSimulatorQuestion) {
  Room(69);
  struct Case {
    int16_t buttons, seats, mySeat;
  };
  // Button counts 2, 6 and 9 are taken as the size, with my seat 1, 3 and 5. A count of 1 or 0
  // falls back to 10 seats with seat 5.
  for (const Case& c : {Case{6, 6, 3}, Case{2, 2, 1}, Case{9, 9, 5}, Case{1, 10, 5}, Case{0, 10, 5}}) {
    env.bodogButtons = c.buttons;
    const TableSeatsResult r = Detect();
    EXPECT_EQ(room.SeatCount, c.seats) << c.buttons;
    EXPECT_TRUE(r.SetsMySeat);
    EXPECT_EQ(r.MySeat, c.mySeat) << c.buttons;
    EXPECT_EQ(r.PotOverrideText, "");
  }
  // In simulator mode the user says; only sizes the layouts know count.
  table.SimulatorMode = true;
  // Here an empty or non-numeric answer is simply asked again without a message, unlike the ending
  // empty answer in other rooms. 12 and 11 draw a message each; 5 is taken with seat 3.
  answers = {"", "x", "12", "11", "5"};
  const TableSeatsResult r = Detect();
  EXPECT_EQ(room.SeatCount, 5);
  EXPECT_EQ(r.MySeat, 3);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"<12> Unknown", "<11> Unknown"}));
  EXPECT_EQ(dialogs[0].prompt, "Enter size of Bodog table!");
  EXPECT_EQ(dialogs[0].title, "IdTable");
  EXPECT_EQ(dialogs[0].defaultText, "10");
  // The simulator question never sets AskedOnce.
  EXPECT_FALSE(state.AskedOnce);
}

TEST_F(SeatsTest, GameClientSeatButtons) {
  for (int16_t id : {23, 72}) {
    Room(id);
    env.seatButtons = 6;
    Detect();
    EXPECT_EQ(room.SeatCount, 6);
    // The room id reaches the finder unchanged.
    EXPECT_EQ(env.seatButtonsRoom, id);
    // A single button is not taken as a size, so the count falls back to 10.
    env.seatButtons = 1;
    Detect();
    EXPECT_EQ(room.SeatCount, 10);
  }
}

TEST(TableProbeTest, UniformRunAndGreyBox) {
  RoomRecord room;
  room.RoomId = 23;  // no frame offset
  MemoryImage img(100, 100, kFelt);
  TablePixels p;
  p.Room = &room;
  p.TableDC = &img;
  p.Clock = [] { return Tick{1}; };
  // Three grey points at x 10, 20 and 30 on row 5, on felt.
  for (int x = 10; x <= 30; x += 10) img.Set(x, 5, MakeRGB(70, 70, 70));
  EXPECT_TRUE(IsUniformRun(p, 10, 5, 20, 10));
  EXPECT_TRUE(IsUniformRun(p, 10, 5, 29, 10));  // k x step within the length only
  // Length 30 also samples x 40 (3 x 10 = 30 is within it), which is felt, so the run is not
  // uniform.
  EXPECT_FALSE(IsUniformRun(p, 10, 5, 30, 10));
  EXPECT_TRUE(IsLineAt(p, 10, 5, 20, 10, 0));
  EXPECT_FALSE(IsLineAt(p, 10, 5, 20, 10, 1));  // brightness 70 is no class of style 1
  EXPECT_FALSE(IsUniformRun(p, 95, 5, 10, 10));  // the run leaves the surface
  // A box needs grey corners, and the felt's channels differ widely.
  EXPECT_FALSE(IsGreyBox(p, 0, 0));              // felt has colour
}

}  // namespace
}  // namespace ts
