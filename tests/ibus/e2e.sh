#!/usr/bin/env bash
# End to end through IBus: an ibus-daemon of the case's own on a private
# session bus under Xvfb, the engine registered from the build tree
# (IBUS_COMPONENT_PATH), real keys from xdotool into a GTK 3 entry or a Qt 6
# QLineEdit, and the client's text read back from the file it writes.
#   e2e.sh CASE BUILD_DIR QT_CLIENT GTK_CLIENT
# A case whose tool is missing is skipped (77). KORVO_E2E_DISPLAY names the
# display number to take; otherwise Xvfb takes a free one.
set -euo pipefail

case_name=$1
build=$(cd "$2" && pwd -P)
qt_client=$3
gtk_client=$4

skip() { echo "skipped: $*"; exit 77; }
for tool in Xvfb xdotool dbus-run-session ibus-daemon ibus; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x "$build/korvo-ibus" ] || skip "no korvo-ibus in $build"
[ -r /usr/share/hunspell/th_TH.dic ] || skip "no Thai word list (hunspell-th)"
case "$case_name" in
  gtk-* | shared-history)
    compgen -G '/usr/lib/*/gtk-3.0/3.0.0/immodules/im-ibus.so' >/dev/null || skip "no GTK 3 IBus module (ibus-gtk3)"
    /usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk' 2>/dev/null ||
      skip "no GTK 3 for Python (python3-gi, gir1.2-gtk-3.0)"
    ;;
  qt-*)
    compgen -G '/usr/lib/*/qt6/plugins/platforminputcontexts/libibusplatforminputcontextplugin.so' >/dev/null ||
      skip "no Qt 6 IBus plugin"
    ;;
esac
[ "$case_name" != shared-history ] || command -v xclip >/dev/null || skip "no xclip"

# A session bus of the case's own: the daemon and the clients meet on it and
# on nothing of the desktop's.
if [ -z "${KORVO_IBUS_E2E_BUS:-}" ]; then
  exec env KORVO_IBUS_E2E_BUS=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
xvfb_pid=

