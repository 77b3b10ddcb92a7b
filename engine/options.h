// The main program's options: the values in memory (Options), and the one
// table that ties each to its key in the per-user settings store, its default
// and its accepted values. The overlay reads the store through this table at
// start-up and each control writes its own key; the options utility writes the
// same keys.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ts {

// The options the engine, the reading loop and the overlay read. Defaults are
// those of empty settings (see kOptionSettings for keys and rules).
struct Options {
  int16_t AdviceLevelPre = -6;   // -10 tight .. 10 loose
  int16_t AdviceLevelPost = 0;   // -10 .. 10
  int16_t HoleRankMode = 3;      // 1 river, 2 flop, 3 their mean
  int32_t SimIterations = 2500;  // 2500, 5000 or 8000
  bool WatchFoldDepth = false;
  bool chkDBB = false;            // dealer is the big blind when heads up
  bool chkPreFlopCustom = false;  // forced minimum starting hands
  std::array<int16_t, 5> scrForce{40, 92, 85, 50, 70};
  bool chk4Color = false;         // four-colour deck
  bool chkIgnorePairs = false;    // the outs window leaves out pairs
  int16_t ColorSchemeIndex = 1;   // 0 orange, 1 black, 2 gray
  bool KeepCardsAfterFold = true;
  bool chkPotOdds = true;         // read the pot and the amount to call
  bool chkShowPotOdds = false;    // the satellites shown while reading
  bool chkShowTopHands = false;
  bool chkShowChart = false;
  bool chkShowOuts = false;
};

// Where the options live in the per-user settings store (the section also
// holds keys of the other programs).
inline constexpr std::string_view kOptionsApp = "Tablesage";
inline constexpr std::string_view kOptionsSection = "Settings";

// How a stored text reads. Numbers are read by LeadingWholeNumber (blanks
// skipped, a text without a number is 0, halves to even).
enum class OptionRule : uint8_t {
  YesOnly,   // on for exactly "Yes" (case-sensitive), else off
  UnlessNo,  // off for exactly "No", else on
  Limited,   // "" is Default; else the number held inside Min..Max
  InRange,   // "" or a number outside Min..Max is Default
};

// One option. Values are the stored ones (on/off as 1/0, "Speed" 0..2, not
// the iteration count); Store and Load convert to and from the Options field.
struct OptionSetting {
  std::string_view Key;
  OptionRule Rule;
  int32_t Default;
  int32_t Min, Max;  // accepted stored values (0..1 for on/off)
  void (*Store)(Options&, int32_t);
  int32_t (*Load)(const Options&);
};

// Every option of the main program, one row each.
std::span<const OptionSetting> OptionSettings();
// The row of a key; nullptr for an unknown key.
const OptionSetting* FindOptionSetting(std::string_view key);

// A stored text read by the row's rule.
int32_t ReadOptionValue(const OptionSetting& o, std::string_view stored);
// The text to store: "Yes"/"No" for on/off, else the decimal number.
std::string OptionText(const OptionSetting& o, int32_t value);

// Every option read through `get` (the stored text of a key, "" when absent).
Options ReadOptions(const std::function<std::string(std::string_view key)>& get);

}  // namespace ts
