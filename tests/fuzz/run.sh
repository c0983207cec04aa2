#!/usr/bin/env bash
# Builds the engine's fuzzer with clang and runs it.
#   tests/fuzz/run.sh BUILD_DIR [short|long] [CLANGXX]
# Every committed regression input runs first. Then
# short: a million executions, and never more than two minutes (ctest);
# long: an hour, adding what it finds to BUILD_DIR/fuzz-corpus.
# On a difference between the engine and the fuzzer's model the fuzzer prints
# both states and the failing input is left as BUILD_DIR/crash-*.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
length=${2:-short}
clangxx=${3:-$(command -v clang++ || command -v clang++-14 || true)}
if [ -z "$clangxx" ] || [ ! -x "$clangxx" ]; then
  echo "skipped: no clang++ with libFuzzer"
  exit 77
fi

fuzzer="$build/engine_fuzzer"
"$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src/engine" -I"$root/tests/common" "$root"/src/engine/*.cpp "$here/EngineFuzzer.cpp" -o "$fuzzer"

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp -n "$here"/corpus/* "$corpus"/ 2>/dev/null || true

# libFuzzer's own exit code for a failure is 77, which ctest would count as
# skipped: a failure exits with 1.
fail=-error_exitcode=1
shopt -s nullglob
regressions=("$here"/regressions/*)
if [ ${#regressions[@]} -gt 0 ]; then
  "$fuzzer" "$fail" "${regressions[@]}"
fi
case "$length" in
  short) "$fuzzer" "$fail" -artifact_prefix="$build/" -runs=1000000 -max_total_time=120 -max_len=512 -print_final_stats=1 "$corpus" ;;
  long) "$fuzzer" "$fail" -artifact_prefix="$build/" -max_total_time=3600 -max_len=2048 -print_final_stats=1 "$corpus" ;;
  *) echo "usage: run.sh BUILD_DIR [short|long]" >&2; exit 2 ;;
esac
