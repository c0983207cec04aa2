#!/usr/bin/env bash
# startup-vs-minimal-qt and rss-vs-minimal-qt: the time from launch until the
# main window is shown, and the peak resident memory once it is, for korvo
# against a minimal Qt program, in alternating runs under one Xvfb; medians.
#   startup.sh KORVO MINIMAL_QT [RUNS]
set -euo pipefail
korvo=$1
minimal=$2
runs=${3:-15}
tmp=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$tmp"' EXIT

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp" HOME="$tmp"

# Prints "milliseconds peak_kib" for one start of a program whose main window
# has the given title.
measure() {
  local start pid
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do :; done
  local shown
  shown=$(date +%s%N)
  sleep 0.3   # let the first paint finish before reading the peak
  local hwm
  hwm=$(awk '/VmHWM/ { print $2 }' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  echo "$(( (shown - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure "$korvo" Korvo >/dev/null   # warm the caches once for both
measure "$minimal" Minimal >/dev/null
: >"$tmp/korvo"; : >"$tmp/minimal"
for _ in $(seq "$runs"); do
  measure "$korvo" Korvo >>"$tmp/korvo"
  measure "$minimal" Minimal >>"$tmp/minimal"
done

k_ms=$(cut -d' ' -f1 "$tmp/korvo" | median); m_ms=$(cut -d' ' -f1 "$tmp/minimal" | median)
k_kb=$(cut -d' ' -f2 "$tmp/korvo" | median); m_kb=$(cut -d' ' -f2 "$tmp/minimal" | median)
echo "  start-up: korvo ${k_ms} ms, minimal Qt ${m_ms} ms; peak memory: korvo ${k_kb} KiB, minimal Qt ${m_kb} KiB" >&2
awk -v k="$k_ms" -v m="$m_ms" 'BEGIN { printf "startup-vs-minimal-qt: ratio=%.2f goal=1.25\n", k / m }'
awk -v k="$k_kb" -v m="$m_kb" 'BEGIN { printf "rss-vs-minimal-qt: ratio=%.2f goal=1.25\n", k / m }'
