#include "platform/like.h"

namespace ts {
namespace {

// Matches one bracket class at pattern[p] (pointing at '['); sets `next` to
// the index after the closing ']'. Returns false for a malformed class.
bool MatchClass(unsigned char c, std::string_view pat, size_t p, size_t& next, bool& ok) {
  size_t i = p + 1;
  bool negate = false;
  if (i < pat.size() && pat[i] == '!') {
    negate = true;
    ++i;
  }
  bool hit = false;
  bool first = true;
  while (i < pat.size() && (pat[i] != ']' || first)) {
    // "[]]" is a literal ']': a ']' right after the opening bracket is a member.
    unsigned char lo = static_cast<unsigned char>(pat[i]);
    if (i + 2 < pat.size() && pat[i + 1] == '-' && pat[i + 2] != ']') {
      unsigned char hi = static_cast<unsigned char>(pat[i + 2]);
      if (lo <= c && c <= hi) hit = true;
      i += 3;
    } else {
      if (c == lo) hit = true;
      ++i;
    }
    first = false;
  }
  if (i >= pat.size()) {
    ok = false;
    return false;
  }
  ok = true;
  next = i + 1;
  return hit != negate;
}

}  // namespace

bool Like(std::string_view text, std::string_view pat) {
  size_t t = 0, p = 0;
  size_t starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    if (p < pat.size()) {
      char pc = pat[p];
      unsigned char c = static_cast<unsigned char>(text[t]);
      if (pc == '*') {
        starP = p++;
        starT = t;
        continue;
      }
      bool matched = false;
      size_t next = p + 1;
      if (pc == '?') {
        matched = true;
      } else if (pc == '#') {
        matched = c >= '0' && c <= '9';
      } else if (pc == '[') {
        bool ok = true;
        matched = MatchClass(c, pat, p, next, ok);
        if (!ok) return false;
      } else {
        matched = static_cast<unsigned char>(pc) == c;
      }
      if (matched) {
        ++t;
        p = next;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    p = starP + 1;
    t = ++starT;
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

}  // namespace ts
