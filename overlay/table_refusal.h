#pragma once
// Why the overlay refuses a table at attach; each reason but the first has a
// message of its own.
#include <cstdint>

namespace ts {

enum class TableRefusal : int16_t {
  None = -1,                  // no refusal since the last attach
  NotIdentified = 0,          // no room, or a table another overlay serves
  NotFullSize = 1,            // the client's chat pane shows it is not full size
  TableAndLobbyCombined = 2,  // table and lobby in one window
  WrongDpi = 3,               // the screen is not at 96 DPI
  NotDefaultSize = 4,         // the table could not be put at its default size
};

}  // namespace ts
