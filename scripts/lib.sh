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

# --- Wine on Xvfb -----------------------------------------------------------
# A run has desktop 0, where every Windows test that does not need the screen
# to itself runs, and desktops 1..N for the DESKTOP tests, one such test at a
# time each (ctest hands them out as the resource "desktops"). A desktop is an
# Xvfb of its own, a Wine prefix of its own and that prefix's wineserver, so
# nothing one desktop's test does (windows, focus, settings, a process left
# behind) reaches another. Every prefix is a fresh copy of one prepared base.
# The run's folder holds d<n>/ (prefix), d<n>.env (what a program on desktop
# n needs), the Xvfb servers' pid files, and resources.json for ctest.

# No Mono, no Gecko; and no debugger for a program that crashes: it ends at
# once with its exception code, where Wine's automatic debugger would hold it
# (and its windows) in the prefix, answering nothing, until the test's time
# ran out and after.
TS_WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"

# Every Wine program starts with the address space laid out the same way.
# Wine's loader sits at a fixed address (0x7d000000) and the kernel puts the
# loader's heap anywhere in the gigabyte above it; a start that finds that heap
# over the page Wine maps at 0x7ffe0000 (the shared user data) ends at once,
# with status 1 and nothing but Wine's "failed to map the shared user data"
# to say why. That is about one start in a few thousand: a test that failed
# now and then after 0.2 s with no output. A program keeps the layout rule
# for every program it starts, so the first Wine program of a chain is enough
# (scripts/wine-exec starts every test program so).
ts_wine_fixed() { # command...
  setarch "$(uname -m)" --addr-no-randomize "$@"
}

ts_wine_env() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES=$TS_WINEDLLOVERRIDES
  export WINEARCH=win64
  # Wine sees no font of the machine's, only its own (fonts-wine).
  export FONTCONFIG_FILE=$TS_ROOT/scripts/fonts.conf
}

# Starts an Xvfb on the first free display; writes the display's number to
# <file> and the server's pid to <file>.pid. The server picks the number
# itself (-displayfd) under the X lock files, so checkouts that start their
# servers at the same moment never collide.
ts_xvfb_start() { # file
  local out=$1 i
  rm -f "$out"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out" >/dev/null 2>&1 &
  echo $! >"$out.pid"
  for i in $(seq 400); do
    [ -s "$out" ] && break
    sleep 0.05
  done
  [ -s "$out" ] || { echo "Xvfb did not start" >&2; return 1; }
}

# Ends a server this run started, by the pid in its file; a pid file left by
# an earlier run is trusted only while its process is still an Xvfb or a
# wineserver.
ts_wine_end_pid() { # pid file
  local pid
  pid=$(cat "$1" 2>/dev/null) || return 0
  rm -f "$1"
  [ -n "$pid" ] && grep -qaE '^(Xvfb|/usr/lib/wine/wineserver|wineserver)' "/proc/$pid/cmdline" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  # Our own child: reap it. An earlier run's: wait until it is gone.
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
}

# The prepared prefix every desktop starts from, made once per build folder
# (again when Wine or the font set-up changes).
ts_wine_base() {
  local base=$TS_BUILD/wine/base stamp
  stamp="$(wine --version 2>/dev/null) $(cksum <"$FONTCONFIG_FILE")"
  [ -f "$base/.ts-ready" ] && [ "$(cat "$base/.ts-ready")" = "$stamp" ] && return 0
  echo "== preparing the Wine prefix"
  rm -rf "$base"
  mkdir -p "$base"
  ts_xvfb_start "$TS_WINE_RUN/base.display" || return 1
  DISPLAY=":$(cat "$TS_WINE_RUN/base.display")" WINEPREFIX=$base ts_wine_fixed wineboot -i >/dev/null 2>&1 || true
  # The prefix's own (passing) server writes the registry out when it ends.
  WINEPREFIX=$base wineserver -w >/dev/null 2>&1 || true
  ts_wine_end_pid "$TS_WINE_RUN/base.display.pid"
  [ -f "$base/system.reg" ] || { echo "wineboot did not prepare $base" >&2; return 1; }
  echo "$stamp" >"$base/.ts-ready"
}

# A desktop's prefix: the base's program files (hundreds of megabytes that
# nothing writes) are hard links, every other file a copy of its own.
ts_wine_copy_prefix() { # from to
  rm -rf "$2"
  cp -a --link "$1" "$2"
  local f
  find "$2" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.nls' -o -iname '*.sys' \
    -o -iname '*.drv' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
    -o -iname '*.ds' \) -print0 |
    while IFS= read -r -d '' f; do cp -p "$f" "$f.ts-copy" && mv -f "$f.ts-copy" "$f"; done
}

