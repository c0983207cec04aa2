#!/usr/bin/env bash
# korvo-candidates with what it reads gone wrong: a word list that is not one
# (a directory, /dev/zero, a FIFO no one writes, random bytes) and an input
# line of 200 MB. Each case ends by itself, within bounded memory, with the
# reason on standard error.
#   candidates.sh KORVO_CANDIDATES
set -euo pipefail
candidates=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs korvo-candidates with the arguments on the given input, bounded in
# time and in memory (200 MiB of address space: the program itself needs a
# tenth of it); leaves its status in $status.
run() {   # input file, arguments...
  local input=$1
  shift
  status=0
  (ulimit -v 204800 && exec timeout 20 "$candidates" "$@") <"$input" >"$tmp/out" 2>"$tmp/err" || status=$?
}

echo sawatdi >"$tmp/sawatdi"
mkdir "$tmp/folder"
mkfifo "$tmp/fifo"
head -c 1048576 /dev/urandom >"$tmp/random"
for list in "$tmp/folder" /dev/zero "$tmp/fifo" "$tmp/random"; do
  run "$tmp/sawatdi" --dictionary "$list"
  [ "$status" -eq 2 ] || fail "$list: status $status, want 2"
  grep -q "^korvo-candidates: the word list $list \(is not a regular file\|holds mostly what is not Thai words\)$" \
    "$tmp/err" || fail "$list: said $(cat "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "$list: wrote $(cat "$tmp/out")"
done

# A line far past what the search reads: it runs in bounded memory, says
# once that it cut the input, and still answers every line.
{
  head -c 200000000 /dev/zero | tr '\0' a
  printf '\nsawatdi\n%s\n' "$(head -c 100 /dev/zero | tr '\0' k)"
} >"$tmp/long"
list=$tmp/list.dic
printf '2\nสวัสดี\nสวัสดิ์\n' >"$list"
run "$tmp/long" --dictionary "$list"
[ "$status" -eq 0 ] || fail "a 200 MB line: status $status ($(cat "$tmp/err"))"
[ "$(wc -l <"$tmp/out")" -eq 3 ] || fail "a 200 MB line: $(wc -l <"$tmp/out") lines out, want 3"
sed -n 2p "$tmp/out" | grep -q '^สวัสดี' || fail "the line after it: $(sed -n 2p "$tmp/out")"
[ "$(grep -c 'input cut to the first 64 letters' "$tmp/err")" -eq 1 ] || fail "said: $(cat "$tmp/err")"
echo "ok"
