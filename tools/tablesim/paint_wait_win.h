#pragma once
// The test side of the paint probes (platform/paint_probes.h): waits until a
// paint that another process made can be read from this one.
#include <string>

#include "platform/paint_probes.h"

namespace ts::sim {

// Waits until every probe of the set reads back its colour through its
// window's device context, pumping this thread's messages meanwhile. False
// when a probe does not in a time far longer than a paint takes on a loaded
// machine; `why` then names it.
bool WaitUntilProbesRead(const PaintProbeSet& set, std::string& why);

}  // namespace ts::sim
