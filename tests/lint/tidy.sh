#!/usr/bin/env bash
# Runs the static checks of .clang-tidy over the project's own code: every
# file of src, tools, tests and bench in BUILD_DIR's compile database, and
# the fuzzers, which tests/fuzz/run.sh builds outside CMake.
#   tidy.sh SOURCE_DIR BUILD_DIR
# The benchmarks are in the database only when BUILD_DIR was configured with
# -DKORVO_BENCHMARKS=ON; without them this says so and checks the rest.
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
build_dir=$(cd "$2" && pwd -P)
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "skipped: no clang-tidy"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A compile database of the files to check, for run-clang-tidy to run over
# in parallel; the fuzzers with the flags that matter of tests/fuzz/run.sh.
python3 - "$source_dir" "$build_dir/compile_commands.json" "$tmp/compile_commands.json" <<'PY'
import json
import os
import sys

source, database, out = sys.argv[1:]
folders = ("src", "tools", "tests", "bench")
with open(database) as f:
    entries = json.load(f)
kept = []
for entry in entries:
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(tuple(os.path.join(source, folder) + os.sep for folder in folders)):
        kept.append(dict(entry, file=path))
for name in ("EngineFuzzer.cpp", "BySoundFuzzer.cpp"):
    fuzzer = os.path.join(source, "tests", "fuzz", name)
    kept.append({
        "directory": source,
        "file": fuzzer,
        "arguments": ["c++", "-std=c++20", "-I" + os.path.join(source, "src", "text"),
                      "-I" + os.path.join(source, "src", "engine"),
                      "-I" + os.path.join(source, "src", "bysound"),
                      "-I" + os.path.join(source, "tests", "common"), "-c", fuzzer],
    })
if not any(entry["file"].startswith(os.path.join(source, "bench") + os.sep) for entry in kept):
    print("bench/ left out: the build folder was configured without -DKORVO_BENCHMARKS=ON")
with open(out, "w") as f:
    json.dump(kept, f, indent=1)
print(f"{len(kept)} files to check")
PY

start=$(date +%s)
status=0
"$tidy" -p "$tmp" -quiet -j "$(nproc)" >"$tmp/log" 2>&1 || status=$?
# Only the findings, without colours or the counts of suppressed warnings in
# other code.
sed 's/\x1b\[[0-9;]*m//g' "$tmp/log" | grep -E '(warning|error):' || true
[ "$status" -eq 0 ] || { echo "clang-tidy found problems"; exit 1; }
echo "clang-tidy: clean, in $(($(date +%s) - start)) s"
