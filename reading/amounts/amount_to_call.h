#pragma once
// ReadAmountToCall: what the player must put in to call, by the room's client
// family: from tooltips or control labels, the captions of the action
// buttons, a text line in a fixed or probed rectangle, the band of the amount
// to call, glyph segmentation of a band, or the seat-bet sum. Cheap pixel
// probes first decide whether the call control is shown at all.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "reading/amounts/amount_read_env.h"

namespace ts {

// Signal values of ReadAmountToCall besides an amount (0 = nothing read), as
// raw Money values like the parser's -3 (the engine compares them so).
inline constexpr Money kNoCallShown = -1;
inline constexpr Money kCheckShown = -2;

// The amount to call; 0 when nothing could be read; kNoCallShown (-1) when
// no call control is shown; kCheckShown (-2) when a check control is shown.
// The parser's -3 (a "/" at an MpPoker table) passes through. Reads Table
// (RoomId, MySeat, TableDC, TableWindow through Env), LayoutMode, RealMoney,
// Pixels (T(x, y)) and State.SeatBetsCallAmount (the Cake rooms' answer) and
// State.Flags; keeps nothing between calls.
Money ReadAmountToCall(const AmountReadInputs& in);

// The glyph band's text as the amount to call, its blanks removed: "Check"
// gives kCheckShown, a trailing "c" cents, ".", ".." or "..." 0, anything else
// ParseAmount; false (out untouched) for an empty text, which is read again.
bool CallFromGlyphText(std::string_view text, int16_t roomId, const AmountFlags& flags, Money& out);

// The caption rules of the two button families over the table window's
// direct children. afx: the second family (classes "AfxWnd42u" then
// "AfxWnd42"); else class "Button".
Money CallFromButtonCaptions(const std::vector<ChildControl>& children, bool afx, int16_t roomId,
                             const AmountFlags& flags);
// The game client's visible buttons.
Money CallFromVisibleButtons(const std::vector<ChildControl>& children, int16_t roomId, const AmountFlags& flags);

}  // namespace ts
