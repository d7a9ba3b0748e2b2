#!/usr/bin/env bash
# The real program as a screen reader hears it over AT-SPI: a session bus and an
# accessibility bus of our own beside our own X server, accessibility turned on the
# way a screen reader turns it on, and an AT-SPI client reading the program's objects:
# squares at the start (row by row, in reading order) and after Hint, the turn
# indicator, counts with their colours and commands after a move, a message with
# its text, and the How-to-play and About windows as windows, without their wood.
# usage: a11y_xvfb.sh ZELLAN
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
work=$(mktemp -d)
BUS_PID=
LAUNCHER_PID=

stop() {
    xvfb_stop
    if [ -n "$LAUNCHER_PID" ]; then kill "$LAUNCHER_PID" 2>/dev/null || true; wait "$LAUNCHER_PID" 2>/dev/null || true; fi
    if [ -n "$BUS_PID" ]; then kill "$BUS_PID" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap stop EXIT

fail() { echo "a11y_xvfb: $*" >&2; exit 1; }

# Everything the buses and the program keep for the session stays in $work.
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"

xvfb_start
dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
BUS_PID=$(sed -n 2p "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
LAUNCHER_PID=$!
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"; }
for ((tries = 0; tries < 100; tries++)); do
    a11y_bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
# What a screen reader does when it starts; the program's toolkit watches for it.
a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null || fail "the accessibility bus did not start"

# What the screen reader finds now, one object a line (atspi_tree.py).
heard() { /usr/bin/python3 "$here/atspi_tree.py" zellan >"$work/heard" || fail "$1: nothing heard"; }
expect_heard() {
    local what=$1 line
    shift
    for line in "$@"; do
        grep -Fxq -- "$line" "$work/heard" || fail "$what: no line '$line' in
$(cat "$work/heard")"
    done
}
expect_not_heard() {
    local what=$1 pattern=$2
    if grep -E -- "$pattern" "$work/heard"; then fail "$what: heard what it should not (above)"; fi
}

mkdir "$work/game"
game_start "$work/game"
game_wait_window
wait_for_square 27 black

heard "start"
expect_heard "start" \
    'image "d4, black disc"' 'image "e4, white disc"' 'image "d5, white disc"' 'image "e5, black disc"' \
    'image "c4, empty"' 'image "e3, empty"' 'image "f4, empty"' 'image "c5, empty"' 'image "d6, empty"' \
    'image "Turn: Black"' \
    'label "Turn"' 'label "Black"' 'label "Black: 2"' 'label "V.S"' 'label "White"' 'label "White: 2"' \
    'push button "New Game"' 'push button "Undo" greyed' 'push button "Pass" greyed' \
    'push button "Replay" greyed' 'push button "Hint"' \
    'menu item "Game"' 'menu item "New Game"' 'menu item "Exit"' \
    'menu item "Replay" greyed' 'menu item "Undo" greyed' 'menu item "Hint"' 'menu item "Pass" greyed' \
    'menu item "How To Play"' 'menu item "About Zellan"'
# A count is heard with its colour only; no square tells where a move can be made, and
# nothing never seen is offered.
expect_not_heard "start" '^label "2"$|hint"|Data1|Text1|^text '
# The 64 squares come one after another, row by row from the top, each from a to h.
order=$(grep -o '^image "[a-h][1-8], ' "$work/heard" | cut -c8-9 | tr '\n' ' ')
expected=$(for row in 1 2 3 4 5 6 7 8; do for column in a b c d e f g h; do printf '%s ' "$column$row"; done; done)
[ "$order" = "$expected" ] || fail "start: the squares are read in the order $order"
[ "$(grep -A64 '^image "Board"$' "$work/heard" | grep -c '^image "[a-h][1-8], ')" = 64 ] ||
    fail "start: the squares do not follow the board one after another"

click_button cmdHint
wait_for_square 20 red
heard "after Hint"
expect_heard "after Hint" \
    'image "e3, hint"' 'image "f4, hint"' 'image "c5, hint"' 'image "d6, hint"' \
    'image "c4, empty"' 'image "d4, black disc"'
[ "$(grep -c ', hint"$' "$work/heard")" = 4 ] || fail "after Hint: not exactly four hints heard"

click_square 20
wait_for_square 20 black
heard "after e3"
expect_heard "after e3" \
    'image "e3, black disc"' 'image "e4, black disc"' 'image "Turn: White"' 'label "Black: 4"' 'label "White: 1"' \
    'push button "Undo"' 'push button "Pass" greyed' 'push button "Replay"' \
    'menu item "Undo"' 'menu item "Pass" greyed'
expect_not_heard "after e3" 'hint"'

# A click on a disc: the message is an alert that carries its text.
click_square 27
wait_message information
heard "message"
expect_heard "message" 'alert "Zellan"' "label \"It's not a empty square.\"" 'push button "OK"'
answer_message information

# The help windows are windows of the program, their wood and rule never heard.
choose_menu h h
wait_box "How to play"
choose_menu h Up Return
wait_box "About Zellan"
heard "help windows"
expect_heard "help windows" 'frame "How to play"' 'label "How to play"' \
    'frame "About Zellan"' 'label "Zellan"' 'label "Version 1.0"' 'label "Class: Games"'
expect_not_heard "help windows" '^image ""|^filler "(How to play|About Zellan)"$'
[ "$(grep -cFx 'filler ""' "$work/heard")" = 1 ] || fail "help windows: more than the main window's client is a filler"

choose_menu g e
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || fail "Exit ended the game with status $status"
echo "a11y_xvfb: all checks passed"
