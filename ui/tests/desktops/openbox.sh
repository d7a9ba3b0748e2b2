# The desktop driver for openbox on an Xvfb of our own (see matrix.sh): X11 throughout,
# with matrix.sh's X11 functions; a launch carries a startup id with the X server's
# time, as a desktop's menu gives it.
# shellcheck shell=bash

desktop_start() {
    export XDG_CURRENT_DESKTOP=openbox XDG_SESSION_TYPE=x11
    x11_server "$1" "$2"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    x11_window_manager openbox
}