ts_wine_desktop_start() { # number
  local n=$1 dir=$TS_WINE_RUN/d$1
  ts_xvfb_start "$TS_WINE_RUN/d$n.display" || return 1
  ts_wine_copy_prefix "$TS_BUILD/wine/base" "$dir"
  printf 'export DISPLAY=:%s WINEPREFIX=%q\n' "$(cat "$TS_WINE_RUN/d$n.display")" "$dir" >"$TS_WINE_RUN/d$n.env"
  # shellcheck disable=SC1090
  source "$TS_WINE_RUN/d$n.env"
  # The prefix's server, kept running for the whole run. Without -f it
  # returns once it listens, so no program of ours can start a second,
  # passing one first (see scripts/wineserver-persistent).
  wineserver -p || { echo "the wineserver of desktop $n did not start" >&2; return 1; }
  ts_wine_keep_desktop "$n" || return 1
  # The prefix's services start now too (the keeper may not need them all),
  # with their output in the run's log.
  ts_wine_fixed wine cmd.exe /c exit </dev/null || true
}

# Keeps desktop n in use for the whole run, so that its desktop process (the
# owner of the desktop window) is the one its start began, with its output in
# the run's log. Wine starts a desktop's process when a program first asks for
# the desktop window, and ends it a second after the last program using the
# desktop has ended; the next program to ask starts a new one. A desktop
# process keeps the Unix standard error of the program that started it (Wine
# hands it to every process a program starts, for its own messages), so one
# started by a test held that test's output past the test's end; and one
# started while its starter was being ended was never ended at all. The keeper
# (scripts/desktop-keeper.cpp) asks for the desktop window and stays a user of
# the desktop, with a window nobody sees, until ts_wine_stop ends every
# program of the prefix. The desktop counts as kept once its desktop process
# runs: the start waits for it and fails, naming the desktop, without it.
TS_KEEPER_WAIT=${TS_KEEPER_WAIT:-180} # seconds at most, against a real hang
ts_wine_keep_desktop() { # number
  local log=$TS_WINE_RUN/d$1.keeper.log keeper until=$((SECONDS + TS_KEEPER_WAIT)) why
  ts_wine_fixed wine "$TS_WINE_KEEPER" </dev/null >"$log" 2>&1 &
  keeper=$!
  while :; do
    grep -q '^ready' "$log" 2>/dev/null && ts_wine_desktop_process >"$TS_WINE_RUN/d$1.desktop-pid" && return 0
    if ! kill -0 "$keeper" 2>/dev/null; then
      why="its keeper ended"
      break
    fi
    if [ $SECONDS -ge $until ]; then
      why="$TS_KEEPER_WAIT s after its keeper started"
      break
    fi
    sleep 0.05
  done
  echo "desktop $1 ($WINEPREFIX) has no desktop process: $why; the keeper said:" >&2
  cat "$log" >&2
  return 1
}

