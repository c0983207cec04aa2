#!/usr/bin/env bash
# paste-50MiB-rss-vs-qlineedit and paste-50MiB-time-vs-qlineedit: 50 MiB of
# Thai text offered on the clipboard by xclip (so it comes in pieces, through
# INCR) and pasted with Ctrl+V, into korvo and into a minimal Qt program with
# a plain line edit, under one Xvfb. Memory is the process's peak resident
# size (VmHWM) after the paste; time runs from the key press until the line,
# selected and copied by keys queued behind the paste, can be read back. Both
# lines keep 32,767 characters, which is checked.
#   paste.sh KORVO MINIMAL_QT [RUNS]
# Every wait here is bounded.
set -euo pipefail
korvo=$1
minimal=$2
runs=${3:-3}
# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
# shellcheck source=SCRIPTDIR/lib.sh
. "$(dirname "$0")/lib.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
start_xvfb "$tmp" || { echo "paste.sh: Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$tmp" HOME="$tmp"

# 50 MiB of UTF-8, three bytes a character.
printf 'สวัสดี' >"$tmp/word"
for _ in $(seq 23); do cat "$tmp/word" "$tmp/word" >"$tmp/twice"; mv "$tmp/twice" "$tmp/word"; done
head -c $((50 * 1024 * 1024)) "$tmp/word" >"$tmp/payload"
rm "$tmp/word"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Appends "milliseconds peak_kib" for one paste into a program whose main
# window's name starts with the given prefix.
measure() {   # program, window name prefix, output
  "$1" >/dev/null 2>&1 &
  local program_pid=$! window start took length peak server_pid
  end_at_exit "$program_pid"
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$2" | head -n1) || {
    echo "paste.sh: no window of $1" >&2; return 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
  # xclip serves in the foreground and ends when another program takes the
  # clipboard: here the copy queued behind the paste.
  xclip -quiet -i -selection clipboard "$tmp/payload" >/dev/null 2>&1 &
  server_pid=$!
  end_at_exit "$server_pid"
  sleep 0.3
  start=$(now_ms)
  xdotool key ctrl+v ctrl+a ctrl+c
  for _ in $(seq 600); do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.02
  done
  length=$(timeout 10 xclip -o -selection clipboard | wc -m) || length=0
  took=$(($(now_ms) - start))
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
  kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
  [ "$length" -eq 32767 ] || { echo "paste.sh: $1 kept $length characters, not 32767" >&2; return 1; }
  echo "$took $peak" >>"$3"
}

measure_korvo() { measure "$korvo" 'Korvo – ' "$tmp/korvo" || true; }   # a failure is said and left out
measure_baseline() { measure "$minimal" Minimal "$tmp/minimal" || true; }

: >"$tmp/korvo"; : >"$tmp/minimal"
alternate "$runs"

if [ ! -s "$tmp/korvo" ] || [ ! -s "$tmp/minimal" ]; then
  echo "paste.sh: no paste succeeded" >&2
  exit 1
fi
report paste-50MiB-rss-vs-qlineedit 2.0 2 KiB %d "$tmp/korvo" "$tmp/minimal"
report paste-50MiB-time-vs-qlineedit 1.15 1 ms %d "$tmp/korvo" "$tmp/minimal"
