#include "services/language.h"

#include <gtest/gtest.h>

#include <set>

namespace ts {
namespace {

TEST(Language, EveryEntryFilledWithItsOwnText) {
  LoadLanguage(0);
  std::set<std::string> seen;
  for (int i = 1; i <= kLanguageEntries; ++i) {
    const std::string& s = LangText(i);
    EXPECT_FALSE(s.empty()) << i;
    EXPECT_NE(s.front(), ' ') << i;
    EXPECT_NE(s.back(), ' ') << i;
    EXPECT_TRUE(seen.insert(s).second) << "entry " << i << " repeats " << s;
  }
  EXPECT_EQ(LanguageIndex, 0);
  EXPECT_EQ(LangText(kLangSeatsEmptyEnds), "Number of seats empty, application ends!");
  EXPECT_EQ(LangText(kLangEnterNumberOfSeats), "Enter number of seats");
  EXPECT_EQ(LangText(kLangAce), "Ace");
  EXPECT_EQ(LangText(kLangTwo), "Two");
  EXPECT_EQ(LangText(kLangAnd), "and");
  EXPECT_EQ(LangText(0), "");
  EXPECT_EQ(LangText(40), "");
}

TEST(Language, ResizeQuestionNamesTheTitleTwice) {
  LoadLanguage(0, "Tablesage");
  EXPECT_EQ(LangText(kLangResizeQuestion),
            "Tablesage can only read this table if it is set to the default size. "
            "Can Tablesage resize it for you?");
}

}  // namespace
}  // namespace ts
