/*
 * Checks the layout text and file handling. A text is 360 digits in 90 four-character fields; a
 * field f gives 10000 - f, and 0 when that result falls outside 1..10000. Fields 1-10 are five
 * board card points as X,Y pairs. Fields 11-50 are seats 1-10, two card points each. SeatPos takes
 * its X values from fields 51-60 and its Y values from 61-70, and ButtonPos likewise from 71-80
 * and 81-90. The file tests cover line syntax, exact error texts and loads that leave nothing
 * behind. InstallTableLayout is checked for its height shift and for clearing the card cache.
 */
#include "reading/cards/table_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/cards/card_reading.h"
#include "reading/core/room_ids.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// A text whose field k holds the given four characters, every other field "9000".
std::string TextWith(std::initializer_list<std::pair<int, const char*>> fields) {
  std::string text;
  for (int k = 1; k <= 90; ++k) text += "9000";
  // Field k starts at character 4 * (k - 1); for example k = 11 replaces characters 40 to 43.
  // Untouched fields hold "9000", which reads as 1000.
  for (const auto& [k, f] : fields) text.replace(static_cast<size_t>(4 * (k - 1)), 4, f);
  return text;
}

TEST(LoadTableLayout, Cases) {
  struct Case {
    const char* name;
    std::string text;
    bool simulator;
    bool loaded;
    std::function<void(const TableLayout&)> check;
  } cases[] = {
      {"359 characters", TextWith({}).substr(1), false, false, nullptr},
      {"361 characters", TextWith({}) + "9", false, false, nullptr},
      {"fields 9295, 9999, 0000 and blanks", TextWith({{1, "9295"}, {2, "9999"}, {3, "0000"}, {4, "    "}}), false,
       true,
       [](const TableLayout& l) {
         // "9295" gives 10000 - 9295 = 705, and "9999" gives 1. "0000" and the blank field both
         // count as 0, so both coordinates are 10000.
         EXPECT_EQ(l.CardPos[0][1], (TablePoint{705, 1}));
         EXPECT_EQ(l.CardPos[0][2], (TablePoint{10000, 10000}));
       }},
      {"a field outside 1..10000 gives 0", TextWith({{5, "-100"}, {6, "9999"}, {7, "-001"}}), false, true,
       [](const TableLayout& l) {
         // "-100" gives 10100 and "-001" gives 10001, both above 10000, so each becomes 0.
         EXPECT_EQ(l.CardPos[0][3], (TablePoint{0, 1}));
         EXPECT_EQ(l.CardPos[0][4].X, 0);
       }},
      {"a field that is no number counts as 0", TextWith({{8, "ab12"}}), false, true,
       [](const TableLayout& l) { EXPECT_EQ(l.CardPos[0][4].Y, 10000); }},
      {"field order", TextWith({{11, "9001"}, {12, "9002"}, {13, "9003"}, {14, "9004"}, {50, "9005"}, {51, "9006"},
                                {61, "9007"}, {70, "9008"}, {71, "9009"}, {81, "9010"}, {90, "9011"}}),
       false, true,
       [](const TableLayout& l) {
         // Fields 11 and 12 hold 9001 and 9002, giving seat 1's first card (999, 998).
         EXPECT_EQ(l.CardPos[1][1], (TablePoint{999, 998}));
         EXPECT_EQ(l.CardPos[1][2], (TablePoint{997, 996}));
         EXPECT_EQ(l.CardPos[10][2].Y, 995);
         // SeatPos[1] takes X from field 51 (994) and Y from field 61 (993), not from two
         // neighbouring fields.
         EXPECT_EQ(l.SeatPos[1], (TablePoint{994, 993}));
         EXPECT_EQ(l.SeatPos[10].Y, 992);
         EXPECT_EQ(l.ButtonPos[1], (TablePoint{991, 990}));
         EXPECT_EQ(l.ButtonPos[10].Y, 989);
       }},
      {"simulator mode fixes seats 2 to 6", TextWith({{15, "9900"}, {16, "9900"}}), true, true,
       [](const TableLayout& l) {
         // Fields 15 and 16 would give (100, 100), but simulator mode overrides seats 2 to 6.
         // Seats 1 and 7 keep the text's (1000, 1000).
         EXPECT_EQ(l.CardPos[2][1], (TablePoint{705, 289}));
         EXPECT_EQ(l.CardPos[6][2], (TablePoint{240, 36}));
         EXPECT_EQ(l.CardPos[1][1], (TablePoint{1000, 1000}));
         EXPECT_EQ(l.CardPos[7][1], (TablePoint{1000, 1000}));
       }},
  };
  for (const Case& c : cases) {
    TableLayout l;
    // A layout loaded before is always emptied first.
    ASSERT_TRUE(LoadTableLayout(TextWith({}), l, false));
    EXPECT_EQ(LoadTableLayout(c.text, l, c.simulator), c.loaded) << c.name;
    if (c.check) c.check(l);
    // A failed load still leaves the layout emptied, not holding the earlier load's points.
    if (!c.loaded) {
      EXPECT_EQ(l.SeatPos[3], (TablePoint{})) << c.name;
    }
    // The text has no fields for seat cards 3 to 5 or for index 0 of the seat and button arrays,
    // so these always stay zero.
    for (int s = 1; s <= 10; ++s)
      for (int k = 3; k <= 5; ++k) EXPECT_EQ(l.CardPos[s][k], (TablePoint{})) << c.name;
    EXPECT_EQ(l.SeatPos[0], (TablePoint{})) << c.name;
    EXPECT_EQ(l.ButtonPos[0], (TablePoint{})) << c.name;
  }
}

