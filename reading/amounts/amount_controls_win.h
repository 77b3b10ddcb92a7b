#pragma once
// The Ongame clients' control tree walked for the pot and call labels, and the
// clock, as the amount text readers see them.
#include "reading/amounts/amount_texts.h"

namespace ts {

class Win32AmountControlsEnv : public AmountControlsEnv {
 public:
  // Level 1: up to 10 children of class "AfxWnd70u" with an empty title;
  // level 2: their visible such children; level 3: every enabled, visible
  // child of those, with its title and its window's left edge on the screen.
  std::vector<ControlLabel> WalkAmountControls(WindowHandle parent) override;
  Tick Now() override;
};

}  // namespace ts
