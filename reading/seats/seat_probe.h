#pragma once
// What the seat readers (seats holding cards, the dealer button) read: the
// attached table's pixels, its layout points and the few facts of the table
// they depend on, all passed in. ProbeReader reads pixels around one point
// and remembers whether any read failed, so that a rule never decides on a
// pixel that could not be read.
#include <cstdint>

#include "reading/cards/card_reading.h"
#include "reading/core/colour.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers.h"

namespace ts {

struct SeatReadInputs {
  // The table's pixel reader; its TableWindow is the attached table's window.
  TablePixels& Pixels;
  // The attached table's record (the reading context's Room): RoomId,
  // SeatCount and LayoutMode are read.
  const RoomRecord& Room;
  const TableLayout& Layout;
  // The room-69 client's seat buttons and table size.
  CardReadEnv& Env;
  bool SimulatorMode = false;
  bool CarbonHeight573 = false;
  int16_t FullTiltViewStyle = 0;
};

// Reads pixels at offsets from an origin (reading frame) through the table's
// pixel reader, counting reads and noting failed ones.
class ProbeReader {
 public:
  ProbeReader(TablePixels& pixels, TablePoint origin) : pixels_(pixels), origin_(origin) {}
  Colour At(int32_t dx, int32_t dy) { return Abs(origin_.X + dx, origin_.Y + dy); }
  Colour Abs(int32_t x, int32_t y) {
    const Colour c = pixels_.ReadTablePixel(x, y);
    ++reads_;
    if (IsUnreadable(c)) {
      if (reads_ == 1) firstFailed_ = true;
      failed_ = true;
    }
    return c;
  }
  bool AnyFailed() const { return failed_; }
  bool FirstFailed() const { return firstFailed_; }
  int Reads() const { return reads_; }
  TablePoint Origin() const { return origin_; }

 private:
  TablePixels& pixels_;
  TablePoint origin_;
  int reads_ = 0;
  bool failed_ = false;
  bool firstFailed_ = false;
};

inline bool IsWhite(Colour c) { return c == 0xFFFFFFu; }
inline bool IsBlack(Colour c) { return c == 0; }

// The probe-row shift of the Carbon client's 573-pixel-high table, by table
// size and seat, for the seat probes (dealer = false) and the button probes.
int32_t CarbonRowShift(int16_t seatCount, int16_t seat, bool carbonHeight573, bool dealer);

}  // namespace ts
