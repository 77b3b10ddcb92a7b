/*
 * Describes every stored setting in one table: its key, reading rule, default, range, and a pair
 * of functions that write and read the matching Options field. ReadOptions asks the store for each
 * key's text, turns it into a number by the entry's rule and writes it into a fresh Options.
 * OptionText turns a field's number back into stored text. The iteration count is stored as a
 * speed index rather than as a count.
 */
#include "engine/options.h"

#include <algorithm>
#include <type_traits>

#include "platform/leading_number.h"

namespace ts {
namespace {

// The Speed entry's writer indexes this array directly with the stored value. It relies on its
// InRange rule with range 0..2, under which out-of-range text reads as the default 0.
constexpr int32_t kSpeedIterations[3] = {2500, 5000, 8000};

// Stored speed index for an iteration count; counts between the steps take
// the faster one, as the options panel shows them.
int32_t SpeedIndex(int32_t iterations) {
  int32_t index = 0;
  for (int32_t i = 0; i < 3; ++i)
    if (iterations >= kSpeedIterations[i]) index = i;
  return index;
}

// Flags range over 0..1. A UnlessNo flag defaults to 1 and a YesOnly flag to 0.
#define TS_FLAG(key, rule, field)                                                    \
  OptionSetting {                                                                    \
    key, OptionRule::rule, OptionRule::rule == OptionRule::UnlessNo ? 1 : 0, 0, 1,   \
        [](Options& o, int32_t v) { o.field = v != 0; },                             \
        [](const Options& o) -> int32_t { return o.field ? 1 : 0; }                  \
  }
// The number is cast to the field's own type before it is written.
#define TS_NUMBER(key, rule, def, lo, hi, field)                                     \
  OptionSetting {                                                                    \
    key, OptionRule::rule, def, lo, hi,                                              \
        [](Options& o, int32_t v) { o.field = static_cast<std::remove_reference_t<decltype(o.field)>>(v); },\
        [](const Options& o) -> int32_t { return o.field; }                          \
  }

// A number out of its range reads as the default where the control has no
// such position (a choice); the advice levels are held inside theirs.
constexpr OptionSetting kOptionSettings[] = {
    TS_NUMBER("ColorScheme", InRange, 1, 0, 2, ColorSchemeIndex),
    OptionSetting{"Speed", OptionRule::InRange, 0, 0, 2,
                  [](Options& o, int32_t v) { o.SimIterations = kSpeedIterations[v]; },
                  [](const Options& o) { return SpeedIndex(o.SimIterations); }},
    TS_FLAG("FoldLevels", YesOnly, WatchFoldDepth),
    TS_FLAG("RabbitHunt", UnlessNo, KeepCardsAfterFold),
    TS_FLAG("DBB", YesOnly, chkDBB),
    TS_FLAG("PotOdds", UnlessNo, chkPotOdds),
    TS_FLAG("4Color", YesOnly, chk4Color),
    TS_FLAG("ShowPotOdds", YesOnly, chkShowPotOdds),
    TS_FLAG("ShowTopHands", YesOnly, chkShowTopHands),
    TS_FLAG("ShowChart", YesOnly, chkShowChart),
    TS_FLAG("ShowOuts", YesOnly, chkShowOuts),
    TS_FLAG("IgnorePairs", YesOnly, chkIgnorePairs),
    TS_NUMBER("LevelPost", Limited, 0, -10, 10, AdviceLevelPost),
    TS_NUMBER("LevelPre", Limited, -6, -10, 10, AdviceLevelPre),
    TS_NUMBER("HoleRankType", InRange, 3, 1, 3, HoleRankMode),
    TS_FLAG("PreFlopCustom", YesOnly, chkPreFlopCustom),
    TS_NUMBER("PreForce0", InRange, 40, 0, 100, scrForce[0]),
    TS_NUMBER("PreForce1", InRange, 92, 0, 100, scrForce[1]),
    TS_NUMBER("PreForce2", InRange, 85, 0, 100, scrForce[2]),
    TS_NUMBER("PreForce3", InRange, 50, 0, 100, scrForce[3]),
    TS_NUMBER("PreForce4", InRange, 70, 0, 100, scrForce[4]),
};

#undef TS_FLAG
#undef TS_NUMBER

}  // namespace

std::span<const OptionSetting> OptionSettings() { return kOptionSettings; }

const OptionSetting* FindOptionSetting(std::string_view key) {
  // Keys are compared exactly; an unknown key gives nullptr.
  for (const OptionSetting& o : kOptionSettings)
    if (o.Key == key) return &o;
  return nullptr;
}

int32_t ReadOptionValue(const OptionSetting& o, std::string_view stored) {
  switch (o.Rule) {
    case OptionRule::YesOnly:
      // Only the exact text "Yes" sets the flag; empty or any other text clears it.
      return stored == "Yes" ? 1 : 0;
    case OptionRule::UnlessNo:
      // Only "No" clears the flag; a missing (empty) value leaves it on.
      return stored == "No" ? 0 : 1;
    case OptionRule::Limited:
      if (stored.empty()) return o.Default;
      // Out-of-range numbers are pulled to the nearest bound: "15" for LevelPost reads 10.
      return std::clamp(LeadingWholeNumber(stored), o.Min, o.Max);
    case OptionRule::InRange: {
      if (stored.empty()) return o.Default;
      const int32_t v = LeadingWholeNumber(stored);
      // Here an out-of-range number falls back to the default instead: "5" for ColorScheme reads
      // 1.
      return v < o.Min || v > o.Max ? o.Default : v;
    }
  }
  return o.Default;
}

std::string OptionText(const OptionSetting& o, int32_t value) {
  if (o.Rule == OptionRule::YesOnly || o.Rule == OptionRule::UnlessNo) return value ? "Yes" : "No";
  return std::to_string(value);
}

Options ReadOptions(const std::function<std::string(std::string_view key)>& get) {
  Options opt;
  for (const OptionSetting& o : kOptionSettings) o.Store(opt, ReadOptionValue(o, get(o.Key)));
  return opt;
}

}  // namespace ts
