/*
 * Runs the amounts step of one tick and formats money for its labels. RunAmountsStep first makes
 * sure the read flag is on; for MpPoker rooms it turns on only when DetectDollarAmounts succeeds.
 * The table is read only when four things hold: the player is seated and in the hand, pot odds are
 * on, the flag is on, and at least one override text is empty. In that case pot and call are read
 * inside one tick capture, stored in the model and shown, and ComputeAdvice runs if only the
 * amounts changed. In every other case the amounts and the pot-odds ratio are zeroed, a status
 * text is shown and the pot-odds caption is cleared.
 */
#include "overlay/amounts_step.h"

#include "engine/advice.h"
#include "engine/engine_view.h"
#include "platform/unique_handle.h"
#include "reading/core/rooms.h"

namespace ts {

std::string MoneyText(Money amount) {
  const bool negative = amount < 0;
  // The magnitude is taken in unsigned arithmetic. 0 minus the unsigned value gives the absolute
  // value even for the most negative Money, where negating the signed value would overflow.
  // Example with a four-digit scale: -2500 gives whole 0 and frac 2500, and the result is "-.25".
  // 12500000 gives "1250". 0 gives "0".
  const uint64_t a = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  const uint64_t whole = a / kMoneyScale;
  const uint64_t frac = a % kMoneyScale;
  std::string s = negative ? "-" : "";
  if (whole != 0 || frac == 0) s += std::to_string(whole);
  if (frac != 0) {
    // Adding the scale keeps the leading zeros of the fraction: frac 50 becomes 10050, then
    // "0050", then "005" after trimming. The trim loop stops because a non-zero fraction always
    // has a non-zero digit.
    std::string digits = std::to_string(frac + kMoneyScale).substr(1);  // four digits
    while (digits.back() == '0') digits.pop_back();
    s += "." + digits;
  }
  return s;
}

namespace {

// "(" + text + ")"; a status text not given yet reads "(Waiting)" rather
// than an empty pair of brackets.
std::string Bracketed(const std::string& text) { return text.empty() ? kAmountsWaiting : "(" + text + ")"; }

}  // namespace

void RunAmountsStep(EngineContext& engine, const OverlayState& overlay, int16_t roomId, AmountsStepPorts& ports,
                    bool changed) {
  TableModel& m = engine.Model;
  const std::string& potOverride = overlay.PotOverrideText;
  const std::string& callOverride = overlay.CallOverrideText;
  engine.View.SetForeColor(EngineLabel::PotOdds, kColorBlack);
  // The MpPoker family's amounts are read once their form is recognised.
  if (!ports.PotReadEnabled) ports.PotReadEnabled = IsMpPokerRoom(roomId) ? ports.Readers.DetectDollarAmounts() : true;

  const bool seated = m.MySeat >= 1 && m.MySeat <= 10;
  const bool inHand = seated && m.SeatState[static_cast<size_t>(m.MySeat)] == kSeatInHand;
  const bool potOdds = engine.Opt.chkPotOdds;
  // The status texts are chosen in order. A pot-odds setting that is off wins first. Next comes
  // "(Waiting)" when there is no pot override and the player is not in the hand. Otherwise each
  // override is shown in brackets, or "(Waiting)" where it is empty.
  if ((potOverride.empty() || callOverride.empty()) && inHand && potOdds && ports.PotReadEnabled) {
    bool amountsChanged = false;
    {
      ports.Readers.OpenTickCapture();
      auto close = OnScopeExit([&] { ports.Readers.CloseTickCapture(); });
      if (potOverride.empty()) {
        const Money pot = ports.Readers.ReadPot();
        if (pot != m.PotSize) amountsChanged = true;
        m.PotSize = pot;
      } else {
        m.PotSize = 0;
      }
      if (callOverride.empty()) {
        const Money call = ports.Readers.ReadAmountToCall();
        if (call != m.AmountToCall) amountsChanged = true;
        m.AmountToCall = call;
      } else {
        m.AmountToCall = 0;
      }
    }
    const std::string call = m.AmountToCall > 0 ? MoneyText(m.AmountToCall) : "";
    if (potOverride.empty() && callOverride.empty()) {
      ports.View.SetPotSizeText(MoneyText(m.PotSize));
      ports.View.SetAmountToCallText(m.AmountToCall > 0 ? call : kCallWaiting);
    } else if (potOverride.empty()) {
      ports.View.SetPotSizeText(MoneyText(m.PotSize));
      ports.View.SetAmountToCallText("(" + callOverride + ")");
    } else {
      ports.View.SetPotSizeText("(" + potOverride + ")");
      ports.View.SetAmountToCallText(call);
    }
    // Only the amounts changed: the pot odds and the advice are renewed at
    // once; a change of cards or seats gets a full refresh at the tick's end.
    if (amountsChanged && !changed) ComputeAdvice(engine);
    return;
  }
  m.PotSize = 0;
  m.AmountToCall = 0;
  m.PotOddsRatio = 0;
  if (!potOdds) {
    ports.View.SetPotSizeText(kAmountsDisabled);
    ports.View.SetAmountToCallText(kAmountsDisabled);
  } else if (potOverride.empty() && !inHand) {
    ports.View.SetPotSizeText(kAmountsWaiting);
    ports.View.SetAmountToCallText(kAmountsWaiting);
  } else {
    ports.View.SetPotSizeText(Bracketed(potOverride));
    ports.View.SetAmountToCallText(Bracketed(callOverride));
  }
  engine.View.SetCaption(EngineLabel::PotOdds, "");
}

}  // namespace ts
