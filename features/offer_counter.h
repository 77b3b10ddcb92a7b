#pragma once
#include <cstdint>
#include <optional>

namespace ts {

// The offer counter "BrindlepotAdd" as the registry holds it.
struct OfferCounterValue {
  enum class Kind { Missing, Number, NotANumber } kind = Kind::Missing;
  uint32_t number = 0;  // a REG_DWORD, read unsigned
};

// Offers shown at most; also the value that stops further offers.
inline constexpr uint32_t kMaxOffers = 5;

struct OfferCounterStep {
  bool show = false;
  std::optional<uint32_t> write;  // the value to store, if any
};

// One exit of the attach window: missing or 0 -> store 1 and show; 1..4 ->
// store one more and show; 5 or more, or a value that is not a number, ->
// no offer and the value stays as it is.
OfferCounterStep NextOfferCount(const OfferCounterValue& value);

}  // namespace ts
