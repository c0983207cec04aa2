#!/usr/bin/env bash
# End-to-end: real keys into the real window under Xvfb, the line read back
# through the real clipboard. Usage: run.sh KORVO CASE
set -euo pipefail

korvo=$1
case_name=$2
x_peer=${3:-}
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
xvfb_pid=
korvo_pid=

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -s "$tmp/korvo.log" ] && sed 's/^/korvo: /' "$tmp/korvo.log" >&2
  if [ -n "$xvfb_pid" ]; then
    for shown in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      echo "window shown: $(xdotool getwindowname "$shown" 2>/dev/null)" >&2
    done
    [ -z "$korvo_pid" ] || ! kill -0 "$korvo_pid" 2>/dev/null || echo "korvo still runs" >&2
  fi
  exit 1
}

# shellcheck source=SCRIPTDIR/../../scripts/lib/wait.sh
. "$(dirname "$0")/../../scripts/lib/wait.sh"

ended() { ! kill -0 "$1" 2>/dev/null; }
no_about_box() { ! xdotool search --onlyvisible --name '^About Korvo' >/dev/null 2>&1; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
no_window() { ! xdotool search --onlyvisible --name '^Korvo' >/dev/null 2>&1; }

expect_exit() {   # [bound in ms]
  within "${1:-1000}" "process ended" ended "$korvo_pid"
  wait "$korvo_pid" || fail "exit status $?"
  korvo_pid=
}

expect_lingering() {   # Unicode text, TIS-620 bytes as hex
  within 1000 "window gone" no_window
  sleep 0.2
  kill -0 "$korvo_pid" 2>/dev/null || fail "ended without anyone to serve the clipboard"
  [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)" = "$1" ] || fail "the Unicode text is gone"
  [ "$(clipboard_hex 'text/plain;charset=TIS-620')" = "$2" ] || fail "the TIS-620 bytes are gone"
}

# Starts x_peer in a mode and waits for its line saying it is ready.
start_peer() {   # mode, ready line
  "$x_peer" "$1" >"$tmp/peer.log" &
  peer_pid=$!
  end_at_exit "$peer_pid"
  for _ in $(seq 100); do grep -q "$2" "$tmp/peer.log" 2>/dev/null && break; sleep 0.05; done
  grep -q "$2" "$tmp/peer.log" || fail "x_peer $1 did not start"
}

# KORVO_E2E_DISPLAY names the display number to take, on a machine whose
# displays are shared out; otherwise the server takes a free one. The server
# that last had the number may still be on its way out: a server that ends
# at once is started again, until the bound.
start_display() {
  if [ -n "${KORVO_E2E_DISPLAY:-}" ]; then
    display_up() {
      [ -s "$tmp/display" ] && return 0
      if [ -z "$xvfb_pid" ] || ended "$xvfb_pid"; then
        Xvfb ":$KORVO_E2E_DISPLAY" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
        xvfb_pid=$!
        end_at_exit "$xvfb_pid"
      fi
      return 1
    }
    within 3000 "Xvfb up on :$KORVO_E2E_DISPLAY" display_up
    export DISPLAY=":$KORVO_E2E_DISPLAY"
  else
    start_xvfb "$tmp" || fail "Xvfb did not start"
  fi
}

# A fresh home and fresh XDG folders, so that what the program writes shows.
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/state" "$tmp/run"
chmod 700 "$tmp/run"
korvo_env=(HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
           XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state" XDG_RUNTIME_DIR="$tmp/run")

# A session bus of the test's own, as a desktop has one: without it, D-Bus's
# autolaunch may start a bus that writes under the home folder itself.
bus=()
[ "$case_name" = nothing-written ] && bus=(dbus-run-session --)

# The word list that typing by sound reads, hidden from Korvo alone: an
# empty folder mounted over its own in a mount namespace of Korvo's, so that
# nothing on the system changes; in it, for the cases of a word list gone
# wrong, something else at the word list's path. Without the rights to make
# one the case is skipped.
hide=()
dictionary_folder=/usr/share/hunspell
# shellcheck disable=SC2016 # each is run by the inner shell, with $1 the folder
case "$case_name" in
  atspi-no-dictionary) put_in_place=: reason='(hunspell-th) is not there' ;;
  atspi-wordlist-folder) put_in_place='mkdir "$1/th_TH.dic"' reason='is not a regular file' ;;
  atspi-wordlist-zero) put_in_place='ln -s /dev/zero "$1/th_TH.dic"' reason='is not a regular file' ;;
  atspi-wordlist-fifo) put_in_place='mkfifo "$1/th_TH.dic"' reason='is not a regular file' ;;
  atspi-wordlist-garbage)
    put_in_place='head -c 1048576 /dev/urandom >"$1/th_TH.dic"' reason='holds mostly what is not Thai words' ;;
  *) put_in_place= ;;
