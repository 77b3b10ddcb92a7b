#pragma once
// What each template block holds: per block and font set, the number of
// templates, the characters they stand for and the MinScore mix. The stored
// data (glyph_data.cpp) must match it exactly; the generator fills blocks to it.
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace ts {

struct GlyphBlockSpec {
  uint8_t Block;
  uint8_t FontSet;  // 0 amount, 1 rank
  int Count;
  const char* Chars;       // one character each
  const char* MultiChars;  // further Chars of more than one character, blank-separated ("" for none)
  std::initializer_list<std::pair<int16_t, int>> MinScores;  // (score, how many); the rest have 0
};

inline const GlyphBlockSpec kGlyphBlockSpecs[] = {
    {1, 0, 33, "$012345689c", "5c", {{95, 1}}},
    {1, 1, 1, "6", "", {}},
    {2, 0, 22, "$:0123456789Talopt", "", {}},
    {2, 1, 33, "0123456789AKQ", "", {}},
    {3, 1, 23, "0123456789AJKQ", "", {{95, 17}}},
    {4, 1, 44, "0123456789AJKQ", "", {{95, 44}}},
    {5, 0, 192, "$(),.=0123456789ACLPTc", "", {{97, 1}, {95, 90}, {91, 1}}},
    {5, 1, 1, "1", "", {}},
    {6, 1, 14, "123456789AJKQ", "", {}},
    {7, 1, 4, "8KQ", "", {{95, 3}}},
    {8, 1, 33, "123456789AJKQ", "", {{95, 33}}},
    {9, 1, 17, "123456789AJKQ", "", {{95, 7}}},
    {10, 1, 1, "1", "", {{95, 1}}},
    {11, 1, 4, "458", "", {{95, 3}}},
    {12, 1, 20, "245689", "", {{95, 19}, {92, 1}}},
    {13, 0, 17, ".0123456789", "", {}},
    {13, 1, 30, "123456789AJKQ", "", {}},
    {14, 0, 28, "$.0123456789", "", {}},
    {15, 0, 8, "/35689", "", {{95, 7}}},
    {16, 0, 1, "4", "", {}},
    {17, 0, 1, "4", "", {}},
    {18, 0, 11, ".0123456789", "", {}},
    {19, 0, 17, "023456789", "", {}},
    {20, 0, 10, "0123456789", "", {}},
    {21, 0, 31, "0123456789", "", {}},
    {22, 0, 9, "012456789", "", {}},
    {23, 0, 14, "$.:0123456789", "", {}},
    {24, 0, 6, "356aot", "", {}},
    {24, 1, 11, "2345689KQ", "", {{95, 4}}},
    {25, 0, 11, ",.012345679", "", {}},
    {26, 1, 40, "12345689K", "", {{95, 39}, {90, 1}}},
    {27, 0, 12, "$.0123456789", "", {}},
    {27, 1, 4, "47K", "", {{95, 4}}},
    {28, 0, 13, "023456789", "", {}},
    {29, 0, 5, "34569", "", {}},
    {30, 0, 1, "R", "", {}},
    {31, 0, 1, "4", "", {}},
    {32, 0, 1, "3", "", {{90, 1}}},
    {33, 0, 10, "01245679", "", {}},
    {34, 1, 7, "3456K", "", {{95, 7}}},
    {35, 0, 45, "$0123456789c", "", {{75, 2}}},
    {36, 1, 46, "3456789AJK", "", {{95, 3}, {80, 43}}},
    {37, 1, 142, "0123456789AJKQ", "", {{95, 61}, {90, 3}}},
    {38, 1, 73, "123456789AJKQ", "", {{95, 3}, {90, 7}}},
    {39, 1, 7, "178", "", {{95, 6}, {90, 1}}},
    {40, 0, 13, ".0123456789", "", {}},
    {40, 1, 13, "3689AKQ", "", {{95, 1}, {90, 12}}},
    {41, 0, 23, ".=0123456789", "", {}},
    {41, 1, 4, "27JK", "", {{90, 4}}},
    {42, 0, 45, "$.0123456789", "", {{95, 1}}},
    {42, 1, 135, "0123456789AJKQ", "K?", {{95, 2}, {70, 95}}},
    {43, 0, 1, "3", "", {}},
    {44, 0, 1, "$", "", {}},
    {44, 1, 22, "0123456789AJKQ", "", {}},
};

// The records kept as they were given (block, font set, record, MinScore).
struct GivenGlyphRecord {
  uint8_t Block;
  uint8_t FontSet;
  const char* Record;
  int16_t MinScore;
};
inline constexpr GivenGlyphRecord kGivenGlyphRecords[] = {
    {1, 0, "Z5c,F8,34,3C,6F,1C,1F,DF,81,CF,37,EE,F3,FD", 95},
    {2, 0, "Z7,F7,FD,FF,7F,1F,C7,8D,E3,47,D1,F3,FC,FF", 0},
    {5, 0, "2C,F0,7C,1F,7,C1,F0,7C,0,0,0,0,0,0", 0},
    // 15 fields: stored with the block, adds nothing when loaded.
    {5, 0, "Z6,F8,6,1,80,0,80,21,C8,72,1C,F,7,C1,95", 0},
    {42, 1, "ZK?,F0,0,0,0,1E,FF,1F,A1,F8,7,87,F1,FE", 0},
    {44, 0, "Z$,FE,5F,97,C6,F1,B0,0,0,D8,F6,3E,9F,A7", 0},
};

inline constexpr const char* kChampsDollarRecord = "Z$,FE,5F,97,C6,F1,B0,0,0,D8,F6,3E,9F,A7";

}  // namespace ts
