#pragma once
// Table size and layout detection: once per attach, the true number of seats
// of the table, the layout it is drawn in, for two rooms the player's own
// seat, and the status texts that stand in for the pot and the amount to call
// where they cannot be read. Every client family has its own evidence: title
// words, the window's size, colours at reading points, the client's seat
// buttons or tooltips, or a question to the user. Portable: everything of the
// window system goes through TableSeatsEnv.
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers.h"
#include "services/language.h"

namespace ts {

class TableSeatsEnv {
 public:
  virtual ~TableSeatsEnv() = default;
  // 0 no font smoothing (or unreadable), 1 standard, 2 ClearType.
  virtual int16_t FontSmoothingType() = 0;
  // The room 10 client's nine-seat answer from its tooltips: "Y", "N", "U".
  virtual std::string FullTiltIs9(WindowHandle tableWindow) = 0;
  virtual int16_t CountBodogSeatButtons(WindowHandle w) = 0;
  virtual int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) = 0;
  // Gives the message loop a turn.
  virtual void DoEvents() = 0;
  // The questions; by default the platform's input box and message box.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText);
  virtual void MsgBox(const std::string& prompt);
  // Ends the program at once (does not return in the program).
  virtual void EndProgram() = 0;
};

// Kept for the life of the process: set when the user has answered one of
// the seat-count questions with a valid size.
struct TableSeatsState {
  bool AskedOnce = false;
};

// What detection reads of the attached table besides its snapshot and room.
struct SeatDetectTable {
  WindowHandle TableWindow = 0;
  bool SimulatorMode = false;  // identification's, for the table last examined
  int16_t ViewStyle = 0;       // FullTiltViewStyle
};

struct TableSeatsResult {
  bool SetsMySeat = false;  // rooms 8 and 69
  int16_t MySeat = 0;
  // Both the same: "" (read normally), "Unsupported", "Clear Type" or
  // "Full Mode Only".
  std::string PotOverrideText;
  std::string CallOverrideText;
  bool Ended = false;  // the user gave no seat count; the program ends
};

// Sets room.SeatCount and room.LayoutMode (room is the context's Room in the
// program); reads pixels through pixels.ReadTablePixel. The questions and
// messages take their words from texts, the program's text table.
TableSeatsResult DetectTableSeats(const WindowInfo& info, RoomRecord& room, const SeatDetectTable& table,
                                  TablePixels& pixels, TableSeatsState& state, TableSeatsEnv& env,
                                  const LanguageTable& texts);

// The pixel probes, as the rules use them (reading points of the table).
bool IsUniformRun(TablePixels& pixels, int32_t x, int32_t y, int32_t length, int32_t step);
bool IsLineAt(TablePixels& pixels, int32_t x, int32_t y, int32_t length, int32_t step, int16_t viewStyle);
bool HasBlueMarks(TablePixels& pixels, int32_t x, int32_t y);
bool IsGreyBox(TablePixels& pixels, int32_t x, int32_t y);

}  // namespace ts
