#include "services/command_word.h"

#include "platform/text1252.h"

namespace ts {

std::string FirstCommandWord(std::string_view arguments) {
  const size_t blank = arguments.find(' ');
  std::string_view first = arguments.substr(0, blank);
  return Trim(first);
}

std::optional<uint32_t> HandleFromWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // Judged by value, so leading zeros of any count are fine; the running value
  // stops growing once it is past 32 bits, so it cannot overflow.
  uint64_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    if (value <= 0xFFFFFFFFull) value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace ts
