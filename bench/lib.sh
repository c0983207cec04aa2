# shellcheck shell=bash
# What the benchmark scripts that measure whole programs share: the
# alternating runs, medians and the line printed for a figure.

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Calls the caller's measure_korvo and measure_baseline in turn, each first
# every other time, so that neither always meets a warmer machine.
alternate() {   # runs
  for i in $(seq "$1"); do
    if [ $((i % 2)) -eq 1 ]; then
      measure_korvo; measure_baseline
    else
      measure_baseline; measure_korvo
    fi
  done
}

# Prints "<figure>: ratio=… goal=… korvo=…<unit> baseline=…<unit>" from the
# medians of one field of the two files.
report() {   # figure, goal, field, unit, printf format of a value, korvo file, baseline file
  local k b
  k=$(cut -d' ' -f"$3" "$6" | median); b=$(cut -d' ' -f"$3" "$7" | median)
  awk -v f="$1" -v g="$2" -v u="$4" -v fmt="$5" -v k="$k" -v b="$b" \
    'BEGIN { printf "%s: ratio=%.2f goal=%s korvo=" fmt "%s baseline=" fmt "%s\n", f, k / b, g, k, u, b, u }'
}
