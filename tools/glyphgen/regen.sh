#!/usr/bin/env bash
# Regenerates reading/glyphs/glyph_data.cpp: builds the Windows tree and runs the
# generator under Wine. Usage: tools/glyphgen/regen.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
ts_build_windows
ts_wine_start
scripts/wine-exec "$TS_BUILD/win/bin/glyphgen.exe" "$(winepath -w reading/glyphs/glyph_data.cpp)"
ts_wine_stop
