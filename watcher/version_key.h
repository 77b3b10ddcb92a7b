#pragma once
// The main program's file version as the watcher reads it: the four parts of
// the fixed version record as text, and the six-digit key that the version
// file on the maker's site and the tray menu use.
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// The high and low 16 bits of a 32-bit value, read as signed numbers (a part
// of 40000 reads as -25536).
int16_t HiWord(uint32_t value);
int16_t LoWord(uint32_t value);

// The four parts joined by "." in decimal (ms holds parts 1 and 2, ls parts 3
// and 4): 1.2.0.85.
std::string VersionTextFromWords(uint32_t ms, uint32_t ls);

// The key of a version text: the last two characters of "0" + part 1, of
// "0" + part 2 and of "0" + part 4, joined ("1.2.0.85" gives "010285"; an
// empty part gives "0", so "1..0.85" gives "01085"); "" unless the text has
// exactly four parts.
std::string VersionKeyFromText(std::string_view text);

}  // namespace ts
