/*
 * Checks that LoadLanguage fills all 39 entries with distinct, non-empty texts without surrounding
 * blanks. It also checks that the language index is reset and that the program title appears in
 * the resize question.
 */
#include "services/language.h"

#include <gtest/gtest.h>

#include <set>

namespace ts {
namespace {

TEST(Language, EveryEntryFilledWithItsOwnText) {
  LanguageTable table;
  // A nonzero index beforehand shows that loading sets it back to 0.
  table.LanguageIndex = 7;
  LoadLanguage(table, 0);
  std::set<std::string> seen;
  for (int i = 1; i <= kLanguageEntries; ++i) {
    const std::string& s = LangText(table, i);
    EXPECT_FALSE(s.empty()) << i;
    EXPECT_NE(s.front(), ' ') << i;
    EXPECT_NE(s.back(), ' ') << i;
    EXPECT_TRUE(seen.insert(s).second) << "entry " << i << " repeats " << s;
  }
  EXPECT_EQ(table.LanguageIndex, 0);
  EXPECT_EQ(LangText(table, kLangSeatsEmptyEnds), "Number of seats empty, application ends!");
  EXPECT_EQ(LangText(table, kLangEnterNumberOfSeats), "Enter number of seats");
  EXPECT_EQ(LangText(table, kLangAce), "Ace");
  EXPECT_EQ(LangText(table, kLangTwo), "Two");
  EXPECT_EQ(LangText(table, kLangAnd), "and");
  // Numbers outside 1..39 give the empty text of element 0.
  EXPECT_EQ(LangText(table, 0), "");
  EXPECT_EQ(LangText(table, 40), "");
}

TEST(Language, ResizeQuestionNamesTheTitleTwice) {
  LanguageTable table;
  LoadLanguage(table, 0, "Tablesage");
  EXPECT_EQ(LangText(table, kLangResizeQuestion),
            "Tablesage can only read this table if it is set to the default size. "
            "Can Tablesage resize it for you?");
}

}  // namespace
}  // namespace ts
