/*
 * Path, number and affiliate-id text helpers that work on strings alone and never touch the disk.
 * ExpandShortPathWith walks a path part by part and leaves each lookup to the caller's `listName`,
 * so the walk can run against a stubbed listing as well as a real one.
 */
#include "services/files.h"

#include "platform/text1252.h"

namespace ts {

std::string AddBackslash(std::string_view path) {
  std::string s(path);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.empty() || s.back() != '\\') s += '\\';
  return s;
}

std::string ZeroPad(int16_t value, int16_t width) {
  std::string s = std::to_string(value);
  // A width of zero or less gives "", whatever the value.
  if (width <= 0) return {};
  const size_t w = static_cast<size_t>(width);
  if (s.size() < w) s.insert(0, w - s.size(), '0');
  // Padding first and then keeping the last `width` characters: 7 at width 3 gives "007", and 1234
  // at width 2 gives "34".
  return s.substr(s.size() - w);
}

std::string ParseAffiliateId(std::string_view contents) {
  if (contents.substr(0, 3) == "\xEF\xBB\xBF") contents.remove_prefix(3);
  const size_t end = contents.find_first_of("\r\n");
  const std::string id = Trim(contents.substr(0, end));
  // Unsigned, so bytes at or above 0x80 fail the letter test. An empty first line passes the loop
  // and returns "".
  for (unsigned char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return {};
  }
  return id;
}

std::string ExpandShortPathWith(std::string_view path, const ListNameFn& listName) {
  const std::string full = std::string(path) + "\\";
  if (full.size() < 4) return {};
  // The drive "X:" is kept as given. Each later lookup gets the prefix in its given, possibly
  // short, form: "C:\PROGRA~1\X" asks for "C:\PROGRA~1" and then "C:\PROGRA~1\X".
  std::string result = full.substr(0, 2);
  size_t pos = 3;  // past "X:\"
  while (pos < full.size()) {
    const size_t slash = full.find('\\', pos);
    if (slash == std::string::npos) break;
    std::optional<std::string> name = listName(full.substr(0, slash));
    if (!name || name->empty()) return {};
    result += "\\" + *name;
    pos = slash + 1;
  }
  return result;
}

}  // namespace ts