# The pids of the processes of this shell's Wine prefix (WINEPREFIX) whose
# command line matches <pattern> (pgrep's extended expression).
ts_wine_prefix_processes() { # pattern
  local p
  for p in $(pgrep -f "$1"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=${WINEPREFIX:-}" && echo "$p"
  done
  return 0
}

# The pid of the desktop process of this shell's prefix; false when it has none.
ts_wine_desktop_process() {
  local pids
  pids=$(ts_wine_prefix_processes 'explorer\.exe /desktop')
  [ -n "$pids" ] && echo "$pids"
}

# The keeper, built for this machine's Wine from its source when that is newer.
ts_wine_build_keeper() {
  export TS_WINE_KEEPER=$TS_BUILD/wine/desktop-keeper.exe
  local source=$TS_ROOT/scripts/desktop-keeper.cpp
  [ "$TS_WINE_KEEPER" -nt "$source" ] && return 0
  x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static -s -o "$TS_WINE_KEEPER" "$source"
}

# Ends each desktop's server with every Wine process in it, all side by side
# (one takes seconds).
ts_wine_kill_servers() {
  local d p pids=()
  for d in "$TS_WINE_RUN"/d*/; do
    [ -f "$d/system.reg" ] || continue
    WINEPREFIX=${d%/} wineserver -k >/dev/null 2>&1 &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || true; done
}

# Ends the run's Xvfb servers, side by side (one takes a second or two to go).
ts_wine_end_displays() {
  local f p pids=()
  for f in "$TS_WINE_RUN"/*.pid; do
    [ -e "$f" ] || continue
    ts_wine_end_pid "$f" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || true; done
}

# Stops whatever an earlier run in this build folder left running.
ts_wine_clear_run() {
  ts_wine_kill_servers
  ts_wine_end_displays
  rm -rf "$TS_WINE_RUN"
}

# ts_wine_start [N [S]]: desktop 0 and N more desktops for the DESKTOP tests
# (default 0: they then take turns on desktop 0), and S spare desktops after
# those that ctest does not hand out (for a program that needs a screen to
# itself beside the tests). Exports desktop 0 as this shell's DISPLAY and
# WINEPREFIX, and TS_WINE_RUN for scripts/wine-exec.
ts_wine_start() {
  local extra=${1:-0} spare=${2:-0} n status=0 pids=()
  ts_wine_env
  export TS_WINE_RUN=$TS_BUILD/wine/run
  ts_wine_clear_run
  mkdir -p "$TS_WINE_RUN"
  trap ts_wine_stop EXIT
  ts_wine_base || return 1
  ts_wine_build_keeper || return 1
  # A Wine program that finds no server starts one; Debian's starts it passing
  # (-p0: it ends as soon as no program is left), and every later program
  # then starts the whole prefix anew (server, services, desktop process),
  # which makes each one take many seconds. Any server a program starts here
  # stays up instead, and is noted in the run's folder.
  export WINESERVER=$TS_ROOT/scripts/wineserver-persistent
  # The desktops start side by side.
  for n in $(seq 0 $((extra + spare))); do
    (ts_wine_desktop_start "$n") >"$TS_WINE_RUN/d$n.log" 2>&1 &
    pids+=($!)
  done
  for n in "${pids[@]}"; do wait "$n" || status=1; done
  [ $status -eq 0 ] || { cat "$TS_WINE_RUN"/d*.log >&2; ts_wine_stop; return 1; }
  echo "== $((extra + spare + 1)) desktop(s), each kept, with its desktop process (pids $(cat "$TS_WINE_RUN"/d*.desktop-pid | tr '\n' ' '| sed 's/ $//'))"
  # Without desktops of their own the DESKTOP tests take turns on desktop 0
  # (scripts/wine-exec), and ctest gets no resource file.
  if [ "$extra" -gt 0 ]; then
    {
      printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktops": ['
      for n in $(seq 1 "$extra"); do
        [ "$n" -gt 1 ] && printf ', '
        printf '{"id": "%s", "slots": 1}' "$n"
      done
      printf ']}]}\n'
    } >"$TS_WINE_RUN/resources.json"
  fi
  # shellcheck disable=SC1091
  source "$TS_WINE_RUN/d0.env"
}

ts_wine_stop() {
  [ -n "${TS_WINE_RUN:-}" ] && [ -d "$TS_WINE_RUN" ] || return 0
  # Each prefix's server with every Wine process in it, then the displays.
  ts_wine_kill_servers
  ts_wine_end_displays
  return 0
}

# Lists the cases of every Windows test program, side by side on desktop 0
# (ctest would list them one program after another when it starts).
ts_discover_windows_tests() {
  find "$TS_BUILD/win" -name '*_include.cmake' -print0 |
    xargs -0 -r -P "$TS_JOBS" -I{} cmake -DINCLUDE={} -P "$TS_ROOT/cmake/TsDiscover.cmake" >/dev/null
}

# ctest in the Windows build with the run's desktops (after ts_wine_start N).
# ctest starts the tests that took longest first when it knows their times (it
# keeps them in Testing/Temporary/CTestCostData.txt after each run); a fresh
# build starts from scripts/windows-test-costs.txt (ts_save_windows_test_costs
# writes it), so that a long test does not start last and hold up the end.
ts_ctest_windows() { # ctest arguments...
  local spec=() costs=$TS_BUILD/win/Testing/Temporary/CTestCostData.txt
  [ -f "$TS_WINE_RUN/resources.json" ] && spec=(--resource-spec-file "$TS_WINE_RUN/resources.json")
  if [ ! -f "$costs" ]; then
    mkdir -p "$(dirname "$costs")"
    cp "$TS_ROOT/scripts/windows-test-costs.txt" "$costs"
  fi
  (cd "$TS_BUILD/win" && ctest "${spec[@]}" "$@")
}

# The times of this build's Windows tests (ctest's averages over its runs) into
# scripts/windows-test-costs.txt: only the tests of 2 s or more, whose order
# matters, in ctest's format (name, runs, seconds), and only those the build
# still declares (ctest keeps the times of tests gone or renamed). A name with
# a blank in it (a parameterised case's) is left out: ctest cannot read its
# time back.
ts_save_windows_test_costs() {
  local declared
  declared=$(cd "$TS_BUILD/win" && ctest -N | sed -nE 's/^ *Test +#[0-9]+: //p')
  sed '/^---/,$d' "$TS_BUILD/win/Testing/Temporary/CTestCostData.txt" |
    awk 'FNR == NR { declared[$0] = 1; next }
      NF == 3 && $3 + 0 >= 2 && ($1 in declared) { printf "%s 1 %.1f\n", $1, $3 }' <(printf '%s\n' "$declared") - |
    LC_ALL=C sort >"$TS_ROOT/scripts/windows-test-costs.txt"
}

# --- A test program's output ------------------------------------------------
# scripts/wine-exec gives each Windows program a named pipe of its own for its
# output, and a copier (tee) hands what comes through it to ctest, and to a
# copy for the program's verdict. Wine gives every process a program starts
# the program's Unix standard error, so a process the program left behind, or
# one Wine started for it, holds that pipe, never ctest's. The copier sees the
# pipe's end once the last holder has closed it: that costs nothing whatever
# runs beside. When the end has not come a few seconds after the program
# ended, the holders are named (a look at every process's open files, only
# then) and the copier is ended, so the test still ends with its program.

# The desktop ctest gave the running test (resource "desktops"), as the file
# of what a program on it needs (d<n>.env); nothing when it gave none.
ts_wine_test_desktop_env() {
  local desktop=${CTEST_RESOURCE_GROUP_0_DESKTOPS:-}
  [ -n "$desktop" ] && [ -n "${TS_WINE_RUN:-}" ] || return 0
  desktop=${desktop#id:}
  desktop=${desktop%%,*}
  [ -f "$TS_WINE_RUN/d$desktop.env" ] && echo "$TS_WINE_RUN/d$desktop.env"
  return 0
}

# Runs <command> with its output through a pipe of its own, handed on to this
# shell's output, until the program and every process holding the pipe have
# ended, or a few seconds after the program while holders remain (they are
# then told). Passes the program's status on; TS_OUTPUT_COPY is a file that
# holds what it printed, for the caller to read and remove.
ts_run_with_output() { # name-of-the-test command...
  local name=$1 dir copier pid status
  shift
  dir=$(mktemp -d "${TS_WINE_RUN:-${TMPDIR:-/tmp}}/output-XXXXXX") || return 1
  TS_OUTPUT_COPY=$dir.copy
  mkfifo "$dir/pipe" || { rm -rf "$dir"; return 1; }
  tee "$TS_OUTPUT_COPY" <"$dir/pipe" &
  copier=$!
  ts_wine_fixed "$@" >"$dir/pipe" 2>&1 </dev/null &
  pid=$!
  wait "$pid"
  status=$?
  ts_end_output "$copier" "$dir/pipe" "$name"
  rm -rf "$dir"
  return "$status"
}

# After the program has ended: waits up to 3 s for the copier to reach the
# end of the output (a process that is ending with the program gets that time
# to go), and otherwise names the holders and ends the copier.
ts_end_output() { # copier pipe name-of-the-test
  local holders
  for _ in $(seq 60); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return 0; }
    sleep 0.05
  done
  holders=$(ts_file_holders "$2" "$1")
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  [ -z "$holders" ] || ts_report_output_holders "$3" "$holders"
  return 0
}

# Every process but <except> that holds <file> open, one "pid <n>: <command
# line>" each. A process that ends while it is looked at is left out, and
# says nothing.
ts_file_holders() { # file except-pid
  local pattern link pid command
  pattern=$(printf '%s' "$1" | sed 's/[][*?\\]/\\&/g')
  find /proc/[0-9]*/fd -maxdepth 1 -lname "$pattern" 2>/dev/null | while read -r link; do
    pid=${link#/proc/}
    pid=${pid%%/*}
    [ "$pid" = "${2:-}" ] && continue
    command=$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null) || continue
    [ -n "$command" ] && printf 'pid %s: %s\n' "$pid" "$command"
  done | sort -u
}

# Says which processes still held a program's output a few seconds after the
# program ended: in the program's output, and in the run's list that
# scripts/test prints at its end ($TS_HELD_OUTPUT_LIST instead, when set).
ts_report_output_holders() { # name-of-the-test holders
  local line list=${TS_HELD_OUTPUT_LIST:-${TS_WINE_RUN:+$TS_WINE_RUN/held-output.log}}
  {
    echo "wine-exec: $1 has ended, but its output is still held open by:"
    printf '%s\n' "$2" | sed 's/^/   /'
  } >&2
  [ -n "$list" ] || return 0
  while IFS= read -r line; do printf '%s: %s\n' "$1" "$line"; done <<<"$2" >>"$list"
}

# Notes a Wine test program's start in the run's folder, with its kind: "list"
# (a program listing its cases for ctest), "whole" (a program, or a shard of
# one, run as one test) or "case" (one case of a DESKTOP program).
ts_count_program_start() { # kind name-of-the-test
  [ -n "${TS_WINE_RUN:-}" ] && [ -d "$TS_WINE_RUN" ] || return 0
  printf '%s %s\n' "$1" "$2" >>"$TS_WINE_RUN/program-starts.log"
}

# --- A program run whole ----------------------------------------------------
# Under Wine a test program whose cases show no window runs as one test of
# ctest's, or as a few shards (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX), not as one test a case (cmake/TsTesting.cmake): a Wine
# program start costs far more than most such cases, and starts do not run
# side by side any faster than one after another. ctest's second try
# (--repeat until-pass:2) stays one of cases: the first try leaves the cases
# that failed in the run's folder, the second runs only those and names each
# that then passed in the run's list of second tries (second-tries.log).

# True at a second try of <test> after a first that named the cases it lost:
# TS_BATCH_LOST is then their list. When the first ran to its end,
# TS_BATCH_FILTER is their filter and the shard's share is dropped (the filter
# names exactly the cases to run); after one that died, the second runs its
# share whole, as the cases after the one that died never ran.
ts_batch_second_try() { # test
  local lost=${TS_WINE_RUN:-}/batch/$1
  [ -n "${TS_WINE_RUN:-}" ] && [ -s "$lost.lost" ] || return 1
  TS_BATCH_LOST=$(cat "$lost.lost")
  if [ -e "$lost.died" ]; then
    TS_BATCH_FILTER=
  else
    TS_BATCH_FILTER=$(paste -sd: "$lost.lost")
    unset GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX
  fi
  rm -f "$lost.lost" "$lost.died"
}

# The verdict on a program run whole, from its status and what it printed
# (<output>): a run that ran no case fails, a failing first try leaves its
# lost cases for the second, and a second try names each lost case it won
# back. Returns non-zero when the test fails.
ts_batch_verdict() { # test status output
  local test=$1 status=$2 ran lost
  ran=$(tr -d '\r' <"$3" | sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' | tail -n 1)
  if [ "$status" -eq 0 ] && [ "${ran:-0}" -eq 0 ]; then
    echo "wine-exec: $test ran no case" >&2
    return 1
  fi
  lost=$(ts_gtest_lost_cases "$3")
  [ -n "${TS_WINE_RUN:-}" ] || return "$status"
  if [ -n "${TS_BATCH_LOST:-}" ]; then
    grep -vxF -e "$lost" -e '' <<<"$TS_BATCH_LOST" | sed "s/^/$test: /" >>"$TS_WINE_RUN/second-tries.log"
  elif [ "$status" -ne 0 ] && [ -n "$lost" ]; then
    mkdir -p "$TS_WINE_RUN/batch"
    printf '%s\n' "$lost" >"$TS_WINE_RUN/batch/$test.lost"
    [ -n "$ran" ] || : >"$TS_WINE_RUN/batch/$test.died"
  fi
  return "$status"
}

# The cases a GoogleTest run lost, from what it printed: those it says failed,
# and the one it was running when it died.
ts_gtest_lost_cases() { # output
  tr -d '\r' <"$1" | awk '
    /^\[ RUN      \] / { running = $4 }
    /^\[       OK \] / || /^\[  SKIPPED \] / { if ($4 == running) running = "" }
    /^\[  FAILED  \] [^ ]*\./ { name = $4; sub(/,$/, "", name); lost[name] = 1; if (name == running) running = "" }
    END { if (running != "") lost[running] = 1; for (n in lost) print n }' | sort
}

# --- The demo ---------------------------------------------------------------
# Plays scripts/demo-hand.txt with tools/tsdriver on desktop 0 (after
# ts_wine_start): the simulated table, Tablesage.exe over it, the seat taken
# with mouse clicks, the hand street by street; the screen ends up in <png>.
ts_run_demo() { # png
  local out=$1
  rm -f "$out"
  ts_wine_fixed wine "$TS_BUILD/win/bin/tsdriver.exe" "$(ts_winpath "$TS_ROOT/scripts/demo-hand.txt")" --out "$(ts_winpath "$out")" &&
    [ -s "$out" ]
}

# A Windows path for a file of this machine (Wine's drive Z: is /).
ts_winpath() {
  local p
  p=$(realpath -m "$1")
  echo "Z:${p//\//\\}"
}
