#!/usr/bin/env bash
# Builds one of the fuzzers with clang and runs it.
#   tests/fuzz/run.sh BUILD_DIR [short|long|build] [CLANGXX] [engine|bysound|wordlist|history]
# engine (EngineFuzzer.cpp): the engine against its model; bysound
# (BySoundFuzzer.cpp): typing by sound against the rules that always hold;
# wordlist (WordListFuzzer.cpp): any bytes read as a word list; history
# (HistoryFuzzer.cpp): any bytes read as the file of chosen words.
# Every committed regression input runs first. Then
# short: a million executions, and never more than two minutes (one for
# bysound, the word list and the history) (ctest);
# long: an hour, adding what it finds to the fuzzer's corpus in BUILD_DIR;
# build: only builds the fuzzer, as BUILD_DIR/<name>_fuzzer.
# On a difference between the engine and the fuzzer's model the fuzzer prints
# both states and the failing input is left as BUILD_DIR/crash-*.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
length=${2:-short}
clangxx=${3:-$(command -v clang++ || command -v clang++-14 || true)}
target=${4:-engine}
# Each fuzzer's committed seeds, and its own options: the by-sound runs reach
# past the 64 letters the search reads (-len_control=0 lets the lengths grow
# at once), and a word list or a history is read in bounded memory.
options=()
case "$target" in
  engine) fuzz_source="$here/EngineFuzzer.cpp" corpus="$build/fuzz-corpus" seconds=120 seeds="$here/corpus" ;;
  bysound)
    fuzz_source="$here/BySoundFuzzer.cpp" corpus="$build/fuzz-corpus-bysound" seconds=60 seeds="$here/corpus-bysound"
    options=(-len_control=0 -max_len=1024) ;;
  wordlist)
    fuzz_source="$here/WordListFuzzer.cpp" corpus="$build/fuzz-corpus-wordlist" seconds=60 seeds="$here/corpus-wordlist"
    options=(-max_len=8192 -rss_limit_mb=512) ;;
  history)
    fuzz_source="$here/HistoryFuzzer.cpp" corpus="$build/fuzz-corpus-history" seconds=60 seeds="$here/corpus-history"
    options=(-max_len=8192 -rss_limit_mb=512) ;;
  *) echo "usage: run.sh BUILD_DIR [short|long|build] [CLANGXX] [engine|bysound|wordlist|history]" >&2; exit 2 ;;
esac
if [ -z "$clangxx" ] || [ ! -x "$clangxx" ]; then
  echo "skipped: no clang++ with libFuzzer"
  exit 77
fi

fuzzer="$build/${target}_fuzzer"
# The text floor and the engine; for typing by sound, its library too (the
# library's sources, not its command-line program).
sources=("$root"/src/text/*.cpp "$root"/src/engine/*.cpp)
if [ "$target" != engine ]; then
  for source in "$root"/src/bysound/*.cpp; do
    [ "$(basename "$source")" = CandidatesMain.cpp ] || sources+=("$source")
  done
  # The word frequencies' and the syllables' tables, which the build generates.
  for table in "$build/src/bysound/WordFrequencyTable.cpp" "$build/src/bysound/SyllableSpellingTable.cpp"; do
    [ -f "$table" ] || { echo "run.sh: no $table: build korvo_bysound first" >&2; exit 1; }
    sources+=("$table")
  done
fi
"$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src/text" -I"$root/src/engine" -I"$root/src/bysound" -I"$root/tests/common" "${sources[@]}" \
  "$fuzz_source" -o "$fuzzer"

[ "$length" != build ] || exit 0

mkdir -p "$corpus"
cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true

# libFuzzer's own exit code for a failure is 77, which ctest would count as
# skipped: a failure exits with 1.
fail=-error_exitcode=1
shopt -s nullglob
regressions=()
case "$target" in
  engine) regressions=("$here"/regressions/*) ;;
  *) regressions=("$here/regressions-$target"/*) ;;
esac
if [ ${#regressions[@]} -gt 0 ]; then
  "$fuzzer" "$fail" "${regressions[@]}"
fi
case "$length" in
  short) "$fuzzer" "$fail" -artifact_prefix="$build/" -runs=1000000 -max_total_time="$seconds" -max_len=512 "${options[@]}" -print_final_stats=1 "$corpus" ;;
  long) "$fuzzer" "$fail" -artifact_prefix="$build/" -max_total_time=3600 -max_len=2048 "${options[@]}" -print_final_stats=1 "$corpus" ;;
  *) echo "usage: run.sh BUILD_DIR [short|long|build] [CLANGXX] [engine|bysound|wordlist|history]" >&2; exit 2 ;;
esac
