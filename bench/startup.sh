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
tmp=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$tmp"' EXIT

# shellcheck source=../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
start_xvfb "$tmp" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$tmp" HOME="$tmp"

# Appends "milliseconds peak_kib" for one start of a program whose main window
# has a name starting with the given prefix; the helper bounds its own waits
# (10 s to the first paint, 5 s to end), and timeout bounds the helper.
# A start that fails is reported and left out.
measure() {
  timeout 30 "$first_paint" "$2" "$1" >>"$3" || echo "startup.sh: a start of $1 failed" >&2
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure "$korvo" Korvo /dev/null   # warm the caches once for both
measure "$minimal" Minimal /dev/null
: >"$tmp/korvo"; : >"$tmp/minimal"
for i in $(seq "$runs"); do   # alternating, each first in turn
  if [ $((i % 2)) -eq 1 ]; then
    measure "$korvo" Korvo "$tmp/korvo"; measure "$minimal" Minimal "$tmp/minimal"
  else
    measure "$minimal" Minimal "$tmp/minimal"; measure "$korvo" Korvo "$tmp/korvo"
  fi
done

[ -s "$tmp/korvo" ] && [ -s "$tmp/minimal" ] || { echo "startup.sh: no start succeeded" >&2; exit 1; }
k_ms=$(cut -d' ' -f1 "$tmp/korvo" | median); m_ms=$(cut -d' ' -f1 "$tmp/minimal" | median)
k_kb=$(cut -d' ' -f2 "$tmp/korvo" | median); m_kb=$(cut -d' ' -f2 "$tmp/minimal" | median)
awk -v k="$k_ms" -v m="$m_ms" \
  'BEGIN { printf "startup-vs-minimal-qt: ratio=%.2f goal=1.15 korvo=%.1fms baseline=%.1fms\n", k / m, k, m }'
awk -v k="$k_kb" -v m="$m_kb" \
  'BEGIN { printf "rss-vs-minimal-qt: ratio=%.2f goal=1.15 korvo=%dKiB baseline=%dKiB\n", k / m, k, m }'
