#pragma once
// The table window's direct children (class, title, visible style bit) as
// the amount-to-call reader's button paths walk them.
#include "reading/amounts/amount_read_env.h"

namespace ts {

class Win32ButtonControlsEnv : public ButtonControlsEnv {
 public:
  // The direct children only, in the window system's order (FindWindowEx).
  std::vector<ChildControl> DirectChildren(WindowHandle parent) override;
};

}  // namespace ts
