#pragma once
// The tooltip readers on Windows: their environment over the cross-process
// tooltip reading, the system's tick count and the message loop.
#include "reading/tooltips/tooltip_readers.h"
#include "reading/tooltips/tooltips_win.h"

namespace ts {

class Win32TooltipReaderEnv : public TooltipReaderEnv {
 public:
  // reader: the owner-process state the tooltip reading keeps between calls.
  explicit Win32TooltipReaderEnv(ToolTipReaderState& reader) : reader_(reader) {}
  std::vector<TooltipInfo> ReadToolTips(WindowHandle owner) override;
  Tick Now() override;
  void DoEvents() override;

 private:
  ToolTipReaderState& reader_;
};

}  // namespace ts
