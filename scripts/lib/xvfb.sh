# Starts an X server of its own for a test, a benchmark or a tool that
# sources this file. start_xvfb DIR starts Xvfb on a free display, with its
# log in DIR, exports DISPLAY, sets xvfb_pid (for the caller to end it), and
# fails when the server does not come up within five seconds.
start_xvfb() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -n1 "$dir/display")"
}
