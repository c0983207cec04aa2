#!/usr/bin/env bash
# Fails on any finding of shellcheck, its notes and style hints included, in
# a shell script of the project: a file named *.sh, or one whose first line
# runs sh or bash.  shell.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! command -v shellcheck >/dev/null; then
  echo "skipped: no shellcheck"
  exit 77
fi
if [ -e .git ] && command -v git >/dev/null; then
  mapfile -t candidates < <(git ls-files)
else
  mapfile -t candidates < <(find . -path ./build -prune -o -path './build-*' -prune -o -type f -print | sed 's|^\./||')
fi
scripts=()
for file in "${candidates[@]}"; do
  if [[ $file == *.sh ]] || head -n1 "$file" 2>/dev/null | grep -Eq '^#!.*[/ ](ba)?sh( |$)'; then
    scripts+=("$file")
  fi
done
shellcheck --external-sources "${scripts[@]}"
echo "${#scripts[@]} shell scripts clean"
