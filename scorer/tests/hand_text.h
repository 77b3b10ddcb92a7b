// Test helper: "AS KD 53 0" -> seven argument slots. Card texts are a rank
// (A 2..9 T J Q K) and a suit (S D C H); bare numbers are passed as they are;
// missing slots are 0.
#pragma once
#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ts::scorer_test {

inline int32_t CardArg(const std::string& t) {
  static const std::string ranks = "A23456789TJQK", suits = "SDCH";
  if (t.size() == 2 && ranks.find(t[0]) != std::string::npos && suits.find(t[1]) != std::string::npos)
    return static_cast<int32_t>(ranks.find(t[0]) + 1 + 13 * suits.find(t[1]));
  return static_cast<int32_t>(std::stol(t));
}

inline std::array<int32_t, 7> Hand(const std::string& text) {
  std::array<int32_t, 7> out{};
  std::istringstream in(text);
  std::string t;
  size_t i = 0;
  while (in >> t) {
    if (i == 7) throw std::invalid_argument("more than seven cards: " + text);
    out[i++] = CardArg(t);
  }
  return out;
}

}  // namespace ts::scorer_test
