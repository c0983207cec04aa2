#!/usr/bin/env bash
# Runs a whole session under valgrind's memcheck and fails when a block that
# is definitely lost was allocated by Korvo's own code.
#   leaks.sh SESSION_BINARY SOURCE_DIR
set -euo pipefail
session=$1
sources=$2
if ! command -v valgrind >/dev/null; then
  echo "skipped: no valgrind"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --num-callers=40 --fullpath-after= --log-file="$log" "$session" >/dev/null 2>&1 || { cat "$log"; echo "the session failed"; exit 1; }

# A loss record runs from its "definitely lost" line to the next blank line.
ours=$(awk -v src="$sources/src/" '
  /definitely lost in loss record/ { record = $0 "\n"; inside = 1; next }
  inside && /^==[0-9]+== *$/ { if (index(record, src) > 0) printf "%s\n", record; inside = 0; next }
  inside { record = record $0 "\n" }
' "$log")
grep -E 'definitely lost:' "$log" || true
if [ -n "$ours" ]; then
  echo "Blocks lost by Korvo's own code:"
  echo "$ours"
  exit 1
fi
echo "no block definitely lost in Korvo's own code"
