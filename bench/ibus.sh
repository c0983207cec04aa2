#!/usr/bin/env bash
# A key through IBus into a Qt 6 QLineEdit (bench/IbusKeyBench.cpp), under a
# daemon of its own on a private session bus and Xvfb; medians of
# alternating runs, each a fresh client:
#   ibus-keymap-vs-libthai   Korvo's key map against ibus-libthai (the Thai
#                            key map engine Debian ships for IBus), the same
#                            keys, from the press to the line's text reading
#                            what the key typed
#   ibus-bysound-vs-keymap   a key typed by sound (the romanised word's
#                            letters, to the preedit of its candidate)
#                            against the key map's key of the same runs
#   ibus.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd -P)
runs=${2:-5}
bench=$build/bench/ibus_key_bench
libthai=/usr/share/ibus/component/libthai.xml

skip() {
  for figure in ibus-keymap-vs-libthai ibus-bysound-vs-keymap; do echo "$figure: skipped, $*"; done
  exit 0
}
for tool in Xvfb dbus-run-session ibus-daemon ibus; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x "$build/korvo-ibus" ] || skip "no $build/korvo-ibus"
[ -x "$bench" ] || skip "no $bench"
[ -r "$libthai" ] || skip "no ibus-libthai"
[ -r /usr/share/hunspell/th_TH.dic ] || skip "no Thai word list (hunspell-th)"
if [ -z "${KORVO_IBUS_BENCH_BUS:-}" ]; then
  exec env KORVO_IBUS_BENCH_BUS=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
# shellcheck source=SCRIPTDIR/lib.sh
. "$(dirname "$0")/lib.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
fail() {
  echo "bench/ibus.sh: $*" >&2
  [ -s "$tmp/daemon.log" ] && sed 's/^/daemon: /' "$tmp/daemon.log" >&2
  exit 1
}
# shellcheck source=SCRIPTDIR/../scripts/lib/wait.sh
. "$(dirname "$0")/../scripts/lib/wait.sh"
start_xvfb "$tmp" || fail "Xvfb did not start"

mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/run" "$tmp/components"
chmod 700 "$tmp/run"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" \
  XDG_RUNTIME_DIR="$tmp/run"
ln -s "$build/ibus-component/korvo.xml" "$libthai" "$tmp/components/"
export IBUS_COMPONENT_PATH="$tmp/components" IBUS_ADDRESS="unix:path=$tmp/ibus" QT_IM_MODULE=ibus
ibus-daemon --panel=disable --emoji-extension=disable --config=disable --cache=none \
  --address="$IBUS_ADDRESS" >"$tmp/daemon.log" 2>&1 &
end_at_exit $!
listed() { ibus list-engine 2>/dev/null | grep -q 'korvo-keymap' && ibus list-engine 2>/dev/null | grep -q 'libthai'; }
within 10000 "engines registered" listed >/dev/null

# The same keys for both key maps, each typing one character (Kedmanee, in
# stored order), ending with a space that leaves no cluster open.
map_keys="l;ylfu8iy[ wxwso,k "
map_text="สวัสดีครับ ไปไหนมา "
# A word whose every letter changes the word shown, so that each key has an
# answer to wait for: checked here, as the ranking may change.
sound_keys=thammai
shown=
for i in $(seq 1 ${#sound_keys}); do
  first=$(printf '%s\n' "${sound_keys:0:$i}" | "$build/korvo-candidates" | cut -f1)
  [ "$first" != "$shown" ] || fail "'${sound_keys:0:$i}' shows what '${sound_keys:0:$((i - 1))}' showed: choose other keys"
  shown=$first
done

measure() {   # engine, mode, keys, expected, file
  chosen() { ibus engine "$1" >/dev/null 2>&1 && [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
  within 10000 "engine $1 chosen" chosen "$1" >/dev/null
  local out
  out=$(timeout 120 "$bench" "$2" "$3" "$4" 6 2>"$tmp/client.log") || {
    sed 's/^/client: /' "$tmp/client.log" >&2
    fail "$1: the client failed"
  }
  sed -n 's/^median_us=\([0-9.]*\) .*/\1/p' <<<"$out" >>"$5"
}
keymap() { measure korvo-keymap text "$map_keys" "$map_text" "$tmp/keymap"; }
libthai() { measure libthai text "$map_keys" "$map_text" "$tmp/libthai"; }
bysound() { measure korvo-bysound preedit "$sound_keys" - "$tmp/bysound"; }
# Typing by sound reads its word list on first use: once, before the runs.
measure korvo-bysound preedit "$sound_keys" - /dev/null
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    keymap; libthai; bysound
  else
    bysound; libthai; keymap
  fi
done
report ibus-keymap-vs-libthai 1.0 1 us %.0f "$tmp/keymap" "$tmp/libthai"
report ibus-bysound-vs-keymap 1.5 1 us %.0f "$tmp/bysound" "$tmp/keymap"
