#pragma once
// The test side of the paint probes (platform/paint_probes.h): waits until a
// paint that another process made can be read from this one.
#include <windows.h>

#include <string>

#include "platform/paint_probes.h"
#include "platform/tests/event_wait.h"

namespace ts::sim {

// How long a paint may take to reach the screen: far longer than it takes on
// a loaded machine, so that only a paint that never arrives fails.
inline constexpr DWORD kPaintWaitMs = test::kEventWaitMs;

// Waits until every probe of the set reads back its colour through its
// window's device context, pumping this thread's messages meanwhile. False
// when a probe does not in time; `why` then names it.
bool WaitUntilProbesRead(const PaintProbeSet& set, std::string& why, DWORD timeoutMs = kPaintWaitMs);

}  // namespace ts::sim
