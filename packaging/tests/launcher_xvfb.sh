#!/usr/bin/env bash
# The game as the application menu starts it: the installed launcher's Exec line run
# from the home folder, with HOME and XDG_STATE_HOME in a folder of our own, beside a
# session bus, an X server and a window manager (openbox, with its focus stealing
# prevention) of our own, and a startup id with the launch's time as a desktop gives it.
#   - The journal appears in the state folder, made with mode 0700, and nowhere else.
#   - A copy in another folder (XDG_STATE_HOME unset: ~/.local/state/zellan) runs beside it.
#   - Launched again while the player works in that other copy: no new window, the first
#     copy's window comes to the front (active and on top), the launch's feedback is
#     ended, status 0, and the first copy's board and journal are as they were. When
#     the first copy shows a message, and the journal is reached by another path (a
#     symbolic link), the window comes to the front with the message taking the keys.
#   - Launched again without a session bus, or while the first copy cannot answer
#     (stopped): the box saying the journal is in use, status 1, nothing changed.
# usage: launcher_xvfb.sh BUILD_DIR ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../ui/tests/xvfb.sh
source "$here/../../ui/tests/xvfb.sh"
build=$1
test_begin launcher_xvfb "$2"
OTHER_PID=
stop() {
    if [ -n "$OTHER_PID" ]; then kill -CONT "$OTHER_PID" 2>/dev/null || true; kill "$OTHER_PID" 2>/dev/null || true; fi
    if [ -n "$GAME_PID" ]; then kill -CONT "$GAME_PID" 2>/dev/null || true; fi
    xvfb_stop
    rm -rf "$work"
}
trap stop EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
launcher=$work/usr/share/applications/org.zellan.zellan.desktop
exec_line=$(sed -n 's/^Exec=//p' "$launcher")
[ -n "$exec_line" ] || fail "the desktop file has no Exec line"
# What the desktop gives the programs it starts.
export PATH="$work/usr/bin:$PATH"
export HOME=$work/home XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
state=$XDG_STATE_HOME/zellan

XVFB_SCREEN=1280x1024x24 xvfb_start
session_start || fail "no desktop session"

launches=0
# Runs the Exec line in the background from the home folder, as the menu does; its
# process is LAUNCH_PID.
launch() {
    launches=$((launches + 1))
    local id
    id="zellan-test-$launches-$(date +%s)_TIME$(server_time)"
    # Our Exec line has no field codes: its words are the command.
    # shellcheck disable=SC2086
    (cd "$HOME" && DESKTOP_STARTUP_ID=$id exec $exec_line) &
    LAUNCH_PID=$!
}
# Journal files outside the two state folders.
stray_journals() {
    find "$work" -name 'moves.mdb*' ! -path "$state/*" ! -path "$HOME/.local/state/zellan/*" ! -path "$work/journal-copy/*" \
        -printf '%P\n'
}

# The first start makes the state folder, for the player alone, and its journal there.
launch
GAME_PID=$LAUNCH_PID
game_wait_window
first=$GAME_WINDOW
wait_for_square 27 black
[ "$(stat -c %a "$state")" = 700 ] || fail "the state folder has mode $(stat -c %a "$state")"
[ -f "$state/moves.mdb" ] || fail "no journal in the state folder"
[ -z "$(stray_journals)" ] || fail "journal files elsewhere: $(stray_journals)"
# Its window class is the one the desktop file names.
[ "$(xprop -id "$first" WM_CLASS)" = "WM_CLASS(STRING) = \"zellan\", \"$(sed -n 's/^StartupWMClass=//p' "$launcher")\"" ] \
    || fail "the window's class is $(xprop -id "$first" WM_CLASS)"

xdotool windowmove --sync "$first" 0 0
use_window "$first"
click_square 20
wait_for_square 20 black
click_square 21
wait_for_square 21 white
screenshot "$artefacts/first.png"
before=$(board_colours)

# A copy in another folder: ~/.local/state/zellan, where XDG_STATE_HOME is unset.
XDG_STATE_HOME='' launch
OTHER_PID=$LAUNCH_PID
for ((tries = 0; tries < 200; tries++)); do
    [ "$(main_windows | grep -cvx "$first")" = 1 ] && break
    kill -0 "$OTHER_PID" 2>/dev/null || fail "the copy in ~/.local/state/zellan ended"
    sleep 0.05
done
other=$(main_windows | grep -vx "$first") || fail "no second window for the copy in ~/.local/state/zellan"
[ -f "$HOME/.local/state/zellan/moves.mdb" ] || fail "no journal in ~/.local/state/zellan"
kill -0 "$GAME_PID" || fail "the first copy ended when the other one started"
# The player works in it: a move, which makes it the active window.
xdotool windowmove --sync "$other" 640 0
use_window "$other"
click_square 20
wait_for_square 20 black
[ "$(xdotool getactivewindow)" = "$other" ] || fail "the other copy's window is not active after a click in it"

