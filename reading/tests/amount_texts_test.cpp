/*
 * Tests the text side of amount reading. Val takes a leading number from text. Two seat maps turn
 * a tooltip's position into a seat or place code. ReadAmountFromToolTips and
 * ReadAmountFromControls run against fake environments that count reads and set the clock.
 * DetectDollarAmounts gets a lambda reader that records the rectangle, mode and threshold it is
 * given.
 */
#include "reading/amount_texts.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Rounds half up, which is enough here because every value is non-negative.
constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + 0.5); }

TEST(Val, LeadingNumber) {
  struct Case {
    const char* text;
    Money expect;
  };
  // Only the leading number counts: a comma ends it ("1,234" is 1), a second point ends it
  // ("1.2.3" is 1.2), and a minus sign gives 0.
  const Case cases[] = {{"12", 12 * kMoneyScale}, {"  1.5x", M(1.5)}, {"1,234", kMoneyScale}, {"1.2.3", M(1.2)},
                        {"", 0},                   {"abc", 0},        {".25", M(0.25)},        {"-3", 0},
                        {"0.123456", 1234}};
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.expect) << c.text;
}

TEST(SeatFromTip, PacificRowEdges) {
  struct Case {
    int32_t left, top;
    const char* code;
  };
  // Each pair of cases stands on either side of a row or column edge. For example, at top 140 the
  // left edge 399 gives "10" and 400 gives "1". Place codes "R" and "M" come back as text, and a
  // position outside every row gives "".
  const Case cases[] = {
      {399, 140, "10"}, {400, 140, "1"}, {489, 1, "1"},   {490, 140, "2"}, {599, 141, "9"}, {600, 170, "3"},
      {300, 171, "R"},  {700, 210, "R"}, {264, 211, "8"}, {265, 255, "M"}, {649, 255, "M"}, {650, 255, "4"},
      {384, 256, "7"},  {385, 325, "6"}, {504, 325, "6"}, {505, 325, "5"}, {300, 326, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SeatFromTipPositionPacific(c.left, c.top), c.code) << c.left << "," << c.top;
}

TEST(SeatFromTip, OtherRoomsRowEdges) {
  struct Case {
    int32_t left, top;
    const char* code;
  };
  const Case cases[] = {
      {239, 70, "10"}, {240, 80, "R"},  {375, 75, "R"},  {449, 75, "R"}, {450, 80, "1"}, {100, 69, ""},
      {100, 81, ""},   {375, 94, "10"}, {376, 108, "1"}, {375, 109, "9"}, {376, 136, "2"}, {100, 137, ""},
      {100, 149, "8"}, {500, 205, "3"}, {100, 212, "M"}, {700, 232, "M"}, {100, 240, ""},  {375, 247, "6"},
      {376, 277, "5"}, {375, 278, "7"}, {376, 302, "4"}, {376, 303, ""},
  };
  // Row edges are tested the same way. Left 375 and 376 straddle a split in several rows, and tops
  // 69, 81, 137 and 303 fall between rows and give "".
  for (const Case& c : cases) EXPECT_EQ(SeatFromTipPosition(c.left, c.top), c.code) << c.left << "," << c.top;
}

class FakeTips : public TooltipReaderEnv {
 public:
  std::vector<TooltipInfo> Tips;
  Tick Clock = 5000;
  int Readings = 0;
  WindowHandle ReadFrom = 0;
  // Each call is counted and its owner recorded. This lets tests check how often the tooltips were
  // read and from which window.
  std::vector<TooltipInfo> ReadToolTips(WindowHandle owner) override {
    ++Readings;
    ReadFrom = owner;
    return Tips;
  }
  Tick Now() override { return Clock; }
  void DoEvents() override {}
  void Add(const std::string& text, int32_t left, int32_t top) {
    TooltipInfo t;
    t.Text = text;
    t.Left = left;
    t.Top = top;
    Tips.push_back(t);
  }
};

struct TipTable {
  FakeTips env;
  AmountTable table;
  PotReadState state;
  AmountFlags flags;
  TipTable() {
    table.RoomId = 3;
    table.TableWindow = 0x1234;
  }
  Money Read(const char* key, int16_t seat) {
    // 1000 is the reading interval in ms: tooltips are read again only once the kept list is older
    // than this.
    return ReadAmountFromToolTips(key, seat, 1000, table, state, flags, env);
  }
};

// Room 3 places: seat 3 (700, 160), seat 5 (600, 300), seat 7 (300, 300),
// main pot (400, 230).
TEST(AmountFromToolTips, BetsAndPot) {
  TipTable tb;
  tb.env.Add("$2", 700, 160);
  tb.env.Add("$6", 600, 300);
  tb.env.Add("$4", 300, 300);
  tb.env.Add("$10", 400, 230);
  // Seat 7 bet 4 and the largest bet is 6, so the call is 2. The pot sums every bet and the main
  // pot: 2 + 6 + 4 + 10 = 22.
  EXPECT_EQ(tb.Read("CALL", 7), 2 * kMoneyScale);
  EXPECT_EQ(tb.Read("POT", -1), 22 * kMoneyScale);
  EXPECT_EQ(tb.env.ReadFrom, 0x1234u);
  EXPECT_EQ(tb.Read("CALL", 5), 0);  // the player's own bet is the largest
  // All three reads share the single tooltip read, since the clock does not move.
  EXPECT_EQ(tb.env.Readings, 1);
}

TEST(AmountFromToolTips, HugeAmountsSumWithoutOverflow) {
  TipTable tb;
  tb.env.Add("$900000000000000", 700, 160);
  tb.env.Add("$900000000000000", 600, 300);
  tb.env.Add("$900000000000000", 400, 230);
  // The sum of three huge amounts saturates at the largest Money value.
  EXPECT_EQ(tb.Read("POT", -1), std::numeric_limits<Money>::max());
}

TEST(AmountFromToolTips, TextsAndPlaces) {
  struct Case {
    const char* name;
    std::string text;
    int32_t left, top;
    Money pot;
  };
  // A cent sign gives 0.25, and a comma ends the number. Texts without "$", zero amounts, side-pot
  // texts, and tips at a place other than the main pot or a seat add nothing.
  const Case cases[] = {
      {"cents", "25\xA2", 400, 230, M(0.25)},
      {"thousands comma", "$1,250", 400, 230, kMoneyScale},
      {"side pot", "Side Pot 1: $30", 400, 230, 0},
      {"side pot with dollar", "$30", 0, 230, 0},
      {"top 0", "$30", 400, 0, 0},
      {"place R", "$30", 300, 190, 0},
      {"no place", "$30", 300, 400, 0},
      {"no sign", "30", 400, 230, 0},
      {"zero", "$0", 400, 230, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TipTable tb;
    tb.env.Add(c.text, c.left, c.top);
    EXPECT_EQ(tb.Read("POT", -1), c.pot);
    EXPECT_EQ(tb.Read("POT", -1), c.pot);  // the same kept list, judged the same way
    EXPECT_EQ(tb.Read("CALL", 1), 0);
  }
}

TEST(AmountFromToolTips, OtherRoomsPlaces) {
  TipTable tb;
  tb.table.RoomId = 70;
  tb.env.Add("$3", 100, 100);  // seat 10
  tb.env.Add("$9", 500, 100);  // seat 1
  tb.env.Add("$5", 300, 220);  // main pot
  // Room 70 uses the second seat map: (100, 100) is seat 10, (500, 100) is seat 1 and (300, 220)
  // the main pot. The call for seat 10 is 9 - 3 = 6, and the pot is 3 + 9 + 5 = 17.
  EXPECT_EQ(tb.Read("CALL", 10), 6 * kMoneyScale);
  EXPECT_EQ(tb.Read("POT", 0), 17 * kMoneyScale);
}

TEST(AmountFromToolTips, SeatsAndKeys) {
  struct Case {
    const char* key;
    int16_t seat;
    bool reads;
  };
  // A CALL reads only for seats 1 to 10, and a POT reads for seats -1 and 0 but not 11. Keys are
  // matched case-sensitively, and "BET" never reads.
  const Case cases[] = {{"CALL", 0, false}, {"CALL", 11, false}, {"POT", 11, false}, {"POT", -1, true},
                        {"CALL", 10, true}, {"CALL", 1, true},   {"call", 1, false}, {"BET", 3, false}};
  for (const Case& c : cases) {
    TipTable tb;
    tb.env.Add("$2", 700, 160);
    tb.Read(c.key, c.seat);
    EXPECT_EQ(tb.env.Readings, c.reads ? 1 : 0) << c.key << " " << c.seat;
  }
}

TEST(AmountFromToolTips, OneReadingPerInterval) {
  TipTable tb;
  tb.env.Clock = 0xFFFFFF00u;  // just before the tick count wraps
  tb.Read("POT", -1);
  tb.env.Clock += 1000;
  tb.Read("POT", -1);
  EXPECT_EQ(tb.env.Readings, 1);
  // Counted across the wrap, this read comes 1001 ms after the kept one, which is past the 1000
  // interval.
  tb.env.Clock += 1;  // past the wrap, 1001 ms later
  tb.env.Add("$4", 400, 230);
  EXPECT_EQ(tb.Read("POT", -1), 4 * kMoneyScale);
  EXPECT_EQ(tb.env.Readings, 2);
  tb.env.Clock -= 5000;  // a clock behind the kept tick: a long age, read again
  tb.Read("POT", -1);
  EXPECT_EQ(tb.env.Readings, 3);
}

class FakeControls : public AmountControlsEnv {
 public:
  std::vector<ControlLabel> Labels;
  Tick Clock = 1000;
  int Walks = 0;
  WindowHandle Parent = 0;
  // Counts walks and records the parent window, so tests can check both caching and the window
  // used.
  std::vector<ControlLabel> WalkAmountControls(WindowHandle parent) override {
    ++Walks;
    Parent = parent;
    return Labels;
  }
  Tick Now() override { return Clock; }
};

struct ControlTable {
  FakeControls env;
  AmountTable table;
  PotReadState state;
  AmountFlags flags;
  ControlTable() {
    table.RoomId = 7;
    table.TableWindow = 0x77;
  }
  // A window of 0 makes the read walk table.TableWindow (0x77) instead.
  Money Read(const char* key, WindowHandle w = 0) {
    return ReadAmountFromControls(key, w, table, state, flags, env);
  }
};

TEST(AmountFromControls, LabelRules) {
  struct Case {
    const char* name;
    std::vector<ControlLabel> labels;
    Money pot, call;
  };
  // A Call label wins over Summa. Summa counts only when its left edge is less than 20 pixels
  // right of the pot label, and Cost only when it is less than 20 left of it. German labels with
  // comma decimals read too, a BET label gives the call, and bare "CALL" or "Potato" give nothing.
  const Case cases[] = {
      {"call label wins", {{"Pot: 3.00", 300}, {"Call 0.50", 500}, {"Summa: 1.00", 305}}, M(3), M(0.5)},
      {"summa under the pot label", {{"Pot: 3.00", 300}, {"Summa: 1.00", 319}}, M(3), M(1)},
      {"summa 20 pixels off", {{"Pot: 3.00", 300}, {"Summa: 1.00", 320}}, M(3), 0},
      {"cost left of the pot label", {{"Pot: 3.00", 300}, {"Cost: 1.00", 281}}, M(3), M(1)},
      {"cost 20 left", {{"Pot: 3.00", 300}, {"Cost: 1.00", 280}}, M(3), 0},
      {"pott and kosten", {{"Pott: 4,00", 100}, {"Kosten: 2", 110}}, M(4), M(2)},
      {"bet label", {{"BET: 7", 10}}, 0, M(7)},
      {"cost before any pot label compares with 0", {{"Cost: 1.00", 19}}, 0, M(1)},
      {"other texts", {{"Potato", 300}, {"CALL", 300}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlTable tb;
    tb.env.Labels = c.labels;
    EXPECT_EQ(tb.Read("POT"), c.pot);
    EXPECT_EQ(tb.Read("CALL"), c.call);
    EXPECT_EQ(tb.Read("p"), c.pot);
    // Three reads in one case share a single walk, because the clock does not move.
    EXPECT_EQ(tb.env.Walks, 1);
    EXPECT_EQ(tb.env.Parent, 0x77u);
  }
}

TEST(AmountFromControls, CacheAndPotLabelKept) {
  ControlTable tb;
  tb.env.Labels = {{"POT: 3", 300}};
  tb.Read("POT", 0x99);
  EXPECT_EQ(tb.env.Parent, 0x99u);
  tb.env.Clock += 250;
  tb.env.Labels = {{"COST: 1", 310}};
  EXPECT_EQ(tb.Read("CALL"), 0);  // within 250 ms: the last walk's values
  EXPECT_EQ(tb.env.Walks, 1);
  tb.env.Clock += 1;
  // The new walk has no pot label, so the cost at 310 is judged against the 300 kept in
  // PotLabelLeft, and the pot itself now reads 0.
  EXPECT_EQ(tb.Read("CALL"), kMoneyScale);  // compared with the pot label of the earlier walk
  EXPECT_EQ(tb.Read("POT"), 0);
  EXPECT_EQ(tb.state.PotLabelLeft, 300);
  EXPECT_EQ(tb.env.Walks, 2);
  tb.env.Clock = 5;  // across the wrap the age is large: walked again
  tb.Read("CALL");
  EXPECT_EQ(tb.env.Walks, 3);
}

struct LineRead {
  // Records the rectangle, mode and threshold that DetectDollarAmounts passes to its reader.
  int32_t l, t, r, b;
  uint8_t mode;
  int16_t threshold;
};

TEST(DetectDollarAmounts, Texts) {
  struct Case {
    int16_t room;
    const char* text;
    bool before, result, after;
  };
  // The result tells whether the text is a non-zero amount, and the flag whether it carried "$".
  // Room 3 reads nothing, returns true and clears the flag.
  const Case cases[] = {
      {5, "$12", false, true, true}, {5, "12", true, true, false}, {5, "$0", true, false, false},
      // A text that is no amount clears a flag set earlier.
      {5, "1/2", true, false, false}, {5, "", true, false, false}, {5, "", false, false, false}, {3, "$12", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room << " '" << c.text << "'");
    AmountTable table;
    table.RoomId = c.room;
    AmountFlags flags;
    flags.DollarAmounts = c.before;
    int reads = 0;
    auto reader = [&](int32_t, int32_t, int32_t, int32_t, uint8_t, int16_t) {
      ++reads;
      return std::string(c.text);
    };
    EXPECT_EQ(DetectDollarAmounts(table, flags, reader), c.result);
    EXPECT_EQ(flags.DollarAmounts, c.after);
    EXPECT_EQ(reads, c.room == 3 ? 0 : 1);
  }
}

TEST(DetectDollarAmounts, RectangleModeThreshold) {
  struct Case {
    int16_t room;
    LineRead expect;
  };
  // Rooms 5 and 35 share a rectangle, while room 15 is shifted 3 columns right. Rooms 5 and 15 use
  // mode 0 with threshold 15, and room 35 uses mode 1 with threshold 0.
  const Case cases[] = {{5, {252, 259, 302, 270, 0, 15}}, {15, {255, 259, 305, 270, 0, 15}}, {35, {252, 259, 302, 270, 1, 0}}};
  for (const Case& c : cases) {
    AmountTable table;
    table.RoomId = c.room;
    AmountFlags flags;
    LineRead got{};
    auto reader = [&](int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode, int16_t threshold) {
      got = {l, t, r, b, mode, threshold};
      return std::string("$5");
    };
    EXPECT_TRUE(DetectDollarAmounts(table, flags, reader));
    EXPECT_EQ(got.l, c.expect.l) << c.room;
    EXPECT_EQ(got.t, c.expect.t);
    EXPECT_EQ(got.r, c.expect.r);
    EXPECT_EQ(got.b, c.expect.b);
    EXPECT_EQ(got.mode, c.expect.mode);
    EXPECT_EQ(got.threshold, c.expect.threshold);
  }
}

}  // namespace
}  // namespace ts
