#pragma once
// Amounts some clients give as texts: the Pacific clients' tooltips on the
// bets and the main pot, the Ongame clients' pot and call labels (child
// controls), and the test of an MpPoker table's amounts for a dollar sign.
// Portable: the tooltips come from a TooltipReaderEnv, the labels from an
// AmountControlsEnv, the text line from an injected reader.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "reading/amount_field.h"
#include "reading/amount_state.h"
#include "reading/glyph_templates.h"
#include "reading/tooltip_readers.h"

namespace ts {

// The tooltip list is read again once it is older than the interval (ms).
// "POT" gives the pot (seat is ignored), "CALL" the amount to call of the
// player at seat 1..10; anything else 0.
Money ReadAmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs, const AmountTable& table,
                             PotReadState& state, const AmountFlags& flags, TooltipReaderEnv& env);

// The seat code of a tooltip at (left, top): "1".."10", "M" (the main pot),
// "R" (neither) or "" (no known place). The first for room 3, the second for
// every other room.
std::string SeatFromTipPositionPacific(int32_t left, int32_t top);
std::string SeatFromTipPosition(int32_t left, int32_t top);

// One enabled, visible label of the third level of the Ongame control tree:
// its title and its window's left edge in screen pixels.
struct ControlLabel {
  std::string Title;
  int32_t Left = 0;
};

class AmountControlsEnv {
 public:
  virtual ~AmountControlsEnv() = default;
  // The labels of the window's control tree, in the order of the walk.
  virtual std::vector<ControlLabel> WalkAmountControls(WindowHandle parent) = 0;
  virtual Tick Now() = 0;
};

// The controls are walked again once the last walk is more than 250 ms old.
inline constexpr uint32_t kControlsMaxAgeMs = 250;

// The pot for a key beginning with "P" (any case), else the amount to call.
// window 0 stands for the table's window.
Money ReadAmountFromControls(std::string_view key, WindowHandle window, const AmountTable& table,
                             PotReadState& state, const AmountFlags& flags, AmountControlsEnv& env);

// How the labels of one walk set the pot and the amount to call (also
// PotLabelLeft); what ReadAmountFromControls does with a fresh walk.
void ApplyControlLabels(const std::vector<ControlLabel>& labels, int16_t roomId, PotReadState& state,
                        const AmountFlags& flags);

// A text line read: OcrReadText on the table's surface over (left, top) -
// (right, bottom), the amounts' font set, the given mode and threshold.
using AmountLineReader =
    std::function<std::string(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t mode, int16_t threshold)>;

// The text line reader over the table's surface with the room's glyph
// templates (OcrReadText, debug drawing and the column classifier off).
AmountLineReader OcrLineReader(const PixelSource& dc, int16_t roomId, const GlyphSets& glyphs);

// Whether the table's amounts can be read; writes flags.DollarAmounts (for
// the MpPoker family from one amount read on the table). A read that is no
// amount (0 or less) answers false with DollarAmounts false.
bool DetectDollarAmounts(const AmountTable& table, AmountFlags& flags, const AmountLineReader& readLine);

}  // namespace ts