fail() {
  echo "FAIL ($case_name): $*" >&2
  for log in "$tmp"/*.log; do
    [ -s "$log" ] && sed "s|^|$(basename "$log" .log): |" "$log" >&2
  done
  [ -e "$tmp/text" ] && echo "client's text: '$(cat "$tmp/text")'" >&2
  [ -e "$tmp/text.preedit" ] && echo "client's preedit: '$(cat "$tmp/text.preedit")'" >&2
  [ -e "$tmp/data/korvo/chosen-words.tsv" ] && sed 's/^/chosen words: /' "$tmp/data/korvo/chosen-words.tsv" >&2
  exit 1
}
# shellcheck source=SCRIPTDIR/../../scripts/lib/wait.sh
. "$(dirname "$0")/../../scripts/lib/wait.sh"
ended() { ! kill -0 "$1" 2>/dev/null; }

if [ -n "${KORVO_E2E_DISPLAY:-}" ]; then
  Xvfb ":$KORVO_E2E_DISPLAY" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  end_at_exit "$xvfb_pid"
  display_up() { [ -s "$tmp/display" ] || { ended "$xvfb_pid" && fail "Xvfb did not start"; }; }
  within 5000 "Xvfb up" display_up
  export DISPLAY=":$KORVO_E2E_DISPLAY"
else
  start_xvfb "$tmp" || fail "Xvfb did not start"
fi

# Fresh home and XDG folders: the history file is the case's own, and the
# daemon's files stay in it.
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/run"
chmod 700 "$tmp/run"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" \
  XDG_RUNTIME_DIR="$tmp/run"
export IBUS_COMPONENT_PATH="$build/ibus-component" IBUS_ADDRESS="unix:path=$tmp/ibus"
export GTK_IM_MODULE=ibus QT_IM_MODULE=ibus NO_AT_BRIDGE=1

daemon_pid=
start_daemon() {
  ibus-daemon --panel=disable --emoji-extension=disable --config=disable --cache=none \
    --address="$IBUS_ADDRESS" >"$tmp/daemon.log" 2>&1 &
  daemon_pid=$!
  end_at_exit "$daemon_pid"
  listed() { ibus list-engine 2>/dev/null | grep -q 'korvo-bysound'; }
  within 10000 "engines registered" listed
}

# Chooses the engine and waits until the daemon has it.
use_engine() {   # name
  chosen() { ibus engine "$1" >/dev/null 2>&1 && [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
  within 10000 "engine $1 chosen" chosen "$1"
}

client_pid=
start_client() {   # gtk | qt
  rm -f "$tmp/text"
  if [ "$1" = gtk ]; then
    /usr/bin/python3 "$gtk_client" "$tmp/text" >"$tmp/client.log" 2>&1 &
  else
    "$qt_client" "$tmp/text" >"$tmp/client.log" 2>&1 &
  fi
  client_pid=$!
  end_at_exit "$client_pid"
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1-client\$" | head -n1) || fail "no client window"
  xdotool windowfocus --sync "$window"
  has_text_file() { [ -e "$tmp/text" ]; }
  within 5000 "the client's entry focused" has_text_file
}

preedit_is() { [ "$(cat "$tmp/text.preedit" 2>/dev/null)" = "$1" ]; }
# The word composed shows as the client's preedit: the word list, read in
# the background on first use, is there once its word shows.
expect_preedit() {   # UTF-8 text
  within 5000 "the preedit '$1'" preedit_is "$1"
}
text_is() { [ "$(cat "$tmp/text" 2>/dev/null)" = "$1" ]; }
expect_text() {   # UTF-8 text
  within 5000 "the client's text '$1'" text_is "$1"
}
# Nothing reached the entry that the focus moved to: a space typed after
# it shows there alone.
nothing_in_second() {
  keys space
  second_is_space() { [ "$(cat "$tmp/text.second" 2>/dev/null)" = ' ' ]; }
  within 5000 "only the space typed in the second entry (it holds '$(cat "$tmp/text.second" 2>/dev/null)')" second_is_space
}
typed() { xdotool type --delay 30 "$1"; }
keys() { xdotool key --delay 30 "$@"; }
# The candidate of korvo-candidates for the romanised input (1 the first).
candidate() {   # input, number
  printf '%s\n' "$1" | "$build/korvo-candidates" | cut -f"$2"
}

by_sound() {   # gtk | qt
  start_daemon
  use_engine korvo-bysound
  start_client "$1"
  typed sawatdi
  expect_preedit 'สวัสดี'
  keys space space
  expect_text 'สวัสดี'
  # Esc drops the word and leaves the text as it was; the full stop after it
  # is the client's own.
  typed khrap
  keys Escape period
  expect_text 'สวัสดี.'
  # A digit takes its candidate.
  typed mai
  keys 2
  local text
  text="สวัสดี.$(candidate mai 2)"
  expect_text "$text"
  # The focus moved away mid-word writes the candidate shown.
  typed pai
  expect_preedit "$(candidate pai 1)"
  kill -USR1 "$client_pid"
  expect_text "$text$(candidate pai 1)"
  nothing_in_second
}

key_map() {   # gtk | qt
  start_daemon
  use_engine korvo-keymap
  start_client "$1"
  # A mark before its consonant is refused; ko kai, sara aa, mai ek give the
  # tone before sara aa. The focus moved away writes what is still open.
  keys j d k j
  sleep 0.3
  kill -USR1 "$client_pid"
  expect_text 'ก่า'
  nothing_in_second
}

# GTK tells its text: a tone typed with the cursor moved back behind a
# cluster goes into that cluster, before its sara aa.
key_map_in_text() {
  start_daemon
  use_engine korvo-keymap
  start_client gtk
  keys d k l
  expect_text 'กาส'
  keys Left j
  expect_text 'ก่าส'
}

case "$case_name" in
  gtk-bysound) by_sound gtk ;;
  qt-bysound) by_sound qt ;;
  gtk-keymap) key_map gtk ;;
  gtk-keymap-in-text) key_map_in_text ;;
  qt-keymap) key_map qt ;;
  shared-history)
    # The window and the engine run at once and share the file of chosen
    # words: each ranks first what the other took, and neither's save drops
    # the other's words.
    korvo_pid=
    korvo_window=
    start_window() {
      env -u GTK_IM_MODULE -u QT_IM_MODULE "$build/korvo" >"$tmp/korvo.log" 2>&1 &
      korvo_pid=$!
      end_at_exit "$korvo_pid"
      korvo_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvo – ' | head -n1) ||
        fail "no Korvo window"
      xdotool windowfocus --sync "$korvo_window"
      sleep 0.2
      keys alt+o b
    }
    # Types a word by sound in the window, waits for the candidate shown
    # first, and takes the one after it.
    window_take_second() {   # romanised, expected first
      xdotool windowfocus --sync "$korvo_window"
      typed "$1"
      composed_is() { keys ctrl+c && [ "$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]; }
      within 5000 "Korvo shows '$2' first" composed_is "$2"
      keys Down Return
    }
    end_window() {
      xdotool windowfocus --sync "$korvo_window"
      keys ctrl+f
      printf other | xclip -i -selection clipboard   # Korvo served the word copied until now
      within 3000 "Korvo ended" ended "$korvo_pid"
    }
    in_chosen_words() { grep -q "^$1	" "$tmp/data/korvo/chosen-words.tsv" 2>/dev/null; }

    start_window
    window_take_second khao "$(candidate khao 1)"
    within 8000 "the window's choice saved" in_chosen_words "$(candidate khao 2)"
    start_daemon
    use_engine korvo-bysound
    start_client gtk
    typed khao
    expect_preedit "$(candidate khao 2)"
    keys space space
    expect_text "$(candidate khao 2)"
    typed mai
    keys 2
    within 8000 "the engine's choice saved" in_chosen_words "$(candidate mai 2)"
    # The window, still running, takes another word and ends: its saves
    # keep the engine's word.
    window_take_second pai "$(candidate pai 1)"
    end_window
    for word in "$(candidate khao 2)" "$(candidate mai 2)" "$(candidate pai 2)"; do
      in_chosen_words "$word" || fail "'$word' is not among the chosen words"
    done
    start_window
    window_take_second mai "$(candidate mai 2)"
    end_window
    ;;
  *) fail "no such case" ;;
esac
echo "ok ($case_name)"
