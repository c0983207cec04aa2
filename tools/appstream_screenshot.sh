#!/usr/bin/env bash
# Takes the screenshot that the AppStream metadata shows: the main window
# under Xvfb with "สวัสดี" typed through the Thai key map, the about box
# closed. The output is committed as src/app/pictures/screenshot.png:
#   tools/appstream_screenshot.sh BUILD_DIR [OUTPUT.png]
# BUILD_DIR holds the built korvo and tools/screenshot.
set -euo pipefail
build=$(cd "$1" && pwd)
out=${2:-$(cd "$(dirname "$0")/.." && pwd)/src/app/pictures/screenshot.png}
# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"
start_xvfb "$tmp" || { echo "Xvfb did not start" >&2; exit 1; }

mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" "$build/korvo" >"$tmp/korvo.log" 2>&1 &
end_at_exit $!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvo – ' | head -n1)
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Korvo' | head -n1)
xdotool windowfocus --sync "$about" key Return   # its OK button; Esc does not close it
sleep 0.3
xdotool windowfocus --sync "$window"
xdotool key --delay 40 F2
xdotool type --delay 60 'l;ylfu'   # so wo, wo waen, mai han-akat, so suea, do dek, sara ii
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
XDG_RUNTIME_DIR="$tmp/run" "$build/tools/screenshot" "$out" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "$out: ${WIDTH}x${HEIGHT}"
