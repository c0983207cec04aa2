#!/usr/bin/env bash
# The real window under a real Wayland compositor: sway, headless, of the
# test's own; keys from wtype, the clipboard through wl-copy and wl-paste, the
# windows read from sway's tree. Usage: run.sh KORVO CASE
#
# sway refuses to run as root. As root (CI), the case runs as an unprivileged
# user, created here when missing, on copies of this script and of the
# program in a folder of that user's own; as anyone else it runs as is.
set -euo pipefail

korvo=$1
case_name=$2
user='korvo-wayland'

for tool in sway swaymsg wtype wl-copy wl-paste python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps test)"; exit 77; }
done

if [ "$(id -u)" -eq 0 ]; then
  # Cases run in parallel: one creates the user, the others wait for it.
  flock /tmp/korvo-wayland-user.lock sh -c "id -u $user >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin $user"
  # Under /tmp, which every user can reach, whatever TMPDIR and the build's
  # own folders allow.
  outer=$(mktemp -d -p /tmp korvo-wayland.XXXXXX)
  trap 'rm -rf "$outer"' EXIT
  # The script and the waits it sources, in the layout it finds them in.
  mkdir -p "$outer/tests/wayland" "$outer/scripts/lib"
  cp "$korvo" "$outer/korvo"
  cp "$0" "$outer/tests/wayland/run.sh"
  cp "$(dirname "$0")/../../scripts/lib/wait.sh" "$outer/scripts/lib/wait.sh"
  chmod -R a+rX "$outer"
  mkdir "$outer/tmp"
  chown "$user:" "$outer/tmp"
  status=0
  runuser -u "$user" -- env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY TMPDIR="$outer/tmp" \
    bash "$outer/tests/wayland/run.sh" "$outer/korvo" "$case_name" || status=$?
  exit "$status"
fi

tmp=$(mktemp -d)
sway_pid=
keyboard_pid=
korvo_pid=
korvo_pids=()
korvo_log=

