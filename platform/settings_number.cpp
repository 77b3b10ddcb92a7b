/*
 * Reads a setting's text, with empty when missing, and returns LeadingWholeNumber of it.
 */
#include "platform/leading_number.h"
#include "platform/settings.h"

namespace ts {

int32_t GetSettingNumber(std::string_view app, std::string_view section, std::string_view key) {
  return LeadingWholeNumber(GetSetting(app, section, key, ""));
}

}  // namespace ts
