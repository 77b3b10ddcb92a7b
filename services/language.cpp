/*
 * Fills the text table with English strings only, whatever language is asked for. Entries 1 to 39
 * hold hand names, rank names and the texts of the upgrade and table-size prompts, and entry 30 is
 * built around the application title. LangText answers by entry number and falls back to entry 0,
 * which LoadLanguage does not set.
 */
#include "services/language.h"

#include <array>

namespace ts {

void LoadLanguage(LanguageTable& table, int16_t /*language: English is the only one*/,
                  std::string_view appTitle) {
  auto& t = table.Entries;
  t[1] = "Pair";
  t[2] = "Straight";
  t[3] = "Flush";
  t[4] = "Full house";
  t[5] = "4 of a kind";
  t[6] = "Straight flush";
  t[7] = "is now available!";
  t[8] = "This is version";
  t[9] = "Would you like to visit the download area?";
  t[10] = "NOTE: If you are running a popup blocker, the web site may not launch.";
  t[11] = "You may also manually go to";
  t[12] = "Upgrade available";
  t[13] = "Ace";
  t[14] = "King";
  t[15] = "Queen";
  t[16] = "Jack";
  t[17] = "Ten";
  t[18] = "Nine";
  t[19] = "Eight";
  t[20] = "Seven";
  t[21] = "Six";
  t[22] = "Five";
  t[23] = "Four";
  t[24] = "Three";
  t[25] = "Two";
  t[26] = "Royal Flush";
  t[27] = "Trips";
  t[28] = "2 pair";
  t[29] = "High card";
  // The title appears twice in this sentence, so it is spliced in at both places.
  t[30] = std::string(appTitle) +
          " can only read this table if it is set to the default size. Can " +
          std::string(appTitle) + " resize it for you?";
  t[31] = "Unsupported value type";
  t[32] = "Unknown";
  t[33] = "Enter number of seats";
  t[34] = "for this poker table. Valid size are";
  t[35] = "Number of seats empty, application ends!";
  t[36] = "or";
  t[37] = "to the";
  t[38] = "high";
  t[39] = "and";
  table.LanguageIndex = 0;
}

const std::string& LangText(const LanguageTable& table, int entry) {
  // Out-of-range numbers, zero and negatives included, return the reference to entry 0 rather than
  // failing.
  if (entry < 1 || entry > kLanguageEntries) return table.Entries[0];
  return table.Entries[entry];
}

}  // namespace ts
