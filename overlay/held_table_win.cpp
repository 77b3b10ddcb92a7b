/*
 * Holds one table window and its device context. Attach links the reading context's pixel reader
 * to that context, and Release unlinks the reader before the context and window go.
 */
#include "overlay/held_table_win.h"

#include <utility>

#include "platform/window_handle_win.h"

namespace ts {

WindowHandle HeldTable::Handle() const { return ToWindowHandle(window_); }

void HeldTable::Hold(HWND table) {
  if (window_ != table) Release();
  window_ = table;
}

void HeldTable::Adopt(WindowDC dc) {
  window_ = dc.Window();
  // The pixel source lets go of the old context before the move replaces the old WindowDC.
  surface_.SetDC(nullptr);
  dc_ = std::move(dc);
}

void HeldTable::Attach(WindowHandle readWindow) {
  if (!dc_) dc_ = WindowDC(ToHwnd(readWindow));
  surface_.SetDC(dc_.Get());
  reader_.TableDC = &surface_;
  reader_.TableWindow = readWindow;
}

void HeldTable::Release() {
  reader_.TableDC = nullptr;
  reader_.TableWindow = 0;
  surface_.SetDC(nullptr);
  dc_.Reset();
  window_ = nullptr;
}

}  // namespace ts
