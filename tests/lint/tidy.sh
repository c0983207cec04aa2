#!/usr/bin/env bash
# Runs the static checks of .clang-tidy over the program's own code.
#   tidy.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "skipped: no clang-tidy"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$tidy" -p "$build_dir" -quiet -j "$(nproc)" "$source_dir/src/" "$source_dir/tools/" >"$log" 2>&1 || status=$?
# Only the findings, without the counts of suppressed warnings in other code.
grep -E '(warning|error):' "$log" || true
[ "$status" -eq 0 ] || { echo "clang-tidy found problems"; exit 1; }
echo "clang-tidy: clean"
