#!/usr/bin/env bash
# Debian's validators on the desktop entry and on the AppStream metadata. Any
# message fails, hints and warnings included (AppStream's pedantic notes
# aside).  validate.sh desktop|appstream FILE
set -euo pipefail
kind=$1
file=$2
case "$kind" in
  desktop) tool=desktop-file-validate ;;
  appstream) tool=appstreamcli ;;
  *) echo "usage: validate.sh desktop|appstream FILE" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
  echo "skipped: no $tool"
  exit 77
fi
if [ "$kind" = desktop ]; then
  # It fails only on errors, and prints its warnings and hints.
  status=0
  out=$(desktop-file-validate "$file" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    echo "$out"
    exit 1
  fi
else
  appstreamcli validate --no-net --strict --explain "$file"
fi
echo "ok: $file"
