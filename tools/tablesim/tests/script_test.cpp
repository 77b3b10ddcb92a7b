/*
 * Tests the simulated client's script parser and its small helpers without starting any window.
 * ParseScript turns the script text into Commands, each carrying a verb, its positional words,
 * flags, named options and the line it came from, or fails with an error naming that line.
 * ParseColor, ParseSimCard and ExpandPath are checked on good and bad input. The last test runs
 * every built-in profile's script through the same parser and checks that its window and tooltip
 * names are unique and that each parent was named before it is used.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/tablesim/profiles.h"
#include "tools/tablesim/script.h"

namespace ts::sim {
namespace {

TEST(TablesimScript, SplitsWordsOptionsFlagsAndQuotes) {
  std::vector<Command> cmds;
  std::string err;
  ASSERT_TRUE(ParseScript(
      "# comment\r\n"
      "  window pane -dialog parent=lobby title=\"Oak \"\"Lane\"\" - $1\" x=-4 w=800\r\n"
      "\n"
      "move pane -10 -20\n"
      "window t class=\" \"\n",
      cmds, err))
      << err;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].verb, "window");
  EXPECT_EQ(cmds[0].line, 2);
  EXPECT_EQ(cmds[0].args, std::vector<std::string>{"pane"});
  EXPECT_TRUE(cmds[0].Has("dialog"));
  // Inside a quoted value a doubled quote gives one quote, and "$1" is kept as written.
  EXPECT_EQ(cmds[0].Opt("title"), "Oak \"Lane\" - $1");
  EXPECT_EQ(cmds[0].IntOpt("x", 0), -4);
  EXPECT_EQ(cmds[0].IntOpt("h", 77), 77);
  // Negative numbers are words, not flags.
  EXPECT_EQ(cmds[1].args, (std::vector<std::string>{"pane", "-10", "-20"}));
  // A quoted value made only of a blank is kept as it is, not trimmed away.
  EXPECT_EQ(cmds[2].Opt("class"), " ");
}

TEST(TablesimScript, ColumnGlyphs) {
  std::vector<Command> cmds;
  std::string err;
  ASSERT_TRUE(ParseScript("columns table seat1.bet 440 150 FFFFFF 52225,117 gap=3\n", cmds, err)) << err;
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].args, (std::vector<std::string>{"table", "seat1.bet", "440", "150", "FFFFFF", "52225,117"}));
  EXPECT_EQ(cmds[0].IntOpt("gap", 2), 3);
  // The same command with its last word dropped must fail.
  EXPECT_FALSE(ParseScript("columns table seat1.bet 440 150 FFFFFF\n", cmds, err));
}

TEST(TablesimScript, RejectsBadScriptsNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"window a\nfrobnicate a\n", "line 2: unknown command 'frobnicate'"},
      {"title a \"open\n", "line 1: unterminated quote"},
      {"move a 10\n", "line 1: 'move' needs 3 words"},
      {"untool tips\n", "line 1: 'untool' needs 2 words"},
  };
  for (const Case& c : cases) {
    std::vector<Command> cmds;
    std::string err;
    EXPECT_FALSE(ParseScript(c.text, cmds, err)) << c.text;
    EXPECT_EQ(err, c.error) << c.text;
  }
}

TEST(TablesimScript, ColoursCardsAndPaths) {
  unsigned bgr = 0;
  ASSERT_TRUE(ParseColor("1E6E32", bgr));
  // The text is read as RRGGBB and stored with red in the low byte: 1E,6E,32 gives 0x326E1E.
  EXPECT_EQ(bgr, 0x326E1Eu);
  // Five digits, or a character that is not hexadecimal, must fail.
  EXPECT_FALSE(ParseColor("1E6E3", bgr));
  EXPECT_FALSE(ParseColor("1E6E3G", bgr));
  char r, s;
  EXPECT_TRUE(ParseSimCard("TD", r, s));
  EXPECT_EQ(r, 'T');
  EXPECT_EQ(s, 'D');
  // XX is accepted even though neither letter is a rank or a suit.
  EXPECT_TRUE(ParseSimCard("XX", r, s));
  EXPECT_FALSE(ParseSimCard("1S", r, s));
  // The trailing blank makes the parse fail, so a card is exactly two characters.
  EXPECT_FALSE(ParseSimCard("AS ", r, s));
  // Every {run} in the path is replaced, not only the first one.
  EXPECT_EQ(ExpandPath(R"(C:\ROOMS\{run}\A\{run}.EXE)", "42"), R"(C:\ROOMS\42\A\42.EXE)");
}

// Every profile must build: a typo in one would only show as a failing
// Windows test far away.
TEST(TablesimProfiles, EveryProfileParsesAndNamesItsWindowsOnce) {
  ASSERT_FALSE(AllProfiles().empty());
  for (const Profile& p : AllProfiles()) {
    std::vector<Command> cmds;
    std::string err;
    EXPECT_TRUE(ParseScript(p.script, cmds, err)) << p.key << ": " << err;
    EXPECT_NE(std::string(p.exePath).find("{run}"), std::string::npos) << p.key;
    std::set<std::string> names;
    for (const Command& c : cmds) {
      if (c.verb != "window" && c.verb != "tooltip") continue;
      // Only window and tooltip commands name a window, so only they are checked for duplicates.
      EXPECT_TRUE(names.insert(c.args[0]).second) << p.key << ": " << c.args[0] << " twice";
      if (c.Has("parent")) {
        // The parent must have been named by this command or an earlier one in the script.
        EXPECT_TRUE(names.count(c.Opt("parent"))) << p.key << ": " << c.args[0];
      }
    }
    // FindProfile must return the very entry held in AllProfiles, not an equal copy.
    EXPECT_EQ(FindProfile(p.key), &p);
  }
  EXPECT_EQ(FindProfile("no-such-client"), nullptr);
}

}  // namespace
}  // namespace ts::sim
