/*
 * Compares one font name against an installed list, ignoring outer blanks and letter case.
 */
#include "features/formhelpers.h"

#include "platform/text1252.h"

namespace ts {

bool FontListContains(const std::vector<std::string>& installed, std::string_view fontName) {
  // The wanted name is normalised once, outside the loop.
  const std::string wanted = UCase(Trim(fontName));
  for (const std::string& f : installed) {
    if (UCase(Trim(f)) == wanted) return true;
  }
  return false;
}

}  // namespace ts
