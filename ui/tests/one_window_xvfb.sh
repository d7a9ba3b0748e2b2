#!/usr/bin/env bash
# One journal, one window, whatever the path, under openbox with a session bus:
#   - a journal reached from another folder through a symbolic link, or a hard link,
#     named moves.mdb there: a start in that folder brings the copy holding the journal
#     to the front (active, above the window the player worked in), opens no window,
#     ends with status 0, and changes nothing of that copy's board or journal;
#   - two starts at once on one journal (a double click on the menu entry), before
#     either window is shown, on a new journal and on one that exists: one window, the
#     other start ends with status 0, and the journal of the one window records moves;
#   - a later start while the copy holding the journal does not answer (it runs without
#     the session bus): it waits, asking, and once that copy ends it takes the journal
#     and shows the game itself, without a box;
#   - without a session bus (no DBUS_SESSION_BUS_ADDRESS, no bus in XDG_RUNTIME_DIR),
#     with dbus-x11 installed: the copy holding a journal and the later copy showing
#     the box saying the journal is in use start no bus of their own for the display
#     (libdbus's autolaunch, which made the box wait seconds).
# usage: one_window_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin one_window_xvfb "$2"
PIDS=()
stop() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    xvfb_stop
    rm -rf "$work"
}
trap stop EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
XVFB_SCREEN=1280x1024x24 xvfb_start
session_start || fail "no desktop session"

# Starts the game in folder $1 as a menu starts it, with the environment changes of env
# given after it; its process is STARTED.
start_in() {
    local id
    id="zellan-test-$RANDOM-$(date +%s)_TIME$(server_time)"
    (cd "$1" && DESKTOP_STARTUP_ID=$id exec env "${@:2}" "$ZELLAN") &
    STARTED=$!
    PIDS+=("$STARTED")
}
# The main window of process $1, once shown; made the one the xvfb.sh helpers use.
window_of() {
    local tries id
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(xdotool search --all --onlyvisible --pid "$1" --name '^Zellan$' 2>/dev/null); do
            if main_windows | grep -qx "$id"; then use_window "$id"; return 0; fi
        done
        kill -0 "$1" 2>/dev/null || fail "process $1 ended without a window"
        sleep 0.05
    done
    fail "process $1 showed no main window"
}
# xdotool's click waits for the pointer to move, which it never does where it is
# already: the pointer goes to the corner of the screen before a click made again.
park_pointer() { xdotool mousemove 0 0; }
# Sets STATUS to the exit status of process $1, once it has ended.
status_of() {
    STATUS=0
    wait "$1" || STATUS=$?
}

# The copy holding the journal, with a move made, and another copy, where the player
# works, beside it.
mkdir "$work/holder" "$work/elsewhere" "$work/symbolic" "$work/hard"
start_in "$work/holder"
holder=$STARTED
window_of "$holder"
holder_window=$GAME_WINDOW
xdotool windowmove --sync "$holder_window" 0 0
use_window "$holder_window"
wait_for_square 27 black
click_square 20
wait_for_square 20 black
screenshot "$artefacts/holder.png"
holder_board=$(board_colours)
start_in "$work/elsewhere"
elsewhere=$STARTED
window_of "$elsewhere"
elsewhere_window=$GAME_WINDOW
xdotool windowmove --sync "$elsewhere_window" 640 0

ln -s ../holder/moves.mdb "$work/symbolic/moves.mdb"
ln "$work/holder/moves.mdb" "$work/hard/moves.mdb"
journal_before=$(cat "$work/holder"/moves.mdb* | md5sum)
for link in symbolic hard; do
    use_window "$elsewhere_window"
    park_pointer
    click_at 536 40
    [ "$(xdotool getactivewindow)" = "$elsewhere_window" ] || fail "$link: the other copy's window is not active"
    start_in "$work/$link"
    status_of "$STARTED"
    [ "$STATUS" = 0 ] || fail "$link: the start on the linked journal ended with status $STATUS"
    for ((tries = 0; tries < 40; tries++)); do
        [ "$(xdotool getactivewindow)" = "$holder_window" ] && break
        sleep 0.05
    done
    [ "$(xdotool getactivewindow)" = "$holder_window" ] || fail "$link: the holding copy's window is not active"
    [ "$(main_windows | wc -l)" = 2 ] || fail "$link: main windows $(main_windows | tr '\n' ' ')"
    use_window "$holder_window"
    screenshot "$artefacts/$link.png"
    [ "$(board_colours)" = "$holder_board" ] || fail "$link: the holding copy's board changed"
    [ "$(cat "$work/holder"/moves.mdb* | md5sum)" = "$journal_before" ] || fail "$link: the journal changed"
