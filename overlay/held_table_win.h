#pragma once
// The table the overlay holds: its window and the one device context of it,
// which the table readers read through the reading context.
#include <windows.h>

#include "platform/handles_win.h"
#include "reading/core/pixels_win.h"
#include "reading/windows/window_helpers.h"

namespace ts {

struct HeldTable {
  HWND TableWindow = nullptr;
  // The table's process and executable path, learnt at the attach.
  KnownProcess Process;
  WindowDC TableDC;
  DcPixelSource Surface;
};

}  // namespace ts
