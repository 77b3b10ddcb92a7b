/*
 * Checks the tooltip readers against a fake environment that returns a fixed tool list, a settable
 * tick and a yield counter. The first fixture covers the reader that accepts only certain tool
 * counts, sums the main pot and bets, subtracts the player's own bet for the call, and keeps its
 * tool list for 1000 ms per window. The room-10 fixture adds an 800 x 600 surface, so positions
 * map to seats and felt or markers on the surface change what is counted. Seat-by-position and
 * amount-text checks close the file.
 */
#include "reading/tooltip_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/rooms.h"

namespace ts {
namespace {

// Tools, a clock and a yield under the test's control; counts what the
// readers ask for.
struct FakeTooltips : TooltipReaderEnv {
  // Every read returns this same list.
  std::vector<TooltipInfo> tools;
  // The cache test moves this to just before the 32-bit wrap.
  Tick now = 5000;
  int reads = 0;
  int yields = 0;
  // Rewritten on every read: whether any yield came before it.
  bool yieldedBeforeRead = false;
  // The window each read asked about, in order.
  std::vector<WindowHandle> owners;
  std::vector<TooltipInfo> ReadToolTips(WindowHandle owner) override {
    ++reads;
    owners.push_back(owner);
    yieldedBeforeRead = yields > 0;
    return tools;
  }
  Tick Now() override { return now; }
  void DoEvents() override { ++yields; }
};

// A 40 x 20 tool rectangle with its corner at left, top.
TooltipInfo Tool(std::string text, int32_t left = 10, int32_t top = 10) {
  TooltipInfo t;
  t.Text = std::move(text);
  t.Left = left;
  t.Top = top;
  t.Right = left + 40;
  t.Bottom = top + 20;
  return t;
}

// n tools without bets.
std::vector<TooltipInfo> Filler(size_t n) { return std::vector<TooltipInfo>(n, Tool("Player")); }

constexpr WindowHandle kTable = 0x1010;

struct UltimateBetTest : ::testing::Test {
  FakeTooltips env;
  TooltipReadState state;
  TooltipTable table{kTable, 6, 0, nullptr};
  // Leaves state alone, so tests reset it where they want a fresh read and keep it where they test
  // the kept list.
  std::string Read(const char* key) { return ReadUltimateBetTooltips(key, state, table, env); }
};

TEST_F(UltimateBetTest, ToolCountNamesTheTableSize) {
  // These tool counts give an empty answer for both keys even with a bet in the first tool; a
  // count of 0 has no tool to overwrite.
  for (size_t n : {0u, 4u, 6u, 12u, 22u}) {
    env.tools = Filler(n);
    if (n) env.tools[0] = Tool("Seat 1 Bet = $4");
    state = {};
    EXPECT_EQ(Read("POT"), "") << n;
    state = {};
    EXPECT_EQ(Read("CALL"), "") << n;
  }
  // These counts are accepted, and the one bet of 4 is the pot.
  for (size_t n : {5u, 13u, 21u}) {
    env.tools = Filler(n);
    env.tools[0] = Tool("Seat 1 Bet = $4");
    state = {};
    EXPECT_EQ(Read("POT"), " 4") << n;
  }
}

TEST_F(UltimateBetTest, PotAddsBetsAndTheMainPot) {
  struct Case {
    std::vector<std::string> texts;
    const char* pot;
  };
  // The main pot counts only as "Main Pot is $" with the amount right after; with two blanks, as a
  // side pot or in lower case it is skipped. A bet counts even without a dollar sign: 12.5 + 1.25
  // + 3 = 16.75.
  const Case cases[] = {
      {{"Main Pot is $12.50 (rake)"}, " 12.5"},
      {{"Main Pot is $12.50"}, " 12.5"},
      {{"Main Pot is $12.50", "Ann Bet = $1.25", "Bob Bet = $3"}, " 16.75"},
      {{"Side Pot is $40", "Main Pot is  $9"}, " 0"},  // a blank at the 13th character
      {{"main pot is $5", "Ann Bet = 0.05"}, " 0.05"},  // the pattern is case-sensitive
  };
  for (const Case& c : cases) {
    // Thirteen tools, so the size is accepted; the texts overwrite the first fillers.
    env.tools = Filler(13);
    for (size_t i = 0; i < c.texts.size(); ++i) env.tools[i] = Tool(c.texts[i]);
    state = {};
    EXPECT_EQ(Read("POT"), c.pot) << c.texts[0];
  }
}

TEST_F(UltimateBetTest, HugeAmountsSumWithoutOverflow) {
  env.tools = Filler(13);
  // Three amounts of 900000000000000 summed pass the largest Money, so the pot holds at that
  // value.
  env.tools[0] = Tool("Main Pot is $900000000000000");
  env.tools[1] = Tool("Ann Bet = $900000000000000");
  env.tools[2] = Tool("Bob Bet = $900000000000000");
  state = {};
  EXPECT_EQ(Read("POT"), AmountAnswerText(std::numeric_limits<Money>::max()));
}

TEST_F(UltimateBetTest, CallIsTheLargestBetLessThePlayersOwn) {
  struct Case {
    size_t tools;
    size_t mine;           // index of the player's tool
    const char* mineText;  // its text
    const char* call;
  };
  // Ann's 5 is the largest bet: own 2 gives 3, no bet gives 5, own 1.50 gives 3.5, own 5 gives 0.
  // Where the player's tool sits depends on the tool count.
  const Case cases[] = {
      {13, 7, "Me Bet = $2", " 3"},     // 6 seats: index 7
      {13, 7, "Me (sitting out)", " 5"},  // no bet: own bet 0
      {5, 3, "Me Bet = $1.50", " 3.5"},
      {21, 11, "Me Bet = $5", " 0"},
  };
  for (const Case& c : cases) {
    env.tools = Filler(c.tools);
    env.tools[0] = Tool("Ann Bet = $5");
    env.tools[1] = Tool("Bob Bet = $0.50");
    // Set last so it overwrites the filler at that index.
    env.tools[c.mine] = Tool(c.mineText);
    state = {};
    EXPECT_EQ(Read("CALL"), c.call) << c.tools << " " << c.mineText;
  }
}

// The kept list lives 1000 ms, across the tick wrap, and only for its window.
TEST_F(UltimateBetTest, KeptListRefreshedAfterASecondOrForAnotherWindow) {
  env.tools = Filler(5);
  env.tools[0] = Tool("Ann Bet = $1");
  // 0xFFFFFE00 + 1000 wraps the 32-bit tick to 488, so the list's age must be taken across the
  // wrap.
  env.now = 0xFFFFFE00u;  // 512 ms before the wrap
  EXPECT_EQ(Read("POT"), " 1");
  EXPECT_EQ(env.reads, 1);
  env.tools[0] = Tool("Ann Bet = $2");
  env.now = 0xFFFFFE00u + 1000;  // wrapped; exactly 1000 ms old
  EXPECT_EQ(Read("POT"), " 1");
  EXPECT_EQ(env.reads, 1);
  // One tick past 1000 ms the list is read again.
  env.now += 1;
  EXPECT_EQ(Read("POT"), " 2");
  EXPECT_EQ(env.reads, 2);
  // Another table: read anew at once, and for that window.
  table.TableWindow = 0x2020;
  // The tick is unchanged, yet a new window forces a read.
  EXPECT_EQ(Read("POT"), " 2");
  EXPECT_EQ(env.reads, 3);
  EXPECT_EQ(env.owners.back(), 0x2020u);
  // A list filled long ago (idle for days) is stale, whatever the tick.
  env.now += 0x90000000u;
  // An age of 0x90000000 ms is far past 1000, so this must read again.
  Read("POT");
  EXPECT_EQ(env.reads, 4);
  EXPECT_EQ(env.yields, 0);  // this reader does not yield
}

// --- Room 10 -------------------------------------------------------------------

struct FullTiltTest : ::testing::Test {
  FakeTooltips env;
  TooltipReadState state;
  MemoryImage dc{800, 600, MakeRGB(0, 0, 0)};
  RoomRecord room;
  TablePixels pixels;
  // Room 10 over a black 800 x 600 surface; the clock always answers 1.
  TooltipTable table{kTable, 9, 0, &pixels};
  void SetUp() override {
    room.RoomId = 10;
    pixels.Room = &room;
    pixels.TableDC = &dc;
    pixels.Clock = [] { return Tick{1}; };
  }
  std::string Read(const char* key, int16_t seat = 0) {
    // Reset before every read, so each call reads the tools anew.
    state = {};
    return ReadFullTiltTooltips(key, seat, state, table, env);
  }
};

TEST_F(FullTiltTest, NineSeatsFromTheMainPotTool) {
  // A main-pot tool at (301, 100) gives "Y"; one seen first at x 300 gives "N"; no main-pot text,
  // or view style 1, gives "U".
  env.tools = {Tool("Ann Bet"), Tool("Main Pot: $3", 301, 100)};
  EXPECT_EQ(Read("IS9"), "Y");
  env.tools = {Tool("MAIN pot: $3", 300, 100), Tool("Main Pot: $3", 301, 100)};
  EXPECT_EQ(Read("IS9"), "N");  // the first one decides
  env.tools = {Tool("Pot $3", 301, 100)};
  EXPECT_EQ(Read("IS9"), "U");
  env.tools = {Tool("Main Pot: $3", 301, 100)};
  table.ViewStyle = 1;
  EXPECT_EQ(Read("IS9"), "U");
}

TEST_F(FullTiltTest, YieldsBeforeItReads) {
  env.tools = {Tool("Main Pot: $3", 301, 100)};
  Read("IS9");
  EXPECT_EQ(env.yields, 1);
  EXPECT_TRUE(env.yieldedBeforeRead);
}

// 9 seats: (400, 100) is seat 1, (520, 300) seat 4, (650, 100) seat 3.
TEST_F(FullTiltTest, PotAndCallFromCountedBets) {
  struct Case {
    const char* name;
    std::vector<TooltipInfo> tools;
    int16_t seat;
    const char* pot;
    const char* call;
  };
  // 12.50 + 1.50 + 2 = 16, and seat 1's own 1.50 against the top 2 leaves 0.5. A tool at (601,
  // 100) maps to no seat and is left out. Text after a carriage return is not read, while the main
  // pot before it is. Tools with x or y of 0 are ignored.
  const Case cases[] = {
      {"decimals kept", {Tool("Main Pot: $12.50", 300, 100), Tool("$1.50", 400, 100), Tool("$2", 520, 300)}, 1,
       " 16", " 0.5"},
      {"thousands", {Tool("Main Pot: $1,234", 300, 100), Tool("$1,000.25", 650, 100)}, 3, " 2234.25", " 0"},
      {"player without a bet", {Tool("$1.50", 400, 100), Tool("$2", 520, 300)}, 5, " 3.5", " 2"},
      {"position without a seat", {Tool("$1.50", 601, 100), Tool("$2", 520, 300)}, 0, " 2", " 2"},
      {"carriage return skipped", {Tool("Ann\r$5", 400, 100), Tool("Main Pot: $4\r(rake)", 300, 100)}, 0, " 4",
       " 0"},
      {"no digits", {Tool("$", 400, 100), Tool("All-in", 520, 300), Tool("Main Pot: ", 300, 100)}, 0, " 0", " 0"},
      {"corner tools ignored", {Tool("$7", 0, 100), Tool("$7", 400, 0), Tool("Main Pot: $1", 0, 0)}, 0, " 0", " 0"},
  };
  for (const Case& c : cases) {
    env.tools = c.tools;
    // Each case is read for both keys with the same seat.
    EXPECT_EQ(Read("POT", c.seat), c.pot) << c.name;
    EXPECT_EQ(Read("CALL", c.seat), c.call) << c.name;
  }
}

// Amounts as large as the parser accepts: the sums hold at the largest
// amount rather than overflowing into a negative pot.
TEST_F(FullTiltTest, HugeAmountsSumWithoutOverflow) {
  const std::string largest = AmountAnswerText(std::numeric_limits<Money>::max());
  struct Case {
    const char* name;
    std::vector<TooltipInfo> tools;
    const char* call;
  };
  // Two main pots of 500000000000000 already pass the largest amount. The main pot never counts
  // toward the call, so with seat 5 holding no bet the call is the top bet.
  const Case cases[] = {
      {"two main pots", {Tool("Main Pot: 500000000000000", 300, 100), Tool("Main Pot: 500000000000000", 300, 100)},
       " 0"},
      {"main pot and bet", {Tool("Main Pot: 900000000000000", 300, 100), Tool("$900000000000000", 400, 100)},
       " 900000000000000"},
      {"two bets", {Tool("$900000000000000", 400, 100), Tool("$900000000000000", 520, 300)},
       " 900000000000000"},
  };
  for (const Case& c : cases) {
    env.tools = c.tools;
    EXPECT_EQ(Read("POT", 5), largest) << c.name;
    EXPECT_EQ(Read("CALL", 5), c.call) << c.name;
  }
}

TEST_F(FullTiltTest, BetOnTheFeltIsNotCounted) {
  // Felt at (593, 211) marks seat 2's spot as empty, so its 3 is dropped: the pot is 2, and seat
  // 1's own 2 leaves nothing to call.
  dc.Set(593, 211, MakeRGB(30, 120, 40));  // seat 2's spot shows felt
  env.tools = {Tool("$3", 520, 100), Tool("$2", 400, 100)};  // seats 2 and 1
  EXPECT_EQ(Read("POT", 1), " 2");
  EXPECT_EQ(Read("CALL", 1), " 0");
}

TEST_F(FullTiltTest, TenSeatTableCountsTheMainPotAlone) {
  // With ten seats the bets are left out and only the main pot of 6 is counted.
  table.SeatCount = 10;
  env.tools = {Tool("Main Pot: $6", 300, 100), Tool("$2", 400, 100), Tool("$3", 520, 300)};
  EXPECT_EQ(Read("POT", 1), " 6");
  EXPECT_EQ(Read("CALL", 1), " 0");
}

TEST_F(FullTiltTest, MainPotFromTheTooltipOnlyWithoutTheMarkers) {
  env.tools = {Tool("Main Pot: $6", 300, 100), Tool("$2", 400, 100)};
  // 6 + 2 = 8 while no marker shows.
  EXPECT_EQ(Read("POT"), " 8");
  // Green at (312, 330), read without the frame offset: the tooltip's pot is
  // stale.
  dc.Set(312, 330, MakeRGB(20, 140, 30));
  EXPECT_EQ(Read("POT"), " 2");
  // Cleared to 0, so the next step sees only the white marker.
  dc.Set(312, 330, 0);
  // A white marker (reading point (330, 310) of a 9-seat table): the pot line
  // is read from the glyphs, which show nothing here.
  int32_t dx, dy;
  // The marker goes at the reading point shifted by the frame offset.
  pixels.FrameOffset(dx, dy);
  dc.Set(330 + dx, 310 + dy, MakeRGB(255, 255, 255));
  EXPECT_EQ(Read("POT"), " 2");
}

TEST(TooltipSeatNumberTest, SeatByPosition) {
  MemoryImage black(800, 600, 0);
  struct Case {
    int16_t seats;
    int32_t left, top;
    const char* seat;
  };
  // Nine-seat boundaries: x 350 is seat 9, x 351 to 374 is no seat, 601 is none, 602 is seat 3; at
  // x 199, top 225 is seat 8 and 226 is seat 7. Seat counts of 10, 5 and 0 map nothing.
  const Case cases[] = {
      {9, 199, 226, "7"}, {9, 199, 225, "8"}, {9, 200, 300, "-1"}, {9, 224, 300, "-1"}, {9, 225, 100, "6"},
      {9, 275, 100, "6"}, {9, 276, 100, "9"}, {9, 350, 100, "9"},  {9, 351, 100, "-1"}, {9, 374, 100, "-1"},
      {9, 375, 251, "5"}, {9, 500, 250, "1"}, {9, 501, 251, "4"},  {9, 600, 250, "2"},  {9, 601, 100, "-1"},
      {9, 602, 100, "3"}, {6, 274, 251, "4"}, {6, 274, 250, "5"},  {6, 275, 100, "6"},  {6, 389, 100, "6"},
      {6, 390, 100, "3"}, {6, 499, 100, "3"}, {6, 500, 251, "2"},  {6, 500, 250, "1"},  {2, 10, 251, "1"},
      {2, 700, 250, "2"}, {10, 400, 100, "-1"}, {5, 400, 100, "-1"}, {0, 400, 100, "-1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TooltipSeatNumber(c.left, c.top, c.seats, &black), c.seat)
        << c.seats << " seats at " << c.left << "," << c.top;
}

TEST(TooltipSeatNumberTest, FeltAtTheBetSpotGivesZero) {
  MemoryImage dc(800, 600, 0);
  const Colour felt = MakeRGB(30, 120, 40);
  dc.Set(665, 281, felt);  // 9 seats, seat 3
  dc.Set(179, 329, felt);  // 6 seats, seat 4
  dc.Set(360, 166, felt);  // 2 seats, seat 2 (and 6 seats, seat 6)
  // Felt at a seat's spot turns its number into "0"; a position whose spot is not felt keeps its
  // seat, as (300, 300) with two seats shows.
  EXPECT_EQ(TooltipSeatNumber(700, 100, 9, &dc), "0");
  EXPECT_EQ(TooltipSeatNumber(100, 300, 6, &dc), "0");
  EXPECT_EQ(TooltipSeatNumber(300, 100, 2, &dc), "0");
  EXPECT_EQ(TooltipSeatNumber(300, 300, 2, &dc), "1");
  EXPECT_EQ(TooltipSeatNumber(300, 100, 6, &dc), "0");
  EXPECT_EQ(TooltipSeatNumber(400, 100, 9, &dc), "1");
  // No surface: unreadable pixels show no felt.
  EXPECT_EQ(TooltipSeatNumber(700, 100, 9, nullptr), "3");
}

TEST(AmountAnswerTextTest, DecimalTexts) {
  // Non-negative amounts start with a blank, negative ones with a minus; trailing zeros are
  // dropped, so 15000 units read 1.5 and one unit reads 0.0001.
  EXPECT_EQ(AmountAnswerText(15 * kMoneyScale), " 15");
  EXPECT_EQ(AmountAnswerText(15000), " 1.5");
  EXPECT_EQ(AmountAnswerText(2500), " 0.25");
  EXPECT_EQ(AmountAnswerText(1), " 0.0001");
  EXPECT_EQ(AmountAnswerText(0), " 0");
  EXPECT_EQ(AmountAnswerText(-3 * kMoneyScale), "-3");
  EXPECT_EQ(AmountAnswerText(-15000), "-1.5");
}

}  // namespace
}  // namespace ts