# Launched again on the first copy's journal: its window comes to the front.
journal_before=$(cat "$state"/moves.mdb* | md5sum)
xev -root -event property >"$work/xev-launch" 2>&1 &
watcher=$!
sleep 0.2
launch
status=0
wait "$LAUNCH_PID" || status=$?
sleep 0.3
kill "$watcher" 2>/dev/null || true
wait "$watcher" 2>/dev/null || true
[ "$status" = 0 ] || fail "the second launch on the same journal ended with status $status"
[ "$(main_windows | LC_ALL=C sort)" = "$(printf '%s\n' "$first" "$other" | LC_ALL=C sort)" ] \
    || fail "main windows after the second launch: $(main_windows | tr '\n' ' ')"
for ((tries = 0; tries < 40; tries++)); do
    [ "$(xdotool getactivewindow)" = "$first" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$first" ] || fail "the first copy's window is not active (active: $(xdotool getactivewindow))"
top=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1)
[ "$((top))" = "$first" ] || fail "the first copy's window is not on top (top: $top)"
grep -q '_NET_STARTUP_INFO_BEGIN' "$work/xev-launch" || fail "the second launch's feedback was not ended"
use_window "$first"
screenshot "$artefacts/raised.png"
[ "$(board_colours)" = "$before" ] || fail "the first copy's board changed"
[ "$(cat "$state"/moves.mdb* | md5sum)" = "$journal_before" ] || fail "the first copy's journal changed"

# With a message up in the first copy, its window comes to the front with the message,
# which has the keyboard: it is what the player answers first.
click_square 27
wait_message information || fail "no message for a click on a disc"
use_window "$other"
click_at 536 40
[ "$(xdotool getactivewindow)" = "$other" ] || fail "the other copy's window is not active after a click in it"
# The journal is reached by another path this time: the same file, the same copy.
ln -s "$XDG_STATE_HOME" "$work/state-link"
XDG_STATE_HOME=$work/state-link launch
status=0
wait "$LAUNCH_PID" || status=$?
[ "$status" = 0 ] || fail "the launch on the journal of a copy showing a message ended with status $status"
for ((tries = 0; tries < 40; tries++)); do
    [ "$(xdotool getactivewindow)" = "$first" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$first" ] || fail "the first copy's window is not active (active: $(xdotool getactivewindow))"
use_window "$first"
xdotool key --clearmodifiers Return
for ((tries = 0; tries < 40; tries++)); do
    grab
    [ -z "$(message_shown)" ] && break
    sleep 0.05
done
[ -z "$(message_shown)" ] || fail "Return did not answer the first copy's message once it came to the front"

# Where the first copy cannot be reached, the box as before, and nothing changes.
expect_in_use_box() {
    local what=$1 box
    box=$(box_of "$LAUNCH_PID") || fail "$what: no box appeared"
    [ "$(xdotool search --all --onlyvisible --pid "$LAUNCH_PID" --name '^Zellan$' | wc -l)" = 1 ] \
        || fail "$what: the launch opened more than its box"
    xdotool windowfocus --sync "$box" key --clearmodifiers Return
    local status=0
    wait "$LAUNCH_PID" || status=$?
    [ "$status" = 1 ] || fail "$what: the launch ended with status $status"
    [ "$(main_windows | wc -l)" = 2 ] || fail "$what: main windows $(main_windows | tr '\n' ' ')"
    [ "$(cat "$state"/moves.mdb* | md5sum)" = "$journal_before" ] || fail "$what: the first copy's journal changed"
}
DBUS_SESSION_BUS_ADDRESS='' launch
expect_in_use_box "without a session bus"
kill -STOP "$GAME_PID"
launch
expect_in_use_box "while the first copy cannot answer"
kill -CONT "$GAME_PID"

# Both copies end as ever, and the first one's journal holds its two moves.
choose_menu g e
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || fail "Exit ended the first copy with status $status"
[ "$(journal_records "$state")" = "20 21" ] || fail "the first copy's journal holds '$(journal_records "$state")'"
use_window "$other"
choose_menu g e
status=0
wait "$OTHER_PID" || status=$?
OTHER_PID=
[ "$status" = 0 ] || fail "Exit ended the other copy with status $status"
[ -f "$HOME/.local/state/zellan/moves.mdb" ] || fail "no journal in ~/.local/state/zellan at the end"
[ -z "$(stray_journals)" ] || fail "journal files elsewhere at the end: $(stray_journals)"
echo "launcher_xvfb: all checks passed; screenshots are in $artefacts"