esac
if [ -n "$put_in_place" ] && [ -d "$dictionary_folder" ]; then
  hide=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || hide=(unshare --map-root-user --mount)
  # shellcheck disable=SC2016 # expanded by the inner shell
  hide+=(-- sh -c 'mount -t tmpfs -o size=2m korvo-e2e "$1" && eval "$2" && shift 2 && exec "$@"'
         sh "$dictionary_folder" "$put_in_place")
  "${hide[@]}" true 2>/dev/null || { echo "skipped: no mount namespace to hide the dictionary in"; exit 77; }
fi

start_korvo() {
  if [ "$case_name" = nohup ]; then
    # SIGHUP set aside, as nohup sets it aside; a program inherits that.
    (trap '' HUP && exec env "${korvo_env[@]}" "$@" "${bus[@]}" "$korvo") >"$tmp/korvo.log" 2>&1 &
  else
    env "${korvo_env[@]}" "$@" "${bus[@]}" "${hide[@]}" "$korvo" >"$tmp/korvo.log" 2>&1 &
  fi
  korvo_pid=$!
  end_at_exit "$korvo_pid"
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvo – ' | head -n1) || fail "no main window"
  xdotool windowfocus --sync "$window"
  sleep 0.2
}

keys() { xdotool key --delay 30 "$@"; }

# The menu bar's height with Debian's fonts; a click lands within the middle
# of a 22-pixel button, so a few pixels either way do not matter.
menu_height=19
typed() { xdotool type --delay 40 "$1"; }

# The clipboard as hex bytes, in the given target.
clipboard_hex() { timeout 5 xclip -o -selection clipboard -t "$1" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

copy_all() { keys ctrl+a ctrl+c; sleep 0.2; }

caption_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }

# The candidate shown selected in the line while a word is composed by sound,
# copied as it stands: the copy takes nothing out of the composition.
composed_is() {   # Unicode text
  keys ctrl+c
  [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]
}

expect_line() {   # expected Unicode text, expected TIS-620 bytes as hex
  copy_all
  local unicode tis
  unicode=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)
  tis=$(clipboard_hex 'text/plain;charset=TIS-620')
  [ "$unicode" = "$1" ] || fail "Unicode text: got '$unicode', want '$1'"
  [ "$tis" = "$2" ] || fail "TIS-620 bytes: got '$tis', want '$2'"
}

if [ "$case_name" = nodisplay ]; then
  # No display at all: a plain message and a failing exit, at once.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$korvo" >"$tmp/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "exit status $status"
  grep -q 'korvo: cannot open a window' "$tmp/out" || fail "message: $(cat "$tmp/out")"
  echo "ok: $case_name"
  exit 0
fi

start_display
if [[ $case_name == atspi* ]]; then
  # A session bus of the test's own, and on it the accessibility bus with its
  # registry, up before Korvo starts so that Korvo finds it.
  dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$tmp/bus" 5>"$tmp/bus.pid"
  end_at_exit "$(cat "$tmp/bus.pid")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus")
  export DBUS_SESSION_BUS_ADDRESS
  timeout 10 /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' || fail "no accessibility bus"
  start_korvo QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