TEST(LoadTableLayout, TextOfALayoutReadsBack) {
  TableLayout l;
  for (int c = 1; c <= 5; ++c) l.CardPos[0][c] = {100 * c, 200 + c};
  for (int s = 1; s <= 10; ++s) {
    l.CardPos[s][1] = {s * 50, s * 40};
    l.CardPos[s][2] = {s * 50 + 16, s * 40 + 1};
    l.SeatPos[s] = {s * 30, s * 20};
    l.ButtonPos[s] = {s * 31, s * 21};
  }
  TableLayout back;
  // Writing a layout with TableLayoutText and loading it back gives every card, seat and button
  // point unchanged.
  ASSERT_TRUE(LoadTableLayout(TableLayoutText(l), back, false));
  for (int s = 0; s <= 10; ++s) {
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(back.CardPos[s][c], l.CardPos[s][c]);
    EXPECT_EQ(back.SeatPos[s], l.SeatPos[s]);
    EXPECT_EQ(back.ButtonPos[s], l.ButtonPos[s]);
  }
}

// 360 nines make a valid layout text in which every point is (1, 1).
const std::string kDigits(360, '9');

TEST(TableLayoutFile, ReadsLinesAndComments) {
  // Comment lines, blank lines, trailing comments, CRLF endings, tabs and runs of spaces are all
  // accepted. Each line is keyed by room, seat count and layout mode.
  const std::string file = "# layouts\n\n4 9 4 " + kDigits + "  # room 4\r\n 12 6 1\t" + kDigits + "\n";
  TableLayoutSet set;
  std::string error;
  ASSERT_TRUE(ParseTableLayoutFile(file, "TableLayouts.txt", set, error)) << error;
  EXPECT_EQ(set.Texts.size(), 2u);
  EXPECT_NE(set.Find({4, 9, 4}), nullptr);
  EXPECT_NE(set.Find({12, 6, 1}), nullptr);
  // A key matches only when all three parts are equal.
  EXPECT_EQ(set.Find({4, 9, 1}), nullptr);
}

