#pragma once
// The client's side of the paint probes (paint_probes.h): its windows' frames
// as it painted them, and the probes of a batch of commands.
#include <windows.h>

#include "tools/tablesim/paint_probes.h"

namespace ts::sim {

// A window's client area as this process painted it (its own surface, which
// the window system shows later). Empty for a hidden or minimised window.
Frame CaptureOwnFrame(HWND window);

// Adds the probes of one window repainted during a batch: changed pixels
// between `before` and the window as it is now, each one seen on the screen
// (not covered by a window above it, inside its parents and the screen).
void AddWindowProbes(HWND window, const Frame& before, PaintProbeSet& set);

}  // namespace ts::sim
