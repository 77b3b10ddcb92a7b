#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// True when `fontName` is in `installed`, both trimmed of blanks and compared
// upper-cased (code page 1252).
bool FontListContains(const std::vector<std::string>& installed, std::string_view fontName);

}  // namespace ts
