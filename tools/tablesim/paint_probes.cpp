#include "tools/tablesim/paint_probes.h"

#include <algorithm>

namespace ts::sim {
namespace {

bool Differs(const Frame& before, const Frame& after, size_t i) {
  if (before.Width != after.Width || before.Height != after.Height) return true;
  return before.Pixels[i] != after.Pixels[i];
}

}  // namespace

int AddChangedPixels(const Frame& before, const Frame& after, uint64_t window,
                     const std::function<bool(int32_t, int32_t)>& visible, int room,
                     PaintProbeSet& set) {
  room = std::min(room, kMaxPaintProbes - static_cast<int>(set.Count));
  if (room <= 0 || after.Width <= 0) return 0;
  std::vector<size_t> changed;
  for (size_t i = 0; i < after.Pixels.size(); ++i)
    if (Differs(before, after, i)) changed.push_back(i);
  if (changed.empty()) return 0;
  // Twice as many candidates as places, so that covered ones can be passed
  // over; a visibility check asks the window system, so not every pixel is.
  const size_t candidates = std::min(changed.size(), static_cast<size_t>(room) * 2);
  int added = 0;
  for (size_t k = 0; k < candidates && added < room; ++k) {
    const size_t i = changed[k * changed.size() / candidates];
    const auto x = static_cast<int32_t>(i % after.Width);
    const auto y = static_cast<int32_t>(i / after.Width);
    if (!visible(x, y)) continue;
    set.Probes[set.Count++] = {window, x, y, after.Pixels[i]};
    ++added;
  }
  return added;
}

}  // namespace ts::sim
