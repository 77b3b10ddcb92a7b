/*
 * Chooses a few changed pixels of a window's frame as probes. First, room is cut to the space left
 * in the set. Every index whose colour differs (every index when the sizes differ) is then
 * collected in row order, and that list is split into equal runs. From each run, the first pixel
 * the visibility test accepts is appended to the set.
 */
#include "platform/paint_probes.h"

#include <algorithm>

namespace ts {
namespace {

bool Differs(const PixelFrame& before, const PixelFrame& after, size_t i) {
  if (before.Width != after.Width || before.Height != after.Height) return true;
  return before.Pixels[i] != after.Pixels[i];
}

}  // namespace

int AddChangedPixels(const PixelFrame& before, const PixelFrame& after, uint64_t window,
                     const std::function<bool(int32_t, int32_t)>& visible, int room,
                     PaintProbeSet& set) {
  room = std::min(room, kMaxPaintProbes - static_cast<int>(set.Count));
  if (room <= 0 || after.Width <= 0) return 0;
  std::vector<size_t> changed;
  for (size_t i = 0; i < after.Pixels.size(); ++i)
    if (Differs(before, after, i)) changed.push_back(i);
  if (changed.empty()) return 0;
  // One probe from each of `room` equal runs of the changed pixels: the
  // first one of its run that can be seen.
  const size_t runs = std::min(changed.size(), static_cast<size_t>(room));
  int added = 0;
  for (size_t k = 0; k < runs; ++k) {
    // For example, 10 changed pixels with room 3 give runs 0-2, 3-5 and 6-9. A run with no visible
    // pixel adds nothing.
    for (size_t j = k * changed.size() / runs; j < (k + 1) * changed.size() / runs; ++j) {
      const size_t i = changed[j];
      const auto x = static_cast<int32_t>(i % after.Width);
      const auto y = static_cast<int32_t>(i / after.Width);
      if (!visible(x, y)) continue;
      set.Probes[set.Count++] = {window, x, y, after.Pixels[i]};
      ++added;
      break;
    }
  }
  return added;
}

}  // namespace ts
