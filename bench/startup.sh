#!/usr/bin/env bash
# Start-up against a minimal Qt program with a menu bar and a line edit, in
# alternating runs under one Xvfb; medians:
#   startup-vs-minimal-qt: the time from launch until the main window's first
#     paint;
#   startup-all-windows-vs-minimal-qt: the time from launch until every window
#     the program shows at start has painted (Korvo's main window and about
#     box; the minimal program's one window);
#   rss-vs-minimal-qt: the peak resident memory (VmHWM) shortly after that;
#   startup-instructions-vs-minimal-qt: the instructions (callgrind's Ir, every
#     thread) from launch until the main window's first paint, for
#     information beside the times: it does not vary with the machine's load,
#     and shows where a change of the times comes from. It has no goal
#     (goal=info).
#   startup.sh KORVO MINIMAL_QT FIRST_PAINT [RUNS] [COUNTED_RUNS]
# FIRST_PAINT is the helper that launches a program and watches the screen
# for its windows' first frames (see FirstPaint.cpp for how and why). Every
# wait here is bounded.
set -euo pipefail
korvo=$1
minimal=$2
first_paint=$3
runs=${4:-15}
counted_runs=${5:-3}
# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
# shellcheck source=SCRIPTDIR/lib.sh
. "$(dirname "$0")/lib.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
start_xvfb "$tmp" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$tmp" HOME="$tmp"

# The beginnings of the names of the windows each program shows at start, its
# main window first.
korvo_windows=(Korvo "About Korvo")
minimal_windows=(Minimal)

# Appends "main_ms all_ms peak_kib" for one start of a program; the helper
# bounds its own waits (10 s to the last first paint, 5 s to end), and
# timeout bounds the helper. A start that fails is reported and left out.
measure() {   # program, output, window names...
  local program=$1 out=$2
  shift 2
  timeout 30 "$first_paint" "$@" -- "$program" >>"$out" || echo "startup.sh: a start of $program failed" >&2
}

# shellcheck disable=SC2317  # both are called by alternate, in lib.sh
measure_korvo() { measure "$korvo" "$tmp/korvo" "${korvo_windows[@]}"; }
# shellcheck disable=SC2317
measure_baseline() { measure "$minimal" "$tmp/minimal" "${minimal_windows[@]}"; }

measure "$korvo" /dev/null "${korvo_windows[@]}"   # warm the caches once for both
measure "$minimal" /dev/null "${minimal_windows[@]}"
: >"$tmp/korvo"; : >"$tmp/minimal"
alternate "$runs"

if [ ! -s "$tmp/korvo" ] || [ ! -s "$tmp/minimal" ]; then
  echo "startup.sh: no start succeeded" >&2
  exit 1
fi
report startup-vs-minimal-qt 1.15 1 ms %.1f "$tmp/korvo" "$tmp/minimal"
report startup-all-windows-vs-minimal-qt 1.30 2 ms %.1f "$tmp/korvo" "$tmp/minimal"
report rss-vs-minimal-qt 1.10 3 KiB %d "$tmp/korvo" "$tmp/minimal"

# Appends the millions of instructions of one start under callgrind up to
# the first frame the program hands to the X server (callgrind's first dump,
# after the first QBackingStore::flush, in the file named with the process id
# the helper prints). The helper ends the program at its first paint; where
# valgrind acts on that varies, so the count stops at the flush instead. A
# forked child (libdbus starting dbus-launch when no session bus runs) writes
# a file of its own, which is not read.
count() {   # program, output, window names...
  local program=$1 out=$2 line
  shift 2
  if line=$(timeout 300 "$first_paint" --timeout 120 --end-at-first-paint "$@" -- \
    valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
    --callgrind-out-file="$tmp/callgrind.%p" "$program") \
    && [ -s "$tmp/callgrind.${line#* }.1" ]; then
    awk '/^summary:/ { printf "%.2f\n", $2 / 1e6 }' "$tmp/callgrind.${line#* }.1" >>"$out"
  else
    echo "startup.sh: a counted start of $program failed" >&2
  fi
  rm -f "$tmp"/callgrind.*
}

command -v valgrind >/dev/null || { echo "startup.sh: valgrind is missing: no instruction counts" >&2; exit 0; }
measure_korvo() { count "$korvo" "$tmp/korvo-ir" "${korvo_windows[@]}"; }
measure_baseline() { count "$minimal" "$tmp/minimal-ir" "${minimal_windows[@]}"; }
: >"$tmp/korvo-ir"; : >"$tmp/minimal-ir"
alternate "$counted_runs"
if [ ! -s "$tmp/korvo-ir" ] || [ ! -s "$tmp/minimal-ir" ]; then
  echo "startup.sh: no counted start succeeded" >&2
  exit 1
fi
report startup-instructions-vs-minimal-qt info 1 M %.1f "$tmp/korvo-ir" "$tmp/minimal-ir"
