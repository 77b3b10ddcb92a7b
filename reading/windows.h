#pragma once
// Kept while code still includes it: the window helpers, the per-client rules
// and the covered-table test have headers of their own.
#include "reading/client_rules.h"
#include "reading/table_cover.h"
#include "reading/window_helpers.h"
