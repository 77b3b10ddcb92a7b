#pragma once
// The painting side of the paint probes (paint_probes.h): a window's frame as
// its process painted it or as the screen shows it, and the probes of a
// window repainted since an older frame.
#include <windows.h>

#include "platform/paint_probes.h"

namespace ts {

inline constexpr int kProbesPerWindow = 24;

// A window's client area as this process painted it (its own surface, which
// the window system shows later). Empty for a hidden or minimised window.
PixelFrame CaptureOwnFrame(HWND window);

// A window's client area as the screen shows it now, as another process
// reads it (pixels off the screen read black). Empty for a hidden or
// minimised window.
PixelFrame CaptureScreenFrame(HWND window);

// Adds up to `room` probes of one window: the pixels that differ between
// `before` and the window as this process painted it now, each one seen on
// the screen (inside the window's shape, its parents and the screen, and not
// covered by a window above it). Each probe names its point in the top-level
// window.
void AddWindowProbes(HWND window, const PixelFrame& before, PaintProbeSet& set, int room = kProbesPerWindow);

}  // namespace ts