done
[ "$(journal_records "$work/holder")" = 20 ] || fail "the holding copy's journal holds '$(journal_records "$work/holder")'"
for pid in "$holder" "$elsewhere"; do
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

# Two starts at once, on a journal not made yet and on one that exists.
for round in new existing; do
    mkdir -p "$work/twice"
    start_in "$work/twice"
    first=$STARTED
    start_in "$work/twice"
    second=$STARTED
    # One of them shows the window; the other ends, with status 0.
    for ((tries = 0; tries < 300; tries++)); do
        if ! kill -0 "$first" 2>/dev/null || ! kill -0 "$second" 2>/dev/null; then break; fi
        sleep 0.05
    done
    ((tries < 300)) || fail "$round journal: both starts still run, with windows $(windows_titled Zellan | tr '\n' ' ')"
    if kill -0 "$first" 2>/dev/null; then game=$first ended=$second; else game=$second ended=$first; fi
    status_of "$ended"
    [ "$STATUS" = 0 ] || fail "$round journal: the start that did not open the game ended with status $STATUS"
    kill -0 "$game" 2>/dev/null || fail "$round journal: neither start kept the game"
    window_of "$game"
    sleep 0.5
    [ "$(main_windows | wc -l)" = 1 ] || fail "$round journal: main windows $(main_windows | tr '\n' ' ')"
    [ "$(windows_titled Zellan | wc -l)" = 1 ] || fail "$round journal: a message box is up beside the window"
    wait_for_square 27 black
    park_pointer
    click_square 20
    wait_for_square 20 black
    screenshot "$artefacts/twice-$round.png"
    [ "$(journal_records "$work/twice")" = 20 ] || fail "$round journal: it holds '$(journal_records "$work/twice")'"
    kill "$game"
    wait "$game" 2>/dev/null || true
done

# A holder that never answers, and then ends: the later start becomes the game.
mkdir "$work/freed"
start_in "$work/freed" -u DBUS_SESSION_BUS_ADDRESS
silent=$STARTED
window_of "$silent"
start_in "$work/freed"
later=$STARTED
sleep 1  # the later start meets the journal in use and asks
kill "$silent"
wait "$silent" 2>/dev/null || true
window_of "$later"
sleep 0.5
[ "$(windows_titled Zellan | wc -l)" = 1 ] || fail "freed journal: windows $(windows_titled Zellan | tr '\n' ' ')"
wait_for_square 27 black
park_pointer
click_square 20
wait_for_square 20 black
[ "$(journal_records "$work/freed")" = 20 ] || fail "freed journal: it holds '$(journal_records "$work/freed")'"
kill "$later"
wait "$later" 2>/dev/null || true

# Without a session bus: the box saying the journal is in use, and no bus started.
autolaunched_bus() {
    /usr/bin/python3 - "$@" <<'EOF'
import sys
import Xlib.display
display = Xlib.display.Display()
owner = display.get_selection_owner(display.intern_atom(sys.argv[1]))
print("yes" if owner != 0 else "no")
EOF
}
machine_id=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)
selection="_DBUS_SESSION_BUS_SELECTION_$(id -un)_$machine_id"
mkdir "$work/busless"
start_in "$work/busless" -u DBUS_SESSION_BUS_ADDRESS
window_of "$STARTED"
start_in "$work/busless" -u DBUS_SESSION_BUS_ADDRESS
later=$STARTED
box=$(box_of "$later") || fail "without a session bus: the later copy showed no box"
[ "$(autolaunched_bus "$selection")" = no ] || fail "without a session bus: a bus was started for the display"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
status_of "$later"
[ "$STATUS" = 1 ] || fail "without a session bus: the later copy ended with status $STATUS"
echo "one_window_xvfb: all checks passed; screenshots are in $artefacts"