finish() {
  # Each Korvo has ended before the compositor goes: the toolkit's teardown
  # can hang for good when the connection breaks in the midst of it.
  for pid in "${korvo_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${korvo_pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  if [ -n "$keyboard_pid" ]; then kill "$keyboard_pid" 2>/dev/null || true; fi
  # The compositor's end also ends the wl-copy it served.
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap finish EXIT

# The windows sway shows, bottom to top of the stack, one a line: pid,
# "focused" or "-", "floating" (at the window's own size) or "tiled" (at the
# size sway gives it), caption.
views() {
  timeout 5 swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and node.get("pid"):
        print(node["pid"], "focused" if node.get("focused") else "-",
              "floating" if node["type"] == "floating_con" else "tiled", node.get("name") or "",
              node.get("rect", {}).get("height", 0), sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

fail() {
  echo "FAIL ($case_name): $*" >&2
  if [ -n "$sway_pid" ] && kill -0 "$sway_pid" 2>/dev/null; then
    views 2>/dev/null | sed 's/^/window shown (pid, focus, kind, caption): /' >&2 || true
  fi
  [ -s "$tmp/sway.log" ] && sed 's/^/sway: /' "$tmp/sway.log" >&2
  for log in "$tmp"/korvo*.log; do
    [ -s "$log" ] && sed "s/^/$(basename "$log" .log): /" "$log" >&2
  done
  [ -z "$korvo_pid" ] || ! kill -0 "$korvo_pid" 2>/dev/null || echo "korvo still runs" >&2
  exit 1
}

# shellcheck source=SCRIPTDIR/../../scripts/lib/wait.sh
. "$(dirname "$0")/../../scripts/lib/wait.sh"

# The compositor, with one output of 1280x1024, no Xwayland and no key
# bindings, so that every key reaches the focused window.
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/state" "$tmp/run"
chmod 700 "$tmp/run"
export XDG_RUNTIME_DIR=$tmp/run
unset DISPLAY WAYLAND_DISPLAY
cat >"$tmp/sway.conf" <<'CONF'
output HEADLESS-1 mode 1280x1024
xwayland disable
CONF
env HOME="$tmp/home" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$tmp/sway.conf" >"$tmp/sway.log" 2>&1 &
sway_pid=$!
sway_up() {
  kill -0 "$sway_pid" 2>/dev/null || fail "sway ended"
  local path socket='' ipc=''
  for path in "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
    case "$path" in
      *.lock | *'*'*) ;;
      */wayland-*) socket=${path##*/} ;;
      *) ipc=$path ;;
    esac
  done
  [ -n "$socket" ] && [ -n "$ipc" ] || return 1
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
  swaymsg -t get_version >/dev/null 2>&1
}
within 5000 "sway up" sway_up

# A keyboard that stays: without one, the seat has a keyboard only while a
# wtype runs, each wtype makes the client bind its keyboard anew, and the
# keys sent before that, one or several, are lost. With it the keyboard
# stays bound, and each wtype's keymap reaches the client in order with its
# keys.
wtype -s 3600000 >"$tmp/keyboard.log" 2>&1 &
keyboard_pid=$!
keyboard_there() { timeout 5 swaymsg -r -t get_inputs | grep -q '"type": "keyboard"'; }
within 5000 "keyboard there" keyboard_there

korvo_env=(HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
           XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state" QT_QPA_PLATFORM=wayland)

# A case's keys, in one wtype invocation for each step.
keys() { timeout 10 wtype "$@" || fail "wtype $*"; }
ctrl() { keys -M ctrl "$@" -m ctrl; }
# Alt+O opens Options; the item's letter once the menu is up.
option() { keys -M alt -k o -m alt -s 200 -k "$1"; }

korvo_views() { views | awk -F '\t' -v pid="$1" '$1 == pid'; }
focused_caption() { korvo_views "$1" | awk -F '\t' '$2 == "focused" { print $4 }'; }
top_caption() { korvo_views "$1" | tail -n1 | cut -f4; }
shows() { korvo_views "$1" | cut -f4 | grep -qx "$2"; }
main_kind() { korvo_views "$1" | awk -F '\t' '$4 ~ /^Korvo – / { print $3 }'; }
about_and_main_shown() { shows "$korvo_pid" 'About Korvo v1.0' && [ -n "$(main_kind "$korvo_pid")" ]; }
main_focused() { [ "$(focused_caption "$korvo_pid")" != 'About Korvo v1.0' ] && focused_caption "$korvo_pid" | grep -q '^Korvo – '; }
caption_is() { [ "$(focused_caption "$korvo_pid")" = "$1" ]; }

# Starts Korvo; its about box comes up above the main window, with the focus,
# and Return closes it. The main window floats: sway tiles a window unless
# its size is fixed.
start_korvo() {
  korvo_log=$tmp/korvo${#korvo_pids[@]}.log
  env "${korvo_env[@]}" "$korvo" >"$korvo_log" 2>&1 &
  korvo_pid=$!
  korvo_pids+=("$korvo_pid")
  within 10000 "main window and about box shown" about_and_main_shown
  [ "$(top_caption "$korvo_pid")" = 'About Korvo v1.0' ] || fail "the about box is not above the main window"
  [ "$(focused_caption "$korvo_pid")" = 'About Korvo v1.0' ] || fail "the about box has not the focus"
  [ "$(main_kind "$korvo_pid")" = floating ] || fail "the main window is tiled"
  keys -k Return
  within 2000 "about box closed, main window focused" main_focused
  shows "$korvo_pid" 'About Korvo v1.0' && fail "the about box is still shown"
  caption_is 'Korvo – Thai off' || fail "start-up caption: $(focused_caption "$korvo_pid")"
}

ended() { ! kill -0 "$1" 2>/dev/null; }
no_window() { [ -z "$(korvo_views "$korvo_pid")" ]; }

expect_exit() {
  within 1000 "process ended" ended "$korvo_pid"
  wait "$korvo_pid" || fail "exit status $?"
  korvo_pid=
}

hex() { od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# The clipboard in the given type, as hex bytes, exactly as offered.
clipboard_hex() { timeout 5 wl-paste -n -t "$1" | hex; }
tis620_is() { [ "$(clipboard_hex 'text/plain;charset=TIS-620' 2>/dev/null)" = "$1" ]; }
offers_tis620() { timeout 5 wl-paste -l 2>/dev/null | grep -qx 'text/plain;charset=TIS-620'; }

# Both forms on the clipboard: the Unicode text as UTF-8, and the bytes.
expect_clipboard() {   # expected Unicode text, expected TIS-620 bytes as hex, what
  local unicode tis
  unicode=$(clipboard_hex text/plain)
  tis=$(clipboard_hex 'text/plain;charset=TIS-620')
  [ "$unicode" = "$(printf %s "$1" | hex)" ] || fail "$3: text/plain: got $unicode, want '$1'"
  [ "$tis" = "$2" ] || fail "$3: TIS-620 bytes: got '$tis', want '$2'"
}

# The whole line copied: the clipboard is emptied first, so that only
# Korvo's own copy offers the TIS-620 form. Keys still on their way to Korvo
# may be handled after the emptying: they must not read the clipboard.
copy_all() {
  timeout 5 wl-copy --clear || fail "wl-copy --clear"
  ctrl -k a -k c
  within 2000 "copied" offers_tis620
}

expect_line() {   # expected Unicode text, expected TIS-620 bytes as hex
  copy_all
  expect_clipboard "$1" "$2" "the line"
}

# The candidate shown selected in the line while a word is composed by sound,
# copied as it stands: the copy takes nothing out of the composition. Polled
# by a bounded wait, so a copy not yet shown is only a no.
composed_is() {   # Unicode text
  timeout 5 wl-copy --clear || fail "wl-copy --clear"
  ctrl -k c
  local _
  for _ in $(seq 25); do offers_tis620 && break; sleep 0.02; done
  [ "$(clipboard_hex text/plain 2>/dev/null)" = "$(printf %s "$1" | hex)" ]
}

# Another program copies; wl-copy stays on to serve it, its output in a log.
other_copies() {   # wl-copy's options
  wl-copy "$@" >>"$tmp/wl-copy.log" 2>&1 || fail "wl-copy $*"
}
offers_utf8_only() { timeout 5 wl-paste -l 2>/dev/null | grep -qx 'text/plain;charset=utf-8' && ! offers_tis620; }

expect_lingering() {   # Unicode text, TIS-620 bytes as hex
  within 1000 "window gone" no_window
  sleep 0.2
  kill -0 "$korvo_pid" 2>/dev/null || fail "ended without anyone to serve the clipboard"
  expect_clipboard "$1" "$2" "served without a window"
}

start_korvo
case "$case_name" in
  caption)
    # The caption names the mode after F2 and after each method chosen in
    # the Options menu; choosing a method turns Thai input on.
    steps=(
      'F2:Korvo – Thai keyboard (key map)'
      'S:Korvo – Thai on Standard Kbd. (phonetic)'
      'T:Korvo – Thai keyboard (key map)'
      'F2:Korvo – Thai off'
      'S:Korvo – Thai on Standard Kbd. (phonetic)'
      'F2:Korvo – Thai off'
      'T:Korvo – Thai keyboard (key map)'
      'F2:Korvo – Thai off'
    )
    for step in "${steps[@]}"; do
      command=${step%%:*} want=${step#*:}
      case "$command" in
        F2) keys -k F2 ;;
        S) option s ;;
        T) option t ;;
      esac
      within 2000 "$command: '$want'" caption_is "$want"
    done
    ;;
  keymap)
    keys -k F2 wdj   # sara ai maimalai, ko kai, mai ek
    keys oeh         # no nu, sara am, mai tho: the tone goes before sara am
    keys -k F2 ab    # Thai input off again: Latin keys type themselves
    expect_line 'ไก่น้ำab' 'e4 a1 e8 b9 e9 d3 61 62'
    ;;
  phonetic)
    option s            # choosing the method turns Thai input on
    keys 'kk g'         # kho khai committed by space; g types ko kai at once
    keys 'mm '          # sara am, composed with ko kai
    keys tq             # a preview cancelled
    expect_line 'ขกำ' 'a2 a1 d3'
    ;;
  bysound)
    # Typing by sound. Its dictionary is read in the background: until it is
    # there, words are spelt by syllables only, so the candidate the line
    # shows is read again until it is the dictionary's.
    option b
    within 2000 "caption names typing by sound" caption_is 'Korvo – Thai by sound'
    keys sawatdi
    within 5000 "the dictionary's word shown" composed_is 'สวัสดี'
    keys ' '
    expect_line 'สวัสดี' 'ca c7 d1 ca b4 d5'
    keys -k End 'pimai '
    expect_line 'สวัสดีปีใหม่' 'ca c7 d1 ca b4 d5 bb d5 e3 cb c1 e8'
    ;;
  preview)
    # The line shows the preview between hyphens; Copy gives its candidate.
    option s
    keys gtt            # ko kai, then to tao shown as the second candidate of t
    expect_line 'กต' 'a1 b5'
    ;;
  copy-line)
    # Ctrl+Shift+C with nothing selected hands on the whole line in both
    # forms, and the caption says so for two seconds.
    keys -k F2 wdj -k Left
    timeout 5 wl-copy --clear || fail "wl-copy --clear"
    keys -M ctrl -M shift -k c -m shift -m ctrl
    within 2000 "copied" offers_tis620
    expect_clipboard 'ไก่' 'e4 a1 e8' "Copy line"
    within 1000 "caption says copied" caption_is 'Korvo – copied'
    within 3000 "caption shows the mode again" caption_is 'Korvo – Thai keyboard (key map)'
    ;;
  keymap-keyboard)
    # F3 shows the key map keyboard under the palette, and the window grows;
    # a key typed meanwhile types as ever.
    main_height() { korvo_views "$korvo_pid" | awk -F '\t' '$4 ~ /^Korvo – / { print $5 }'; }
    before=$(main_height)
    keys -k F2 -k F3
    grown() { [ "$(main_height)" -gt "$before" ]; }
    within 2000 "the window grown by the keyboard" grown
    keys d
    expect_line 'ก' 'a1'
    ;;
  tone-after-sara-aa)
    # In sound order: the tone typed after sara aa goes before it.
    keys -k F2 dkj
    expect_line 'ก่า' 'a1 e8 d2'
    ;;
  paste)
    # The TIS-620 form goes in as its bytes, uncomposed; plain UTF-8 text
    # through the byte table, "?" for what has no byte. Korvo takes keys in a
    # while after they reach the compositor, so the paste and the copy that
    # reads the line back go in one invocation, and the clipboard changes
    # only once Korvo's copy shows.
    printf '\xa1\xe8\xd4' | other_copies -t 'text/plain;charset=TIS-620'
    within 2000 "offered as TIS-620" offers_tis620
    keys x -M ctrl -k v -k a -k c -m ctrl
    within 2000 "pasted and copied" tis620_is '78 a1 e8 d4'
    expect_clipboard 'xก่ิ' '78 a1 e8 d4' "after the TIS-620 paste"
    printf 'สวัสดีข中' | other_copies
    within 2000 "offered as UTF-8 only" offers_utf8_only
    keys -k End -M ctrl -k v -k a -k c -m ctrl
    within 2000 "pasted and copied" offers_tis620
    expect_clipboard 'xก่ิสวัสดีข?' '78 a1 e8 d4 ca c7 d1 ca b4 d5 a2 3f' "after the UTF-8 paste"
    ;;
  undo)
    # Undo and redo whole clusters, in a Thai mode.
    keys -k F2 wdj   # sara ai maimalai, ko kai, mai ek
    ctrl -k z -k z -M shift -k z -m shift
    expect_line 'ไก' 'e4 a1'
    keys -k End h    # mai tho after the redo drops nothing before it
    ctrl -k z -k y
    expect_line 'ไก้' 'e4 a1 e9'
    ;;
  outlive)
    # Copied, then Ctrl+F: the window goes at once, the line stays on the
    # clipboard in both forms (Wayland has no clipboard manager to hand it
    # to), and Korvo ends when another program takes it.
    keys -k F2 wdj
    copy_all
    ctrl -k f
    expect_lingering 'ไก่' 'e4 a1 e8'
    printf 'other' | other_copies
    expect_exit
    ;;
  signal)
    # A signal ends Korvo the orderly way and at once, even while it owns the
    # clipboard; so does a signal to a Korvo that serves it without a window.
    keys ab
    copy_all
    kill -TERM "$korvo_pid"
    expect_exit
    start_korvo
    keys cd
    copy_all
    ctrl -k f
    expect_lingering 'cd' '63 64'
    kill -HUP "$korvo_pid"
    expect_exit
    ;;
  second)
    # A Korvo started while an earlier one serves the clipboard works as
    # ever; the earlier one ends when the new one copies.
    keys ab
    copy_all
    ctrl -k f
    expect_lingering 'ab' '61 62'
    first_pid=$korvo_pid
    start_korvo
    keys cd
    ctrl -k a -k c
    within 1000 "the first Korvo ended" ended "$first_pid"
    wait "$first_pid" || fail "the first Korvo's exit status $?"
    expect_clipboard 'cd' '63 64' "the second Korvo's copy"
    keys -k End e
    expect_line 'cde' '63 64 65'
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok: $case_name"
