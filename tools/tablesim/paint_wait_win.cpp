#include "tools/tablesim/paint_wait_win.h"

#include <cstdio>
#include <map>

#include "platform/handles_win.h"
#include "tools/tablesim/driver_win.h"

namespace ts::sim {

bool WaitUntilProbesRead(const PaintProbeSet& set, std::string& why, DWORD timeoutMs) {
  std::map<HWND, WindowDC> dcs;
  auto read = [&](const PaintProbe& p) {
    const auto window = reinterpret_cast<HWND>(p.Window);
    WindowDC& dc = dcs[window];
    if (!dc) dc = WindowDC(window);
    return GetPixel(dc.Get(), p.X, p.Y);
  };
  // Probes are checked in order and one that arrived stays arrived (the
  // painter paints nothing meanwhile), so each look resumes where the last
  // one stopped.
  uint32_t next = 0;
  const uint32_t count = set.Count < kMaxPaintProbes ? set.Count : kMaxPaintProbes;
  const bool painted = WaitFor(
      [&] {
        while (next < count && read(set.Probes[next]) == set.Probes[next].Color) ++next;
        return next == count;
      },
      timeoutMs, 1);
  if (painted) return true;
  const PaintProbe& p = set.Probes[next];
  char text[160];
  std::snprintf(text, sizeof text,
                "the paint did not reach the screen in %u ms: (%d, %d) of window %llx reads %06lx, painted %06x\n",
                static_cast<unsigned>(timeoutMs), static_cast<int>(p.X), static_cast<int>(p.Y),
                static_cast<unsigned long long>(p.Window), static_cast<unsigned long>(read(p)),
                static_cast<unsigned>(p.Color));
  why += text;
  return false;
}

}  // namespace ts::sim
