#!/usr/bin/env bash
# startup-vs-minimal-qt and rss-vs-minimal-qt: the time from launch until the
# main window's first paint, and the peak resident memory (VmHWM) shortly
# after it, for korvo against a minimal Qt program with a menu bar and a line
# edit, in alternating runs under one Xvfb; medians.
#   startup.sh KORVO MINIMAL_QT FIRST_PAINT [RUNS]
# FIRST_PAINT is the helper that launches a program and watches the screen
# for its window's first frame (see FirstPaint.cpp for how and why). Every
# wait here is bounded.
set -euo pipefail
korvo=$1
minimal=$2
first_paint=$3
runs=${4:-15}
# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
# shellcheck source=SCRIPTDIR/lib.sh
. "$(dirname "$0")/lib.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
start_xvfb "$tmp" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$tmp" HOME="$tmp"

# Appends "milliseconds peak_kib" for one start of a program whose main window
# has a name starting with the given prefix; the helper bounds its own waits
# (10 s to the first paint, 5 s to end), and timeout bounds the helper.
# A start that fails is reported and left out.
measure() {
  timeout 30 "$first_paint" "$2" "$1" >>"$3" || echo "startup.sh: a start of $1 failed" >&2
}

measure_korvo() { measure "$korvo" Korvo "$tmp/korvo"; }
measure_baseline() { measure "$minimal" Minimal "$tmp/minimal"; }

measure "$korvo" Korvo /dev/null   # warm the caches once for both
measure "$minimal" Minimal /dev/null
: >"$tmp/korvo"; : >"$tmp/minimal"
alternate "$runs"

if [ ! -s "$tmp/korvo" ] || [ ! -s "$tmp/minimal" ]; then
  echo "startup.sh: no start succeeded" >&2
  exit 1
fi
report startup-vs-minimal-qt 1.15 1 ms %.1f "$tmp/korvo" "$tmp/minimal"
report rss-vs-minimal-qt 1.15 2 KiB %d "$tmp/korvo" "$tmp/minimal"
