/*
 * Wires AmountReadEnv to the real readers held in AmountReadParts. Each method first checks the
 * parts it needs and, when one is null, answers an empty text, 0, false or no children instead of
 * calling through. The tooltip and control methods hand on State's PotReadState and amount flags,
 * so those readers' caches carry over from one call to the next.
 */
#include "reading/amounts/amount_read_env.h"

#include <chrono>

#include "reading/seats/dealer_button.h"
#include "reading/glyphs/ocr.h"
#include "reading/seats/seat_probe.h"

namespace ts {

std::string TableAmountReadEnv::ReadLine(const PixelSource& surface, int32_t left, int32_t top, int32_t right,
                                         int32_t bottom, uint8_t mode, int16_t threshold, bool columnRead) {
  OcrEnv env;
  env.Sets = p_.Glyphs;
  // Without a table the line is read as room 0.
  env.RoomId = p_.Table != nullptr ? p_.Table->RoomId : 0;
  env.ColumnClassifier = p_.ColumnClassifier;
  return OcrReadText(surface, left, top, right, bottom, 0, mode, threshold, columnRead, env);
}

// The clock is picked in order: the parts' own Clock, then the tooltip env's Now, then a steady
// clock in milliseconds. Setting Clock alone overrides the other two.
Tick TableAmountReadEnv::Now() {
  if (p_.Clock != nullptr) return p_.Clock();
  if (p_.TipEnv != nullptr) return p_.TipEnv->Now();
  using namespace std::chrono;
  return static_cast<Tick>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string TableAmountReadEnv::UltimateBetTooltips(std::string_view key) {
  if (p_.Tooltips == nullptr || p_.TipEnv == nullptr) return {};
  return ReadUltimateBetTooltips(key, p_.Tooltips->UltimateBet, p_.TipTable, *p_.TipEnv);
}

std::string TableAmountReadEnv::FullTiltTooltips(std::string_view key, int16_t seat) {
  if (p_.Tooltips == nullptr || p_.TipEnv == nullptr) return {};
  return ReadFullTiltTooltips(key, seat, p_.Tooltips->FullTilt, p_.TipTable, *p_.TipEnv);
}

Money TableAmountReadEnv::AmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs) {
  if (p_.Table == nullptr || p_.State == nullptr || p_.TipEnv == nullptr) return 0;
  return ReadAmountFromToolTips(key, seat, intervalMs, *p_.Table, p_.State->PotRead, p_.State->Flags, *p_.TipEnv);
}

Money TableAmountReadEnv::AmountFromControls(std::string_view key) {
  if (p_.Table == nullptr || p_.State == nullptr || p_.Controls == nullptr) return 0;
  return ReadAmountFromControls(key, 0, *p_.Table, p_.State->PotRead, p_.State->Flags, *p_.Controls);
}

bool TableAmountReadEnv::IsFullSizeBodogTable() {
  return p_.Seats != nullptr && p_.Seats->Env.IsFullSizeBodogTable();
}

// The ts:: qualifier calls the free function of the same name, not this member.
int16_t TableAmountReadEnv::FindDealerButtonSeat() {
  return p_.Seats != nullptr ? ts::FindDealerButtonSeat(*p_.Seats) : 0;
}

std::vector<ChildControl> TableAmountReadEnv::TableChildren() {
  if (p_.Buttons == nullptr || p_.Table == nullptr || p_.Table->TableWindow == 0) return {};
  return p_.Buttons->DirectChildren(p_.Table->TableWindow);
}

}  // namespace ts
