#pragma once
// The amounts step of the reading loop: while pot odds are on, the pot and
// the amount to call are read from the table, kept in the model and shown on
// the info window; when only the amounts changed in a tick, the pot odds and
// the advice are renewed at once (ComputeAdvice) instead of waiting for a
// full refresh. Portable: the readers and the two labels are reached through
// the interfaces below.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_context.h"
#include "engine/money.h"
#include "overlay/overlay_state.h"

namespace ts {

// The amount readers of the attached table.
class AmountReadPort {
 public:
  virtual ~AmountReadPort() = default;
  // Whether the MpPoker family's amounts are shown in a way the readers
  // understand (DetectDollarAmounts).
  virtual bool DetectDollarAmounts() = 0;
  // ReadPot (argument 0) and ReadAmountToCall: 0 when nothing is read; the
  // amount to call also -1 (no call shown) and -2 (a check shown).
  virtual Money ReadPot() = 0;
  virtual Money ReadAmountToCall() = 0;
  // One capture per tick of what the readers read: opened before the
  // readings, closed after them on every way out.
  virtual void OpenTickCapture() = 0;
  virtual void CloseTickCapture() = 0;
};

// The info window's pot size and call amount (its pot odds go through the
// engine's view).
class AmountsView {
 public:
  virtual ~AmountsView() = default;
  virtual void SetPotSizeText(std::string_view text) = 0;
  virtual void SetAmountToCallText(std::string_view text) = 0;
};

struct AmountsStepPorts {
  AmountReadPort& Readers;
  AmountsView& View;
  // The table's pot and amount to call may be read (the amount flags'
  // PotReadEnabled): false at start and at each attach from the attach
  // window; once true it stays true.
  bool& PotReadEnabled;
};

// One run of the step inside a tick. changed: the tick's change flag (cards,
// seats or dealer changed; the tick then requests a full refresh itself).
void RunAmountsStep(EngineContext& engine, const OverlayState& overlay, int16_t roomId, AmountsStepPorts& ports,
                    bool changed);

// An amount in plain decimal notation: a point before the fraction, no
// grouping, no trailing zeros, no leading blank, no zero before the point
// between -1 and 1: ".5", "1250", "-.25", "0".
std::string MoneyText(Money amount);

// The labels' status texts.
inline constexpr const char* kAmountsDisabled = "(Disabled)";
inline constexpr const char* kAmountsWaiting = "(Waiting)";
inline constexpr const char* kCallWaiting = "(waiting)";

}  // namespace ts
