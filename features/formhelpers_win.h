#pragma once
// Small services for the program's windows.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/font_smoothing_win.h"  // GetFontSmoothingType, once declared here
#include "platform/forms_win.h"

namespace ts {

// Makes the window topmost or releases it, without moving, sizing or
// activating it.
void SetFormOnTop(HWND window, bool onTop);
void SetFormOnTop(Form& form, bool onTop);

// Cuts a form down to its frame and title bar plus the rectangles of the
// labels, command buttons, images and picture boxes placed directly on it
// (hidden ones too: the overlay parks them outside the window). A minimised
// form is left as it is.
void ApplyFormTransparency(Form& form);

// True when the default printer's font list holds the font; false when it
// does not or cannot be read (no printer).
bool IsFontInstalled(const std::string& fontName);

}  // namespace ts
