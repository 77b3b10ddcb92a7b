#pragma once
// The table the overlay holds: its window, its process, the one device
// context of it with the pixel source over that, and the reading context's
// pixel reader linked to them while attached. Release (also at its end)
// unlinks the reader before the device context goes.
#include <windows.h>

#include "platform/handles_win.h"
#include "reading/core/pixels_win.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers.h"

namespace ts {

class HeldTable {
 public:
  explicit HeldTable(TablePixels& reader) : reader_(reader) {}
  ~HeldTable() { Release(); }
  HeldTable(const HeldTable&) = delete;
  HeldTable& operator=(const HeldTable&) = delete;

  HWND Window() const { return window_; }
  WindowHandle Handle() const;
  // The table's process and executable path, learnt at the attach.
  KnownProcess& Process() { return process_; }
  HDC DC() const { return dc_.Get(); }
  const PixelSource& Surface() const { return surface_; }

  // Holds `table`; a different table held before is released first.
  void Hold(HWND table);
  // A table whose device context another part took (identification's
  // adopted Carbon table) becomes the table held, with that device context.
  void Adopt(WindowDC dc);
  // Takes the one device context of `readWindow` (unless one is held) and
  // links the reading context's pixel reader to it.
  void Attach(WindowHandle readWindow);
  // Unlinks the pixel reader, then lets the device context and the window go.
  void Release();

 private:
  TablePixels& reader_;
  HWND window_ = nullptr;
  KnownProcess process_;
  WindowDC dc_;
  DcPixelSource surface_;
};

}  // namespace ts
