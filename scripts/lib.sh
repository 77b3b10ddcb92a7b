# Shared by the set-up scripts: package install, the two builds, and the
# Xvfb + private Wine prefix the Windows programs run in.
# shellcheck shell=bash

TS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TS_BUILD=${TS_BUILD:-$TS_ROOT/build}
TS_JOBS=${TS_JOBS:-$(nproc)}

# fonts-wine holds the fonts the simulated client paints with (Tahoma); it is
# only a recommendation of Wine's packages, which are installed without them.
TS_PACKAGES=(cmake ninja-build g++ make python3 googletest libgtest-dev libgmock-dev
  libbenchmark-dev g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-wine xvfb)

ts_install_packages() {
  local missing=()
  for p in "${TS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "== installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# A developer's machine with ccache shares compiled objects between checkouts
# (worktrees of one repository hit each other's cache); CI has none and builds
# plainly.
ts_launcher_args() {
  command -v ccache >/dev/null 2>&1 || return 0
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$TS_ROOT")}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  echo "-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
}

ts_build_native() { # dir, extra cmake args...
  local dir=$1; shift
  # shellcheck disable=SC2046
  cmake -S "$TS_ROOT" -B "$dir" -G Ninja $(ts_launcher_args) "$@" >/dev/null
  cmake --build "$dir" -j "$TS_JOBS"
}

ts_build_windows() {
  ts_build_native "$TS_BUILD/win" -DCMAKE_TOOLCHAIN_FILE="$TS_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

TS_XVFB_PID=""
TS_WINESERVER_PID=""

# Xvfb on a free display, a private prefix under the build folder and a
# wineserver of our own, so that we stop exactly what we started.
ts_wine_start() {
  export WINEPREFIX=${WINEPREFIX:-$TS_BUILD/wineprefix}
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  # Wine sees no font of the machine's, only its own (fonts-wine).
  export FONTCONFIG_FILE=$TS_ROOT/scripts/fonts.conf
  local n=90
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  TS_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  mkdir -p "$WINEPREFIX"
  wineserver -f -p >/dev/null 2>&1 &
  TS_WINESERVER_PID=$!
  if [ ! -f "$WINEPREFIX/.ts-ready" ]; then
    echo "== preparing the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    touch "$WINEPREFIX/.ts-ready"
  fi
  # Start the prefix's own services now: started by the first test program
  # instead, they would inherit ctest's output pipes and hold them open.
  wine cmd.exe /c exit >/dev/null 2>&1 || true
  trap ts_wine_stop EXIT
}

ts_wine_stop() {
  if [ -n "$TS_WINESERVER_PID" ]; then
    wineserver -k >/dev/null 2>&1 || true
    kill "$TS_WINESERVER_PID" 2>/dev/null || true
    wait "$TS_WINESERVER_PID" 2>/dev/null || true
  fi
  if [ -n "$TS_XVFB_PID" ]; then
    kill "$TS_XVFB_PID" 2>/dev/null || true
    wait "$TS_XVFB_PID" 2>/dev/null || true
  fi
  TS_WINESERVER_PID=""
  TS_XVFB_PID=""
  return 0
}