TEST(TableLayoutFile, BadLinesNameTheirLineAndLoadNothing) {
  const std::string good = "4 9 4 " + kDigits + "\n";
  struct Case {
    std::string file;
    const char* error;
  } cases[] = {
      {good + "300 9 1 " + kDigits, "L.txt, line 2: \"300\" is not a named room id"},
      {good + "# note\n0 9 1 " + kDigits, "L.txt, line 3: \"0\" is not a named room id"},
      {"x 9 1 " + kDigits, "L.txt, line 1: \"x\" is not a named room id"},
      {good + "4 7 1 " + kDigits, "L.txt, line 2: seat count \"7\" is not 2, 5, 6, 8, 9 or 10"},
      {good + "4 9 3 " + kDigits, "L.txt, line 2: layout mode \"3\" is not 1, 2 or 4"},
      {good + "4 9 1 " + kDigits.substr(1), "L.txt, line 2: the layout text has 359 characters, not 360"},
      {good + "4 9 1 " + kDigits + "9", "L.txt, line 2: the layout text has 361 characters, not 360"},
      {good + "4 9 1 " + std::string(359, '9') + "a",
       "L.txt, line 2: the layout text holds a character that is not a digit"},
      {good + "4 9 1", "L.txt, line 2: expected a room id, a seat count, a layout mode and a layout text"},
      {good + good, "L.txt, line 2: room 4 with 9 seats in layout mode 4 is given twice"},
      // A word the error quotes is cut, and shows no control character: the
      // file is outside input and the error goes into a message box.
      {good + std::string(65536, '7') + " 9 1 " + kDigits,
       "L.txt, line 2: \"777777777777777777777777...\" is not a named room id"},
      {good + "4 " + std::string(25, '8') + " 1 " + kDigits,
       "L.txt, line 2: seat count \"888888888888888888888888...\" is not 2, 5, 6, 8, 9 or 10"},
      {good + "4 9 " + std::string(24, '3') + " " + kDigits,
       "L.txt, line 2: layout mode \"333333333333333333333333\" is not 1, 2 or 4"},
      {good + std::string("4\0\a\x7f 9 1 ", 9) + kDigits, "L.txt, line 2: \"4???\" is not a named room id"},
  };
  for (const Case& c : cases) {
    TableLayoutSet set;
    set.Texts[{1, 2, 1}] = kDigits;  // what a failed load must not leave behind
    std::string error;
    EXPECT_FALSE(ParseTableLayoutFile(c.file, "L.txt", set, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(set.Texts.empty()) << c.error;
  }
}

TEST(TableLayoutFile, MissingLayoutErrorNamesTheFileAndTheTable) {
  // A named room is followed by its name in parentheses. Room 300 has no name, so only its number
  // appears.
  EXPECT_EQ(MissingLayoutError("L.txt", {kRoomPokerStars, 9, 2}),
            "L.txt holds no layout for room 4 (" + RoomName(kRoomPokerStars) + ") with 9 seats in layout mode 2");
  EXPECT_EQ(MissingLayoutError("L.txt", {300, 6, 1}), "L.txt holds no layout for room 300 with 6 seats in layout mode 1");
}

TEST(TableLayoutFile, MissingFileIsAnError) {
  TableLayoutSet set;
  std::string error;
  EXPECT_FALSE(LoadTableLayoutFile("/nonexistent/TableLayouts.txt", set, error));
  EXPECT_NE(error.find("/nonexistent/TableLayouts.txt"), std::string::npos);
}

TEST(TableLayoutFile, TheShippedFileIsValid) {
  TableLayoutSet set;
  std::string error;
  // TS_TABLE_LAYOUTS_FILE is the build's path to the shipped file, which must parse without error
  // and hold at least one line.
  ASSERT_TRUE(LoadTableLayoutFile(TS_TABLE_LAYOUTS_FILE, set, error)) << error;
  EXPECT_FALSE(set.Texts.empty());
}

TEST(InstallTableLayout, LoadsAfreshShiftsOnceAndForgetsCards) {
  TableLayout l;
  l.CardPos[0][1] = {300, 200};
  l.SeatPos[2] = {100, 150};
  TableLayoutSet set;
  set.Texts[{12, 6, 1}] = TableLayoutText(l);
  CardReadState state;
  state.CardCache[0][1] = 7;
  WindowInfo tall;
  tall.Height = 600;
  int16_t skin = 0;
  for (int i = 0; i < 2; ++i) {
    // A window height of 600 gives a skin offset of 40, added to every Y: 200 becomes 240 and 150
    // becomes 190. The layout is reloaded from the text on each install, so the second pass shifts
    // from the original points again. The card cache is cleared on each install.
    ASSERT_TRUE(InstallTableLayout(set, 12, 6, 1, tall, false, state, skin));
    EXPECT_EQ(skin, 40);
    EXPECT_EQ(state.Layout.CardPos[0][1], (TablePoint{300, 240}));  // shifted once, not twice
    EXPECT_EQ(state.Layout.SeatPos[2], (TablePoint{100, 190}));
    EXPECT_EQ(state.CardCache[0][1], 0);
  }
  // No text for the key: no layout, no reading.
  state.CardCache[3][2] = 9;
  // With no text for the key, the install fails, empties the layout and still clears the card
  // cache.
  EXPECT_FALSE(InstallTableLayout(set, 12, 9, 1, tall, false, state, skin));
  EXPECT_EQ(state.Layout.CardPos[0][1], (TablePoint{}));
  EXPECT_EQ(state.CardCache[3][2], 0);
}

}  // namespace
}  // namespace ts
