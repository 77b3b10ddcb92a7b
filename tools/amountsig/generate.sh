#!/usr/bin/env bash
# Regenerates reading/glyphs/amount_signatures_generated.txt: builds the Windows tree
# and runs tools/amountsig under the private Wine prefix. Run it whenever the
# simulated client's amount fonts (reading/glyphs/simfonts.h) change.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=../../scripts/lib.sh
source scripts/lib.sh
ts_build_windows
ts_wine_start
out=$(winepath -w "$PWD/reading/glyphs/amount_signatures_generated.txt")
scripts/wine-exec "$TS_BUILD/win/bin/amountsig.exe" "$out"
ts_wine_stop
