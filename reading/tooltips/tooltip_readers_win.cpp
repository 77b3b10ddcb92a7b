/*
 * Implements the tooltip readers' environment on Windows by forwarding to the cross-process
 * tooltip reading, the system tick count and the message loop.
 */
#include "reading/tooltips/tooltip_readers_win.h"

#include <windows.h>

#include "platform/app_win.h"

namespace ts {

std::vector<TooltipInfo> Win32TooltipReaderEnv::ReadToolTips(WindowHandle owner) {
  std::vector<TooltipInfo> list;
  ts::ReadToolTips(list, owner, false, reader_);
  return list;
}

Tick Win32TooltipReaderEnv::Now() { return GetTickCount(); }

void Win32TooltipReaderEnv::DoEvents() { ts::DoEvents(); }

}  // namespace ts
