#!/usr/bin/env bash
# Builds the engine's fuzzer with clang and runs it.
#   tests/fuzz/run.sh BUILD_DIR [short|long] [CLANGXX]
# short: a million executions, then every committed regression input (ctest);
# long: an hour, adding what it finds to BUILD_DIR/fuzz-corpus.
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

shopt -s nullglob
regressions=("$here"/regressions/*)
if [ ${#regressions[@]} -gt 0 ]; then
  "$fuzzer" "${regressions[@]}"
fi
case "$length" in
  short) "$fuzzer" -runs=1000000 -max_len=512 -print_final_stats=1 "$corpus" ;;
  long) "$fuzzer" -max_total_time=3600 -max_len=2048 -print_final_stats=1 "$corpus" ;;
  *) echo "usage: run.sh BUILD_DIR [short|long]" >&2; exit 2 ;;
esac
