#include "features/offer_counter.h"

namespace ts {

OfferCounterStep NextOfferCount(const OfferCounterValue& value) {
  using Kind = OfferCounterValue::Kind;
  if (value.kind == Kind::NotANumber) return {};
  const uint32_t shown = value.kind == Kind::Missing ? 0 : value.number;
  // Compare before adding, so that no stored value can overflow the count.
  if (shown >= kMaxOffers) return {};
  return {true, shown + 1};
}

}  // namespace ts
