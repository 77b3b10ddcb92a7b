#pragma once
// Card reading on Windows: the environment over the window helpers.
#include "reading/cards/card_reading.h"

namespace ts {

// Asks the window system about the attached table (its window, room and
// table size as card reading sees them at the time of the call). The view
// style it reads is kept in the window state too, for the window code.
class Win32CardReadEnv : public CardReadEnv {
 public:
  Win32CardReadEnv(const TablePixels& table, const RoomRecord& room, WindowState& windows)
      : table_(table), room_(room), windows_(windows) {}
  bool IsFullSizeBodogTable() override;
  TablePoint BodogSeatButtonOffset(int16_t seat, bool narrowIsAbsent) override;
  int16_t ReadFullTiltViewStyle() override;

 private:
  const TablePixels& table_;
  const RoomRecord& room_;
  WindowState& windows_;
};

}  // namespace ts
