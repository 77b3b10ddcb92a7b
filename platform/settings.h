#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// The per-user settings store: text values by application, section and key.
// On Windows it lives in the registry under
//   HKCU\Software\VB and VBA Program Settings\<app>\<section>, value <key>,
// where the programs of earlier releases kept it, so users keep their options.
// The native build keeps it in memory for the process (tests only).
//
// A read of a missing key (or section, or application) gives defaultValue and
// creates nothing; an existing empty value reads as "". A write is visible to
// every other process at once and never throws; a store that cannot be
// written loses the value silently, as the options are a convenience.
std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value);
// A setting read as a number: the whole number at the start of its text
// (LeadingWholeNumber); an absent value, an empty text or a text that does not
// start with a number read as 0. Every program reads its numeric settings
// through this one rule.
int32_t GetSettingNumber(std::string_view app, std::string_view section, std::string_view key);
// Removes one value; the section key stays. For tests and clean-up tools.
void DeleteSetting(std::string_view app, std::string_view section, std::string_view key);

}  // namespace ts