elif [ "$case_name" = nofont ]; then
  # An empty fontconfig setup: no font at all, so no Thai one.
  cat >"$tmp/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$tmp/fontcache</cachedir></fontconfig>
CONF
  start_korvo FONTCONFIG_FILE="$tmp/fonts.conf"
else
  start_korvo
fi

case "$case_name" in
  keymap)
    keys F2
    typed 'wdj'    # sara ai maimalai, ko kai, mai ek
    typed 'oeh'    # no nu, sara am, mai tho: the tone goes before sara am
    expect_line 'ไก่น้ำ' 'e4 a1 e8 b9 e9 d3'
    ;;
  phonetic)
    keys alt+o s
    typed 'kk g'   # kho khai committed by space; g types ko kai at once
    typed 'mm '    # sara am, composed with ko kai
    typed 'tq'     # a preview cancelled
    expect_line 'ขกำ' 'a2 a1 d3'
    ;;
  bysound)
    # Typing by sound, chosen by the Options menu's accelerator. Its
    # dictionary is read in the background: until it is there, words are
    # spelt by syllables only. The candidate the line shows, copied while the
    # word is still composed, is read again until it is the dictionary's.
    keys alt+o b
    within 1000 "caption names typing by sound" caption_is 'Korvo – Thai by sound'
    typed 'sawatdi'
    within 5000 "the dictionary's word shown" composed_is 'สวัสดี'
    keys space
    expect_line 'สวัสดี' 'ca c7 d1 ca b4 d5'
    keys End
    typed 'pimai'
    keys space
    expect_line 'สวัสดีปีใหม่' 'ca c7 d1 ca b4 d5 bb d5 e3 cb c1 e8'
    ;;
  off)
    # Latin keys type themselves; Thai from the palette, pressed with the real
    # mouse, is composed (ko kai, then mai ek, then sara i).
    typed 'ab'
    eval "$(xdotool getwindowgeometry --shell "$window")"
    palette_top=$((Y + menu_height + 52))
    for cell in '0 2' '19 46' '4 46'; do   # column, row top
      read -r column row <<<"$cell"
      xdotool mousemove $((X + 24 * column + 12)) $((palette_top + row + 11)) click 1
      sleep 0.1
    done
    expect_line 'abกิ่' '61 62 a1 d4 e8'
    ;;
  keymap-keyboard)
    # F3 shows the key map keyboard under the palette; with Thai input on,
    # the real mouse on its keys d and j types ko kai, then mai ek on it.
    # The about box, which greets the user over the window, goes first.
    about=$(xdotool search --onlyvisible --name '^About Korvo' | head -n1) || fail "no about box"
    xdotool windowfocus --sync "$about" key Return
    within 1000 "about box gone" no_about_box
    # With no window manager to do it, the window takes the focus back, and
    # with it its shortcuts.
    within 1000 "the focus back in the window" has_focus "$window"
    keys F2 F3
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    keys_top=$((Y + menu_height + 52 + 92))
    for key in '130 103' '282 103'; do   # the key's centre: d, j in the third row
      read -r x y <<<"$key"
      xdotool mousemove $((X + x)) $((keys_top + y)) click 1
      sleep 0.1
    done
    expect_line 'ก่' 'a1 e8'
    ;;
  paste)
    printf 'สวัสดี' | xclip -i -selection clipboard
    sleep 0.2
    keys ctrl+v
    expect_line 'สวัสดี' 'ca c7 d1 ca b4 d5'
    keys End
    printf '\xa1\xe8\xd4' | xclip -i -selection clipboard -t 'text/plain;charset=TIS-620'
    sleep 0.2
    keys ctrl+v    # the raw bytes, in their order, uncomposed
    expect_line 'สวัสดีก่ิ' 'ca c7 d1 ca b4 d5 a1 e8 d4'
    keys End
    printf 'ข' | xclip -i -selection clipboard -t 'text/plain;charset=utf-8'
    sleep 0.2
    keys ctrl+v    # offered only as UTF-8 text/plain, as some programs do
    expect_line 'สวัสดีก่ิข' 'ca c7 d1 ca b4 d5 a1 e8 d4 a2'
    ;;
  undo)
    # Undo and redo with the real keys: whole clusters, in a Thai mode.
    keys F2
    typed 'wdj'    # sara ai maimalai, ko kai, mai ek
    keys ctrl+z ctrl+z ctrl+shift+z
    expect_line 'ไก' 'e4 a1'
    keys End
    typed 'h'      # mai tho after the redo drops nothing before it
    keys ctrl+z ctrl+y
    expect_line 'ไก้' 'e4 a1 e9'
    ;;
  middle-click)
    # The X selection goes in, converted, on a middle-button release inside
    # the line; a press in the line released outside it pastes nothing.
    printf 'ก中' | xclip -i -selection primary
    sleep 0.2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    line_y=$((Y + menu_height + 52 + 92 + 20))
    xdotool mousemove $((X + 100)) "$line_y" mousedown 2 mousemove $((X + 100)) $((Y + 30)) mouseup 2
    sleep 0.2
    xdotool mousemove $((X + 100)) "$line_y" click 2
    sleep 0.2
    expect_line 'ก?' 'a1 3f'
    ;;
  atspi)
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi.py" palette || fail "over AT-SPI"
    expect_line 'กิ่' 'a1 d4 e8'
    ;;
  atspi-candidate)
    # A press on the candidate bar's first candidate over AT-SPI takes it:
    # the line holds it once, and no word is composed any more.
    keys alt+o b
    typed 'sawatdi'
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi.py" candidate || fail "over AT-SPI"
    expect_line 'สวัสดี' 'ca c7 d1 ca b4 d5'
    ;;
  atspi-no-dictionary | atspi-wordlist-*)
    # No word list to read, or something else in its place: the candidate bar
    # says so and why, Space still takes a spelling made syllable by
    # syllable, all of it Thai, and a signal still ends Korvo at once.
    keys alt+o b
    typed 'sawatdi'
    timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi.py" no-dictionary \
      "The word list $dictionary_folder/th_TH.dic $reason: spelt by syllables only" || fail "over AT-SPI"
    keys space
    copy_all
    tis=$(clipboard_hex 'text/plain;charset=TIS-620')
    [ -n "$tis" ] || fail "nothing taken"
    for byte in $tis; do
      [ $((16#$byte)) -ge $((16#a1)) ] || fail "not all Thai: $tis"
    done
    kill -TERM "$korvo_pid"
    expect_exit
    ;;
  remember)
    # A word taken by sound comes first the next time its sounds are typed,
    # after Korvo is started again too; the one file Korvo writes is the
    # chosen words'.
    keys alt+o b
    typed 'khao'
    within 5000 "the dictionary's word shown" composed_is 'เขา'
    keys Down Return
    copy_all
    taken=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)
    if [ "$taken" = 'เขา' ] || [ -z "$taken" ]; then fail "the second candidate taken: '$taken'"; fi
    keys ctrl+f
    printf 'other' | xclip -i -selection clipboard
    expect_exit
    [ -s "$tmp/data/korvo/chosen-words.tsv" ] || fail "no file of chosen words"
    start_korvo
    keys alt+o b
    typed 'khao'
    within 5000 "the word taken before shown first" composed_is "$taken"
    keys Escape ctrl+f
    printf 'other' | xclip -i -selection clipboard   # Korvo served the word copied until now
    expect_exit
    written=$(cd "$tmp" && find home config data cache state run -type f ! -path '*fontconfig*' | sort)
    [ "$written" = "$(printf 'data/korvo/chosen-words.tsv\ndata/korvo/chosen-words.tsv.lock')" ] ||
      fail "files written: $written"
    ;;
  outlive | close)
    # Copied, then Ctrl+F or the window closed: the window goes at once, the
    # line stays on the clipboard in both forms, and Korvo ends when another
    # program takes it.
    keys F2
    typed 'wdj'
    copy_all
    if [ "$case_name" = close ]; then
      "$x_peer" close "$window" || fail "could not ask the window to close"
    else
      keys ctrl+f
    fi
    expect_lingering 'ไก่' 'e4 a1 e8'
    printf 'other' | xclip -i -selection clipboard
    expect_exit
    ;;
  signal)
    # A signal ends Korvo the orderly way and at once, even while it owns the
    # clipboard; so does a signal to a Korvo that serves it without a window.
    typed 'ab'
    copy_all
    kill -TERM "$korvo_pid"
    expect_exit
    start_korvo
    typed 'cd'
    copy_all
    keys ctrl+f
    expect_lingering 'cd' '63 64'
    kill -HUP "$korvo_pid"
    expect_exit
    ;;
  second)
    # A Korvo started while an earlier one serves the clipboard works as
    # ever; the earlier one ends when the new one copies.
    typed 'ab'
    copy_all
    keys ctrl+f
    expect_lingering 'ab' '61 62'
    first_pid=$korvo_pid
    start_korvo
    typed 'cd'
    copy_all
    within 1000 "the first Korvo ended" ended "$first_pid"
    wait "$first_pid" || fail "the first Korvo's exit status $?"
    keys End
    typed 'e'
    expect_line 'cde' '63 64 65'
    ;;
  manager)
    # A clipboard manager takes the line over, both forms exactly, and no
    # Korvo lingers: after Ctrl+F and after a signal alike.
    start_peer manager managing
    keys F2
    typed 'wdj'
    copy_all
    keys ctrl+f
    within 1000 "window gone" no_window
    expect_exit
    grep -q 'saved [1-9]' "$tmp/peer.log" || fail "the manager saved nothing"
    [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)" = 'ไก่' ] || fail "the manager lost the Unicode text"
    [ "$(clipboard_hex 'text/plain;charset=TIS-620')" = 'e4 a1 e8' ] || fail "the manager lost the TIS-620 bytes"
    start_korvo
    typed 'ab'
    copy_all
    kill -TERM "$korvo_pid"
    expect_exit
    [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)" = 'ab' ] || fail "after a signal, the manager lost the text"
    [ "$(clipboard_hex 'text/plain;charset=TIS-620')" = '61 62' ] || fail "after a signal, the manager lost the bytes"
    ;;
  hung-manager)
    # A clipboard manager that never answers keeps no window on the screen;
    # the toolkit gives up on it after its own wait of 5 s.
    start_peer hung-manager 'managing, hung'
    typed 'ab'
    copy_all
    keys ctrl+f
    within 1000 "window gone" no_window
    expect_exit 8000
    ;;
  hung-owner)
    # A clipboard owner that never answers holds up no key that does not
    # paste: Select All, typing, Copy and Cut answer at once, where a freeze
    # lasts 5 to 10 s. 2.5 s tells a freeze from a slow machine.
    typed 'ab'
    for cut in ctrl+c ctrl+x; do
      start_peer hung-owner owning
      sleep 0.3
      start=$(date +%s%N)
      keys ctrl+a End
      typed 'c'
      keys ctrl+a "$cut"
      got=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING) || fail "no clipboard after $cut"
      took=$((($(date +%s%N) - start) / 1000000))
      echo "with a hung owner: select all, type, select all, $cut and read back in $took ms"
      [ "$took" -lt 2500 ] || fail "$cut with a hung owner took $took ms"
      [ "$got" = abc ] || fail "clipboard after $cut: '$got'"
      [ "$cut" = ctrl+x ] || { keys End BackSpace; }
    done
    ;;
  hung-paste)
    # Paste from an owner that never answers waits once, for the toolkit's
    # 5 s, and neither the Edit menu nor a second Ctrl+V waits again until
    # the clipboard changes hands; the keys queued behind them then copy.
    typed 'ab'
    start_peer hung-owner owning
    sleep 0.3
    start=$(date +%s%N)
    keys ctrl+v alt+e Escape Escape ctrl+v   # Escape twice: the menu, then the bar
    typed 'c'
    keys ctrl+a ctrl+c
    # The hung owner ends when it loses the clipboard to Korvo's copy.
    for _ in $(seq 1000); do ended "$peer_pid" && break; sleep 0.02; done
    took=$((($(date +%s%N) - start) / 1000000))
    got=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING) || fail "no clipboard after the pastes"
    echo "with a hung owner: Ctrl+V, the Edit menu, Ctrl+V and a copy in $took ms"
    [ "$took" -lt 6500 ] || fail "the pastes from a hung owner took $took ms"
    [ "$got" = abc ] || fail "clipboard after the pastes: '$got'"
    ;;
  key-storm | key-storm-display)
    [ "$case_name" = key-storm ] || storm_end=display
    # Near a full line each Thai key costs a layout of the whole line; with
    # thousands of keys queued, SIGTERM still ends Korvo at once, the keys
    # not yet handled dropped.
    head -c 29000 /dev/zero | tr '\0' 'a' | sed 's/a/ก/g' | xclip -i -selection clipboard
    keys ctrl+v F2
    sleep 0.5
    xdotool type --delay 0 "$(head -c 3000 /dev/zero | tr '\0' 'd')" &
    end_at_exit $!
    sleep 1
    if [ "${storm_end:-signal}" = signal ]; then
      kill -TERM "$korvo_pid"
      expect_exit 1000
    else
      kill "$xvfb_pid"   # the display goes away under the queued keys
      within 1000 "process ended with its display" ended "$korvo_pid"
      korvo_pid=
    fi
    ;;
  copy-line)
    # Ctrl+Shift+C with nothing selected hands on the whole line in both
    # forms, and the caption says so.
    keys F2
    typed 'wdj'
    keys Left
    keys ctrl+shift+c
    sleep 0.2
    [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)" = 'ไก่' ] || fail "Copy line: the Unicode text"
    [ "$(clipboard_hex 'text/plain;charset=TIS-620')" = 'e4 a1 e8' ] || fail "Copy line: the TIS-620 bytes"
    [ "$(xdotool getwindowname "$window")" = 'Korvo – copied' ] || fail "caption: $(xdotool getwindowname "$window")"
    ;;
  nohup)
    # A signal that the shell set aside when Korvo started stays set aside;
    # the others still end Korvo.
    kill -HUP "$korvo_pid"
    sleep 0.5
    kill -0 "$korvo_pid" 2>/dev/null || fail "SIGHUP ended a Korvo started with it ignored"
    typed 'ab'
    expect_line 'ab' '61 62'
    kill -TERM "$korvo_pid"
    expect_exit
    ;;
  exit)
    keys ctrl+f
    expect_exit
    ;;
  nofont)
    [ -z "$(FONTCONFIG_FILE="$tmp/fonts.conf" fc-list 2>/dev/null)" ] || fail "fonts are installed"
    keys F2
    typed 'wdj'
    typed 'oeh'
    expect_line 'ไก่น้ำ' 'e4 a1 e8 b9 e9 d3'
    ;;
  nothing-written)
    keys F2
    typed 'oeh'
    copy_all
    # The font dialog, cancelled and then confirmed. Xvfb has no window
    # manager to give the focus back when a dialog closes.
    for close in Escape Return; do
      keys alt+o f
      dialog=$(timeout 10 xdotool search --sync --onlyvisible --name 'Schriftart' | head -n1) || fail "no font dialog"
      xdotool windowfocus --sync "$dialog"
      keys "$close"
      sleep 0.3
      xdotool windowfocus --sync "$window"
    done
    typed 'd'
    copy_all
    keys ctrl+f
    printf 'other' | xclip -i -selection clipboard   # Korvo served the line until now
    expect_exit
    # Only the toolkit's font cache may appear.
    written=$(cd "$tmp" && find home config data cache state run -type f ! -path '*fontconfig*' | sort)
    [ -z "$written" ] || fail "files written: $written"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok: $case_name"
