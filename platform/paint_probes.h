#pragma once
// How a test in another process knows that a window's paint can be read. A
// window's paint reaches the screen some time after WM_PAINT returns (the
// window system copies the window's surface out later), so a reader in
// another process can still see the previous frame although the painter
// painted and flushed. The painting process therefore compares each window
// as it painted it with an older frame of it (the simulated client: the
// window before a batch of commands; the overlay's test hook: what the
// screen shows at the moment it is asked), and names a few of the changed
// pixels with their new colours; the test side waits until it reads those
// colours back through the window's device context, as the readers read.
// Points that another window covers, or that lie outside the window's shape,
// are left out: no reader sees them either.
#include <cstdint>
#include <functional>
#include <vector>

namespace ts {

inline constexpr int kMaxPaintProbes = 128;

struct PaintProbe {
  uint64_t Window = 0;  // the top-level window's handle (X, Y in its client area)
  int32_t X = 0, Y = 0;  // client coordinates
  uint32_t Color = 0;    // 0x00BBGGRR
};

// The probes of one paint. The simulated client keeps those of its last batch
// of commands in its memory, and the test side reads them whole with
// ReadProcessMemory (both are 64-bit programs built by one compiler, so the
// layout is one); the overlay's test hook writes them into its answer.
struct PaintProbeSet {
  uint32_t Count = 0;
  PaintProbe Probes[kMaxPaintProbes];
};

// A window's client area as 0x00BBGGRR pixels, row by row.
struct PixelFrame {
  int32_t Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;
};

// Adds to `set` up to `room` points of `after` whose colour differs from
// `before` (a frame of another size differs everywhere), spread evenly over
// the changed pixels in row order, skipping those for which visible(x, y)
// says no. Returns how many it added.
int AddChangedPixels(const PixelFrame& before, const PixelFrame& after, uint64_t window,
                     const std::function<bool(int32_t x, int32_t y)>& visible, int room,
                     PaintProbeSet& set);

}  // namespace ts
