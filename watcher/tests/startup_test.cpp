/*
 * Checks the start-up helpers against tables of inputs and expected results: command-line
 * splitting, module setup, the welcome-window decision, the first-row caption, exact list lookup,
 * and removal from the attached list.
 */
#include "watcher/startup.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(WatcherStartup, CommandArgIsTheFirstWordAfterTheProgramName) {
  struct Case {
    const char* commandLine;
    const char* arguments;
    const char* commandArg;
  };
  // The cases cover a quoted path with blanks, a lower-case word kept as typed, two blanks giving
  // an empty word, and text glued to the closing quote, which is treated as part of the name.
  const Case cases[] = {
      {R"("C:\Program Files\TS\TS_Watcher.exe")", "", ""},
      {R"("C:\Program Files\TS\TS_Watcher.exe" NOSHOWSTARTINFO)", "NOSHOWSTARTINFO", "NOSHOWSTARTINFO"},
      {R"(TS_Watcher.exe noshowstartinfo second)", "noshowstartinfo second", "noshowstartinfo"},
      // A blank before the word: the first piece is empty.
      {R"(TS_Watcher.exe  NOSHOWSTARTINFO)", " NOSHOWSTARTINFO", ""},
      {"TS_Watcher.exe", "", ""},
      {R"("C:\TS\TS_Watcher.exe"x)", "", ""},
  };
  for (const Case& c : cases) {
    // Labels any failure with the command line of the case.
    SCOPED_TRACE(c.commandLine);
    const std::string args = ArgumentsAfterProgramName(c.commandLine);
    EXPECT_EQ(args, c.arguments);
    EXPECT_EQ(CommandArgFrom(args), c.commandArg);
  }
}

TEST(WatcherStartup, ModuleAddressesAndPaths) {
  WatcherModule m;
  // With an empty affiliate id the addresses get no affiliate part, and the folder gains its
  // trailing backslash.
  SetUpModule(m, "http://site.example", "", L"C:\\Apps\\TS");
  EXPECT_EQ(m.DownloadUrl, "http://site.example/download/TablesageSetup.exe?dltype=u");
  EXPECT_EQ(m.ManualUrl, "http://site.example/user_manual.html");
  EXPECT_EQ(m.VersionFileUrl, "http://site.example/download/currver.ts.txt");
  EXPECT_EQ(m.AppFolder, L"C:\\Apps\\TS\\");
  EXPECT_EQ(m.MainExePath, L"C:\\Apps\\TS\\Tablesage.exe");
  EXPECT_EQ(m.MainExeCommand, L"\"C:\\Apps\\TS\\Tablesage.exe\"");

  // The same module is reused, so this second call has to overwrite each field it sets. A root
  // folder already ends in a backslash and gets no second one.
  SetUpModule(m, "http://site.example", "a1", L"C:\\");
  EXPECT_EQ(m.DownloadUrl, "http://site.example/download/TablesageSetup.exe?dltype=u&affil=a1");
  EXPECT_EQ(m.ManualUrl, "http://site.example/user_manual.html?affil=a1");
  EXPECT_EQ(m.AppFolder, L"C:\\");
  EXPECT_EQ(m.MainExePath, L"C:\\Tablesage.exe");
}

TEST(WatcherStartup, WelcomeWindowDecision) {
  struct Case {
    int32_t setting;
    const char* word;
    bool shown;
  };
  // Both -1 and 1 hide the window. "NOSHOWSTARTINFOX" still shows it, because the word must match
  // whole.
  const Case cases[] = {
      {0, "", true},
      {0, "noshowstartinfo", false},
      {0, "NoShowStartInfo", false},
      {0, "NOSHOWSTARTINFOX", true},
      {-1, "", false},
      {1, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowStartInfoWanted(c.setting, c.word), c.shown) << c.setting << c.word;
}

TEST(WatcherStartup, FirstRowShowsTheVersionKeyInDisplayForm) {
  // The key "010285" is read as two digits per part, 01, 02 and 85, and shown without leading
  // zeros as 1.2.85.
  EXPECT_EQ(FirstRowCaption("010285"), "\"TABLESAGE\"    (ver 1.2.85)");
  EXPECT_EQ(FirstRowCaption(""), "\"TABLESAGE\"    (ver )");
}

TEST(WatcherStartup, IsInArrayComparesExactly) {
  EXPECT_FALSE(IsInArray({}, "Table 1"));
  EXPECT_FALSE(IsInArray({"Table 1"}, "table 1"));
  EXPECT_FALSE(IsInArray({"Table 1"}, "Table 1 "));
  EXPECT_TRUE(IsInArray({"a", "Table 1"}, "Table 1"));
}

TEST(WatcherStartup, RemoveAttachedTableMovesTheLastEntryIntoPlace) {
  AttachedTables t;
  // An empty list answers false before any search.
  EXPECT_FALSE(RemoveAttachedTable(t, "A"));
  t.Add("A", 1);
  t.Add("B", 2);
  t.Add("C", 3);
  EXPECT_FALSE(RemoveAttachedTable(t, ""));
  EXPECT_FALSE(RemoveAttachedTable(t, "b"));
  EXPECT_EQ(t.Count(), 3);
  EXPECT_TRUE(RemoveAttachedTable(t, "B"));
  // C moves into B's place, and the handles move with it, so 3 takes the place of 2.
  EXPECT_EQ(t.Names, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(t.Handles, (std::vector<WindowHandle>{1, 3}));
  // C is now last, so it is simply popped. A then empties both lists.
  EXPECT_TRUE(RemoveAttachedTable(t, "C"));
  EXPECT_TRUE(RemoveAttachedTable(t, "A"));
  EXPECT_EQ(t.Count(), 0);
  EXPECT_TRUE(t.Handles.empty());
}

}  // namespace
}  // namespace ts
