# shellcheck shell=bash
# An X server of its own for a test, a benchmark or a tool that sources this
# file, and the clean-up of what the script started, at its exit:
#   start_xvfb DIR          starts Xvfb on a free display, with its log in
#                           DIR; exports DISPLAY, sets xvfb_pid and ends the
#                           server at exit; fails when the server does not
#                           come up within five seconds.
#   end_at_exit PID...      ends these processes (SIGTERM) at exit, those that
#                           are still running.
#   remove_at_exit PATH...  removes these files or folders at exit.
# Call them from the script's own shell, not from a subshell, which would
# keep what they note to itself. Sourcing this file takes over the EXIT
# trap. At exit the processes are ended latest first, then the paths
# removed. A process is known by its pid and its start time together: once
# it has ended, its pid may be given to another program, which is never sent
# a signal.

exit_processes=()
exit_paths=()

# The start time of a running process in clock ticks since boot, or nothing.
# The command name in /proc/PID/stat may hold spaces: the fields are counted
# after its closing parenthesis.
process_start_time() {   # pid
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  read -ra fields <<<"${stat##*) }"
  echo "${fields[19]}"
}

end_at_exit() {   # pid...
  local pid
  for pid in "$@"; do
    exit_processes+=("$pid $(process_start_time "$pid")")
  done
}

remove_at_exit() {   # path...
  exit_paths+=("$@")
}

clean_up_at_exit() {
  local i pid start
  for ((i = ${#exit_processes[@]} - 1; i >= 0; i--)); do
    read -r pid start <<<"${exit_processes[i]}"
    if [ -n "$start" ] && [ "$(process_start_time "$pid")" = "$start" ]; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  rm -rf -- "${exit_paths[@]}"
}
trap clean_up_at_exit EXIT

start_xvfb() {   # dir
  local dir=$1 display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  end_at_exit "$xvfb_pid"
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  [ -s "$dir/display" ] || return 1
  display=$(head -n1 "$dir/display")
  export DISPLAY=":$display"
}
