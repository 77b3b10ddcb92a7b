/*
 * Turns the two words of a fixed version record into dotted text, and turns dotted text into the
 * short key. The key needs exactly four parts and leaves out the third.
 */
#include "watcher/version_key.h"

#include <vector>

namespace ts {

// The cast to uint16_t keeps the bits first; the int16_t cast then reads the top bit as the sign.
int16_t HiWord(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value >> 16)); }

int16_t LoWord(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }

std::string VersionTextFromWords(uint32_t ms, uint32_t ls) {
  return std::to_string(HiWord(ms)) + "." + std::to_string(LoWord(ms)) + "." +
         std::to_string(HiWord(ls)) + "." + std::to_string(LoWord(ls));
}

namespace {

// At most the last two characters: an empty part gives "0" + "" whole.
std::string LastTwo(std::string_view part) {
  const std::string s = "0" + std::string(part);
  return s.size() <= 2 ? s : s.substr(s.size() - 2);
}

}  // namespace

std::string VersionKeyFromText(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = text.find('.', start);
    // With no dot left, npos as the length takes the rest. A trailing dot gives an empty last
    // part, so "1.2.0." has four parts and gives "01020".
    parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 4) return "";
  return LastTwo(parts[0]) + LastTwo(parts[1]) + LastTwo(parts[3]);
}

}  // namespace ts
