#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

// Trailing blanks removed and a "\" appended unless the path ends with one;
// "" gives "\".
std::string AddBackslash(std::string_view path);

// Decimal value with leading zeros to at least `width` characters, then only
// its last `width` characters (123 at width 2 gives "23").
std::string ZeroPad(int16_t value, int16_t width);

// The affiliate id in the contents of "affil.txt": the first line (ended by
// CR, LF or CRLF; a UTF-8 byte-order mark dropped) with blanks trimmed. The id
// goes into web addresses that the shell opens, so only letters, digits, "-"
// and "_" are accepted; anything else reads as no id ("").
std::string ParseAffiliateId(std::string_view contents);

// The long form of a full path "X:\...", built part by part: for every prefix
// up to a backslash, `listName` gives the name that a directory listing
// returns for it (its long name) or nullopt when it does not exist. "" when
// some part does not exist.
using ListNameFn = std::function<std::optional<std::string>(const std::string& prefix)>;
std::string ExpandShortPathWith(std::string_view path, const ListNameFn& listName);

}  // namespace ts
