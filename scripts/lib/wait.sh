# shellcheck shell=bash
# Bounded waits for the end-to-end scripts that source this file; each
# defines fail (say what went wrong and end the case).

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for a condition, polling every 20 ms, for at most the given ms; says
# how long it took. Bounds of a second tell a hang, not a speed.
within() {   # ms, what, command...
  local bound=$1 what=$2 start
  shift 2
  start=$(now_ms)
  while ! "$@"; do
    [ $(($(now_ms) - start)) -lt "$bound" ] || fail "$what: not within $bound ms"
    sleep 0.02
  done
  echo "$what: $(($(now_ms) - start)) ms"
}
