# The desktop driver for openbox on an Xvfb of our own (see matrix.sh): X11 throughout,
# read and driven with xdotool, xprop and ImageMagick; a launch carries a startup id with
# the X server's time, as a desktop's menu gives it.
# shellcheck shell=bash

# Xvfb at WIDTH x HEIGHT; exports DISPLAY.
start_xvfb() {
    local number_file=$work/display tries
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -noreset -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    for ((tries = 0; tries < 200; tries++)); do
        grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null && break
        sleep 0.05
    done
    ((tries < 200)) || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$number_file")"
}
# Waits for a window manager to take the screen.
wait_window_manager() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "$1 did not start: $(tail -n 5 "$work/$1.log")"
}

desktop_start() {
    export XDG_CURRENT_DESKTOP=openbox XDG_SESSION_TYPE=x11
    start_xvfb "$1" "$2"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wait_window_manager openbox
}
desktop_launch() {
    local name=$1
    shift
    run_exec_line "$name" "DESKTOP_STARTUP_ID=zellan-test-${name}_TIME$(server_time)" "$@"
}
desktop_launch_pid() { cat "$work/$1.pid"; }
desktop_launch_status() { wait_exec_line "$1"; }
desktop_launch_errors() { cat "$work/$1.err"; }
desktop_launches_pending() { :; }
desktop_windows() { x11_windows_of "$1"; }
desktop_look() { x11_look "$1"; }
desktop_active_pid() { x11_active_pid; }
desktop_click() { xdotool mousemove --sync "$1" "$2" click 1; }
desktop_return() { xdotool key --clearmodifiers Return; }
desktop_screenshot() { x11_screenshot "$1"; }
