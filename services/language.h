#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// The user-interface text table: 39 entries filled once at start-up by
// LoadLanguage and only read afterwards. An entry is known by its English
// text; the constants below name its number. Each program owns its table and
// passes it to what composes texts from it.
enum LanguageEntry : int {
  kLangPair = 1,
  kLangStraight = 2,
  kLangFlush = 3,
  kLangFullHouse = 4,
  kLangFourOfAKind = 5,
  kLangStraightFlush = 6,
  kLangIsNowAvailable = 7,
  kLangThisIsVersion = 8,
  kLangVisitDownloadArea = 9,
  kLangPopupBlockerNote = 10,
  kLangManuallyGoTo = 11,
  kLangUpgradeAvailable = 12,
  kLangAce = 13,  // 13..25: Ace, King, ..., Two
  kLangTwo = 25,
  kLangRoyalFlush = 26,
  kLangTrips = 27,
  kLangTwoPair = 28,
  kLangHighCard = 29,
  kLangResizeQuestion = 30,
  kLangUnsupportedValueType = 31,
  kLangUnknown = 32,
  kLangEnterNumberOfSeats = 33,
  kLangValidSizesAre = 34,
  kLangSeatsEmptyEnds = 35,
  kLangOr = 36,
  kLangToThe = 37,
  kLangHigh = 38,
  kLangAnd = 39,
};
inline constexpr int kLanguageEntries = 39;

struct LanguageTable {
  // The language in effect; 0 English, the only one.
  int16_t LanguageIndex = 0;
  // Entries[1..39]; element 0 stays empty (the text of an unknown entry).
  std::array<std::string, kLanguageEntries + 1> Entries;
};

// Fills every entry of the table with its English text and sets its
// LanguageIndex to 0. The resize question names appTitle, the running
// program's title.
void LoadLanguage(LanguageTable& table, int16_t language, std::string_view appTitle = "Tablesage");

// Entry 1..39 of the table as last loaded; the empty text before loading or
// for any other number.
const std::string& LangText(const LanguageTable& table, int entry);

}  // namespace ts
