#pragma once
// What the pot reader and the amount-to-call reader need besides the table's
// pixels: the text-line read, the clock of the Carbon pot's cache, the
// tooltip and control readers of the families that show their amounts as
// texts, two window facts and the table window's direct children (the
// captions of the action buttons). Behind one interface, so that the readers'
// rules run over an in-memory table with a recording fake; TableAmountReadEnv
// below wires the real readers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "platform/ticks.h"
#include "reading/amounts/amount_field.h"
#include "reading/amounts/amount_state.h"
#include "reading/amounts/amount_texts.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/pixel_source.h"
#include "reading/core/table_pixels.h"
#include "reading/tooltips/tooltip_readers.h"
#include "reading/windows/window_helpers.h"

namespace ts {

struct SeatReadInputs;

// One direct child window of the table window as the button paths see it.
struct ChildControl {
  std::string ClassName;
  std::string Title;     // the window text as the client set it (code page 1252)
  bool Visible = false;  // its own visible style bit (IsStyleVisible)
};

// The direct children of a window, in the window system's order.
class ButtonControlsEnv {
 public:
  virtual ~ButtonControlsEnv() = default;
  virtual std::vector<ChildControl> DirectChildren(WindowHandle parent) = 0;
};

class AmountReadEnv {
 public:
  virtual ~AmountReadEnv() = default;
  // OcrReadText over (left, top) - (right, bottom) of the surface (bounds
  // included), font set 0, debug drawing off; columnRead is the amount-glyph
  // flag (the MpPoker family's column classifier).
  virtual std::string ReadLine(const PixelSource& surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               uint8_t mode, int16_t threshold, bool columnRead) = 0;
  // Milliseconds since the system started (wraps).
  virtual Tick Now() = 0;
  // The room-8 and room-10 clients' tooltip readers (their answer texts).
  virtual std::string UltimateBetTooltips(std::string_view key) = 0;
  virtual std::string FullTiltTooltips(std::string_view key, int16_t seat) = 0;
  // The Pacific rooms' tooltips and the Ongame rooms' labels
  // (ReadAmountFromToolTips, ReadAmountFromControls on the table window).
  virtual Money AmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs) = 0;
  virtual Money AmountFromControls(std::string_view key) = 0;
  // Room 69's table window is at full size.
  virtual bool IsFullSizeBodogTable() = 0;
  // The seat showing the dealer button, 0 for none.
  virtual int16_t FindDealerButtonSeat() = 0;
  // The table window's direct children, in the window system's order.
  virtual std::vector<ChildControl> TableChildren() = 0;
};

// Everything ReadPot and ReadAmountToCall read and write. The reading loop
// builds it from its ReadingContext: Table from the context's Room (RoomId,
// SeatCount), the player's seat, identification's simulator and Carbon facts
// and the table surface (Reader.TableDC, or a CapturedArea over it for the
// tick); LayoutMode and RealMoney from Room; Pixels is the context's Reader
// (T(x, y) = ReadTablePixel, which also keeps PixelReadFailed).
struct AmountReadInputs {
  const AmountTable& Table;  // raw reads, captures and line reads go to Table.TableDC
  TablePixels& Pixels;
  AmountState& State;        // the Carbon pot's cache, SeatBetsCallAmount, the amount flags
  AmountReadEnv& Env;
  int16_t LayoutMode = 1;    // Room.LayoutMode
  bool RealMoney = false;    // Room.RealMoneyFlag is "y"
};

// The real readers behind AmountReadEnv. A missing part (null) reads nothing:
// empty texts, 0, false, no children.
struct AmountReadParts {
  const AmountTable* Table = nullptr;  // RoomId, MySeat, TableWindow for the readers below
  AmountState* State = nullptr;        // the tooltip and control caches, the flags
  TooltipReaders* Tooltips = nullptr;  // rooms 8 and 10
  TooltipTable TipTable;               // what those two read of the table
  TooltipReaderEnv* TipEnv = nullptr;  // tooltips, clock and yield of every tooltip reader
  AmountControlsEnv* Controls = nullptr;
  ButtonControlsEnv* Buttons = nullptr;
  const SeatReadInputs* Seats = nullptr;  // the dealer button and room 69's size (its Env)
  const GlyphSets* Glyphs = nullptr;      // the room's glyph templates (null: none)
  AmountGlyphClassifier ColumnClassifier = nullptr;  // the reading context's
  // The clock; without one, the tooltip env's, else a steady clock.
  Tick (*Clock)() = nullptr;
};

class TableAmountReadEnv : public AmountReadEnv {
 public:
  explicit TableAmountReadEnv(const AmountReadParts& parts) : p_(parts) {}
  std::string ReadLine(const PixelSource& surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       uint8_t mode, int16_t threshold, bool columnRead) override;
  Tick Now() override;
  std::string UltimateBetTooltips(std::string_view key) override;
  std::string FullTiltTooltips(std::string_view key, int16_t seat) override;
  Money AmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs) override;
  Money AmountFromControls(std::string_view key) override;
  bool IsFullSizeBodogTable() override;
  int16_t FindDealerButtonSeat() override;
  std::vector<ChildControl> TableChildren() override;

 private:
  AmountReadParts p_;
};

}  // namespace ts
