#pragma once
#include <initializer_list>
#include <string_view>

namespace ts {

// Wildcard match of a whole text against a pattern, case-sensitive, byte-wise
// (code page 1252 texts):
//   *        any run of characters, also none
//   ?        any one character
//   #        one digit 0-9
//   [abc]    one character of the list; ranges as in [A-Z]; [!abc] negates
//   [[] []]  literal brackets
// A malformed class (no closing bracket) never matches.
bool Like(std::string_view text, std::string_view pattern);

// True when the text matches any of the patterns.
inline bool LikeAny(std::string_view text, std::initializer_list<std::string_view> patterns) {
  for (std::string_view p : patterns)
    if (Like(text, p)) return true;
  return false;
}

}  // namespace ts
