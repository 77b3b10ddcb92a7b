#pragma once
// ParseAmount: the text of one money amount (code page 1252, as recognition,
// a tooltip or a caption gives it) as Money.
#include <cstdint>
#include <string_view>

#include "engine/money.h"

namespace ts {

// The amount readers' flags that the parser reads.
struct AmountFlags {
  bool PotReadEnabled = false;  // the table's pot and amount to call may be read
  bool DollarAmounts = false;   // the table writes its amounts with a leading "$"
};

// 0 when the text holds no digit (or its value is out of range); -3 for a
// text holding "/" at a table of the MpPoker family. roomId: the table's room
// (the reading context's Room.RoomId); 0 or -1 for none.
Money ParseAmount(std::string_view text, int16_t roomId = 0, const AmountFlags& flags = {});

}  // namespace ts
