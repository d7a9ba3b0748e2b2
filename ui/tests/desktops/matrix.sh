#!/usr/bin/env bash
# One cell of the desktop matrix: the installed game under a real desktop, run headless
# by this test as an ordinary user with a session of its own (runtime folder, session
# and system buses), started from its desktop file as that desktop starts programs.
#   - Every kind of game message (a click on a disc and on a square that flanks
#     nothing, White's and Black's "can't move", the winner, each step of a Replay and
#     its end) leaves the board's 64 squares pixel for pixel as they look without it,
#     while it is up. Read through the compositor: its screenshot, and the message as a
#     screen reader finds it.
#   - The window is the desktop's kind of window: on the platform the cell expects,
#     with the desktop's own title bar and no maximise button (where the player has not
#     chosen the platform), and nothing on standard error at any start.
#   - Started again from the desktop file while another window is active (a second
#     copy, on another journal), with the launch token the desktop gives: the first
#     copy's window becomes the active one, no new window appears, status 0.
# Every fault is reported, naming the cell and the message and how many squares it
# changed; screenshots of the first message of each kind are kept in ARTEFACTS.
#
# usage: matrix.sh DESKTOP SCREEN EXPECTED BUILD_DIR KWIN_CLIENT ARTEFACTS [PLATFORM]
#   DESKTOP   openbox, gnome-x11, gnome-wayland, kwin-x11 or kwin-wayland (a driver
#             of that name, .sh, beside this script)
#   SCREEN    WIDTHxHEIGHT
#   EXPECTED  x11 or wayland: the platform the game must be running on
#   PLATFORM  QT_QPA_PLATFORM as the player sets it for the session, if they do
# As root it makes the test user (zellan-desktops) when missing and runs the session in
# namespaces of its own: every process of it ends with the test, and gnome-shell finds
# no systemd to ask for logind.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The window tests' X11 helpers (xvfb_start, window_area, wait_window_manager,
# server_time) and the client area's layout (CLIENT_*, SQUARE_*).
# shellcheck source=../xvfb.sh
source "$here/../xvfb.sh"
desktop=$1 screen=$2 expected=$3 build=$4 kwin_client=$5 artefacts=$6 platform=${7:-}
cell="desktop $desktop${platform:+ (QT_QPA_PLATFORM=$platform)} at $screen"
fail() { echo "$cell: $*" >&2; exit 1; }

if [ -z "${ZELLAN_CELL_WORK:-}" ]; then
    readonly test_user=zellan-desktops
    work=$(mktemp -d /tmp/zellan-desktop.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cmake --install "$build" --prefix "$work/usr" >/dev/null
    cp "$kwin_client" "$work/kwin_client"
    rm -rf "$artefacts" && mkdir -p "$artefacts"
    # The folder of the X servers' sockets, as a booted system has it (systemd-tmpfiles
    # makes it): Xvfb makes it where it is missing, KWin 6 gives its XWayland up.
    mkdir -p -m 1777 /tmp/.X11-unix
    status=0
    if [ "$(id -u)" = 0 ]; then
        for ((tries = 0; tries < 20; tries++)); do
            id -u "$test_user" >/dev/null 2>&1 && break
            # Another cell may be making it at the same moment.
            useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
                "$test_user" 2>/dev/null || sleep 0.2
        done
        id -u "$test_user" >/dev/null 2>&1 || fail "cannot make the user $test_user"
        chown -R "$test_user:" "$work" "$artefacts"
        # Mount and process namespaces: /run/systemd hidden (so gnome-shell does not
        # look for logind and a seat), and every process of the session ends with it.
        unshare --mount --propagation private --pid --fork --kill-child --mount-proc bash -c '
            if [ -d /run/systemd ]; then mount -t tmpfs -o mode=755 tmpfs /run/systemd; fi
            exec setpriv --reuid="$1" --regid="$1" --init-groups \
                env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 ZELLAN_CELL_WORK="$2" bash "$3" "${@:4}"
        ' matrix "$test_user" "$work" "${BASH_SOURCE[0]}" "$@" || status=$?
        # The session's X servers, killed with it, left their lock files, which name a
        # process number of the namespace: outside it that number may be alive, the
        # display would stay taken, and mutter gives up after fifty taken displays.
        if [ -f "$work/displays" ]; then
            while read -r display; do
                rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
            done <"$work/displays"
        fi
    else
        env ZELLAN_CELL_WORK="$work" bash "${BASH_SOURCE[0]}" "$@" || status=$?
    fi
    exit "$status"
fi

# The session, as the test user. Its logs and the programs' standard error are kept
# with the screenshots.
work=$ZELLAN_CELL_WORK
# The X displays this session's processes listen on (an X server's own, or those mutter
# holds for its XWayland, a public and a private one), as the session ends.
session_displays() {
    local inodes
    inodes=$(find /proc/[0-9]*/fd -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | sort -u)
    awk 'NR == FNR { ours[$1] = 1; next }
         $8 ~ /^@?\/tmp\/.X11-unix\/X[0-9]+$/ && ($7 in ours) { sub(/.*X/, "", $8); print $8 }' \
        <(echo "$inodes") /proc/net/unix | sort -u
}
trap 'session_displays >"$work/displays" || true; cp "$work"/*.log "$work"/*.err "$artefacts/" 2>/dev/null || true' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share XDG_STATE_HOME=$work/state
export XDG_DATA_DIRS=$work/usr/share:/usr/local/share:/usr/share PATH=$work/usr/bin:$PATH TMPDIR=$work/tmp
export GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
screen_width=${screen%x*} screen_height=${screen#*x}
readonly desktop_file=$work/usr/share/applications/org.zellan.zellan.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
[ -n "$exec_line" ] || fail "the desktop file has no Exec line"
# What the player set for their session, which the desktop hands to what it starts.
player_env=()
if [ -n "$platform" ]; then player_env+=("QT_QPA_PLATFORM=$platform"); fi

# A system bus of our own: gnome-shell asks it for UPower and the like, and finds none.
dbus-daemon --session --fork --nopidfile --address="unix:path=$work/system_bus" >/dev/null
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus
dbus-daemon --session --fork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" >/dev/null
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus

# X11 helpers, for the X11 desktops and for X11 windows under the Wayland ones.
# The X11 windows of process $1 as "x11 X Y WIDTH HEIGHT" (their own area on the screen).
x11_windows_of() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
        echo "x11 $(window_area "$id")"
    done
}
# Of the main window of process $1: "DECORATED MAXIMISABLE", as the window manager
# states them (a frame around it; the maximise action allowed).
x11_look() {
    local id x y width height
    for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
        read -r x y width height < <(window_area "$id")
        ((width == CLIENT_WIDTH && height > CLIENT_HEIGHT)) || continue
        local extents actions
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '= ')
        actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
        echo "$([[ -n $extents && $extents != 0,0,0,0 ]] && echo yes || echo no)" \
            "$([[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && echo yes || echo no)"
        return
    done
}
# The _NET_WM_PID of the active X11 window.
x11_active_pid() {
    local id
    id=$(xdotool getactivewindow 2>/dev/null) || { echo 0; return; }
    xprop -id "$id" _NET_WM_PID | grep -o '[0-9]*$' || echo 0
}
x11_screenshot() { import -display "$DISPLAY" -window root "$1"; }
x11_click() { xdotool mousemove --sync "$1" "$2" click 1; }
x11_return() { xdotool key --clearmodifiers Return; }
# Xvfb at WIDTH x HEIGHT; exports DISPLAY.
x11_server() { XVFB_SCREEN="${1}x${2}x24" xvfb_start || fail "Xvfb did not start"; }
# Waits for window manager $1, whose log is $work/$1.log, to take the screen.
x11_window_manager() { wait_window_manager "$1" || fail "$1 did not start: $(tail -n 5 "$work/$1.log")"; }
# Runs the Exec line as a launcher does, from the home folder, with the environment
# changes given (VAR=VALUE, or -VAR to unset). The process (the launcher, which becomes
# the game) is in $work/NAME.pid, its standard error in $work/NAME.err and, once it has
# ended, its exit status in $work/NAME.status.
run_exec_line() {
    local name=$1 change
    shift
    local -a unset=() set=()
    for change in "$@"; do
        if [[ $change == -* ]]; then unset+=(-u "${change#-}"); else set+=("$change"); fi
    done
    (
        # Our Exec line has no field codes: its words are the command.
        # shellcheck disable=SC2086
        (cd "$HOME" && exec env "${unset[@]}" "${set[@]}" $exec_line) 2>"$work/$name.err" &
        echo $! >"$work/$name.pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$work/$name.status"
    ) &
    while [ ! -s "$work/$name.pid" ]; do sleep 0.01; done
}

# The driver of the desktop gives desktop_start, and those of the functions below that
# its desktop does otherwise than an X11 desktop whose launcher runs the Exec line:
#   desktop_start WIDTH HEIGHT  starts the desktop; exports what programs started in it
#                               get (DISPLAY, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP,
#                               XDG_SESSION_TYPE)
#   desktop_launch NAME CHANGE...  starts the desktop file's Exec line as the desktop
#                               starts programs from its menu, with the launch token it
#                               gives, and the environment changes given
#   desktop_launch_pid NAME     the process of that launch, once it is started
#   desktop_launch_status NAME  waits for it to end and prints its exit status
#   desktop_launch_errors NAME  what it has written on standard error
#   desktop_launches_pending    how many launches the desktop still shows feedback for
#                               (a spinning pointer, a starting entry in its panel), or
#                               nothing where the test cannot see that
#   desktop_windows PID         the windows of process PID as lines "KIND X Y W H": x11
#                               or wayland, and the window's contents on the screen
#                               (for a window whose toolkit draws its own frame, the
#                               whole surface)
#   desktop_look PID            of the main window of process PID: "DECORATED
#                               MAXIMISABLE", each yes or no, as the desktop sees it
#                               (DECORATED: the desktop draws its title bar)
#   desktop_active_pid          the process whose window is active
#   desktop_pick PID            activates the main window of process PID as the task bar
#                               does when the player picks it there
#   desktop_click X Y           a click of the left button at X, Y of the screen
#   desktop_return              a press of Return, to the active window
#   desktop_screenshot FILE     the screen, as the compositor shows it, in a PNG file
desktop_launch() {
    local name=$1
    shift
    run_exec_line "$name" "DESKTOP_STARTUP_ID=zellan-test-${name}_TIME$(server_time)" "$@"
}
desktop_launch_pid() { cat "$work/$1.pid"; }
desktop_launch_status() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        if [ -s "$work/$1.status" ]; then cat "$work/$1.status"; return; fi
        sleep 0.1
    done
    echo "still running"
}
desktop_launch_errors() { cat "$work/$1.err"; }
desktop_launches_pending() { :; }
desktop_windows() { x11_windows_of "$1"; }
desktop_look() { x11_look "$1"; }
desktop_active_pid() { x11_active_pid; }
desktop_pick() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do xdotool windowactivate "$id" 2>/dev/null; done
}
desktop_click() { x11_click "$1" "$2"; }
desktop_return() { x11_return; }
desktop_screenshot() { x11_screenshot "$1"; }
# shellcheck source=openbox.sh
source "$here/${desktop%-*}.sh"
desktop_start "$screen_width" "$screen_height"

# Accessibility turned on as a screen reader turns it on; the watcher reads messages.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "no accessibility bus"
coproc WATCH { /usr/bin/python3 "$here/watch.py" 2>"$work/watch.err"; }
ask() {
    echo "$*" >&"${WATCH[1]}"
    local answer
    read -r answer <&"${WATCH[0]}" || fail "the watcher ended: $(cat "$work/watch.err")"
    echo "$answer"
}

faults=()
fault() { faults+=("$*"); echo "$cell: $*" >&2; }

# The launch feedback ends once the launched program's window is shown (the desktop
# gives up on it after 15 s otherwise).
expect_feedback_ended() {
    local tries pending
    for ((tries = 0; tries < 80; tries++)); do
        pending=$(desktop_launches_pending)
        if [ -z "$pending" ] || [ "$pending" = 0 ]; then return 0; fi
        sleep 0.1
    done
    fault "$1: the desktop still shows $pending launches starting"
}

# The main window of process $1, once the desktop has placed it (where it is, twice
# running): sets CLIENT_X, CLIENT_Y (the client area, below the menu bar) and
# WINDOW_KIND. A frame the toolkit draws is as wide at each side as below.
find_main_window() {
    local tries kind x y w h margin found last=
    for ((tries = 0; tries < 300; tries++)); do
        found=
        while read -r kind x y w h; do
            margin=$(((w - CLIENT_WIDTH) / 2))
            found="$kind $((x + margin)) $((y + h - margin - CLIENT_HEIGHT))"
        done < <(main_windows_of "$1")
        if [ -n "$found" ] && [ "$found" = "$last" ]; then
            read -r WINDOW_KIND CLIENT_X CLIENT_Y <<<"$found"
            return 0
        fi
        last=$found
        kill -0 "$1" 2>/dev/null || fail "the game (process $1) ended before showing its window"
        sleep 0.1
    done
    fail "no main window of process $1 appeared"
}
# The windows of process $1 that are main windows of the game, as desktop_windows
# gives them: the client area with a menu bar above, in a frame the toolkit may draw.
main_windows_of() {
    local kind x y w h margin
    desktop_windows "$1" | while read -r kind x y w h; do
        margin=$(((w - CLIENT_WIDTH) / 2))
        if ((margin >= 0 && margin <= 10 && h > CLIENT_HEIGHT + 2 * margin)); then echo "$kind $x $y $w $h"; fi
    done
}

shots=0
# The board's pixels in screenshot $1, into board file $2.
crop_board() { convert "$1" -crop "380x380+$((CLIENT_X + 37))+$((CLIENT_Y + 35))" +repage -depth 8 "rgb:$2"; }
# The screen now, in $work/screen.png, and the board's pixels in board file $1.
shoot_board() {
    desktop_screenshot "$work/screen.png"
    shots=$((shots + 1))
    crop_board "$work/screen.png" "$1"
}
# The screen in $work/screen.png once the compositor shows what the game drew: two
# screenshots in a row alike (below the top 40 rows, where GNOME's clock ticks).
shoot_settled() {
    local tries previous="" now
    for ((tries = 0; tries < 20; tries++)); do
        desktop_screenshot "$work/screen.png"
        shots=$((shots + 1))
        now=$(convert "$work/screen.png" -crop "${screen_width}x$((screen_height - 40))+0+40" +repage -depth 8 rgb:- | md5sum)
        [ "$now" = "$previous" ] && return 0
        previous=$now
    done
    fail "the screen never settled"
}
# Waits until the board shows a position that square $1 shows as letter $2 (b, w),
# every square a disc or felt, and keeps the board in board file $3. Where $1 is
# "start", the whole start position is waited for, and the window found again on the
# way: a desktop may move it once it is shown.
readonly START_POSITION=...........................bw......wb...........................
wait_square() {
    local tries board=
    for ((tries = 0; tries < 60; tries++)); do
        if [ "$1" = start ]; then find_main_window "$first"; fi
        shoot_board "$3"
        board=$(ask board "$3")
        if [ "$1" = start ]; then
            [ "$board" = "$START_POSITION" ] && return 0
        elif [ "${board:$1:1}" = "$2" ] && [[ $board == *.* && $board != *'?'* ]]; then
            return 0
        fi
        sleep 0.1
    done
    cp "$work/screen.png" "$artefacts/no-disc-$1.png"
    fail "square $1 never showed '$2' (board $board; screenshot no-disc-$1.png)"
}
click_client() { desktop_click "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))"; }
click_square() { click_client "$((SQUARE_LEFT[$1 % 8] + 22))" "$((SQUARE_TOP[$1 / 8] + 22))"; }
# A button by name, as xvfb.sh's click_button.
click_button() { click_client 536 "$((BUTTON_TOP[$1] + 12))"; }

# "N squares (a, b, ...)" for the watcher's answer to `changed`.
squares_text() {
    local count=${1%% *}
    if ((count == 64)); then echo "all 64 squares"; else echo "$count squares (${1#* })"; fi
}

message=
declare -A kept=()
measured=()
# Checks that message $1, titled $2 and of kind $3, left the board as position $4 (a
# board file) shows it, in screenshot $5 taken while the message was up. The first
# message of each kind is kept as a screenshot.
measure_message() {
    local text=$1 title=$2 kind=$3 position=$4 shot=$5 changed
    [ "${text%%|*}" = "$title" ] || fault "the message \"$text\" came where one titled \"$title\" was due"
    crop_board "$shot" "$work/now.rgb"
    changed=$(ask changed "$position" "$work/now.rgb")
    if [ -z "${kept[$kind]:-}" ]; then
        kept[$kind]=1
        cp "$shot" "$artefacts/$kind.png"
    fi
    measured+=("$kind:${changed%% *}")
    if [ "${changed%% *}" != 0 ]; then
        cp "$shot" "$artefacts/changed-$((${#measured[@]}))-$kind.png"
        fault "the message \"$text\" changed $(squares_text "$changed") of the board (screenshot changed-${#measured[@]}-$kind.png)"
    fi
}
# Waits for the next game message, titled $1, and checks that while it is up the board
# looks as position $2 does; answers it with Return.
expect_message() {
    local title=$1 position=$2 kind=$3 answer
    answer=$(ask message "$message")
    [ "$answer" != none ] || fail "no message \"$title\" came (after \"$message\")"
    message=$answer
    shoot_settled
    measure_message "$message" "$title" "$kind" "$position" "$work/screen.png"
    answer "$message"
}
# Answers message $1 with Return: it goes, or makes way for the next one.
answer() {
    local tries
    desktop_return
    for ((tries = 0; tries < 100; tries++)); do
        [ "$(ask shown)" != "$1" ] && return 0
        sleep 0.05
    done
    desktop_screenshot "$artefacts/unanswered.png"
    fail "Return did not answer the message \"$1\" (screenshot unanswered.png)"
}

# Who draws the title bar of the main window of process $1, which the desktop decorates
# or not ($2): the desktop, or on Wayland the window decorations Qt has loaded into the
# game ("Qt's adwaita decorations"), or nobody.
title_bar_drawer() {
    if [ "$2" = yes ]; then echo "the desktop"; return; fi
    local plugin
    plugin=$(grep -o 'wayland-decoration-client/lib[a-z0-9_-]*\.so' "/proc/$1/maps" 2>/dev/null | head -n 1)
    plugin=${plugin##*/lib}
    if [ -n "$plugin" ]; then echo "Qt's ${plugin%.so} decorations"; else echo nobody; fi
}

# The first copy, from the menu, on the journal in the state folder.
desktop_launch first "${player_env[@]}"
first=$(desktop_launch_pid first)
find_main_window "$first"
[ "$WINDOW_KIND" = "$expected" ] || fault "the game runs on $WINDOW_KIND, not $expected"
read -r decorated maximisable < <(desktop_look "$first")
title_bar=$(title_bar_drawer "$first" "$decorated")
echo "$cell: runs on $WINDOW_KIND, title bar drawn by $title_bar"
# The desktop's own title bar; under GNOME, which draws none for Wayland windows, the
# one Qt draws in GNOME's look, its buttons laid out as GNOME lays them out.
if [ -z "$platform" ]; then
    [ "$title_bar" = "the desktop" ] || [[ $XDG_CURRENT_DESKTOP == GNOME && $title_bar == "Qt's adwaita decorations" ]] ||
        fault "the window has no title bar of the desktop's own (title bar drawn by $title_bar)"
    [ "$maximisable" = no ] || fault "the fixed-size window can be maximised"
fi
wait_square start b "$work/p0.rgb"
cp "$work/screen.png" "$artefacts/start.png"
expect_feedback_ended "the first start"

# A disc, and an empty square that flanks nothing.
click_square 27
expect_message Zellan "$work/p0.rgb" not-empty
click_square 0
expect_message Zellan "$work/p0.rgb" not-valid

# A short game: after Black's 6 White cannot move; White passes, Black cannot move
# either, and the winner is told. Each position is kept for the Replay's messages.
moves=(43 42 20 21 41 12 14 34 4 13 6)
for ((move = 1; move <= 10; move++)); do
    click_square "${moves[move - 1]}"
    wait_square "${moves[move - 1]}" "$([ $((move % 2)) = 1 ] && echo b || echo w)" "$work/p$move.rgb"
done
click_square 6
# The position after the last move is the one left once its message is answered.
answer=$(ask message "$message")
[ "$answer" != none ] || fail "no message after the last move"
shoot_settled
cp "$work/screen.png" "$work/over-up.png"
# Answered, the message goes and the board stays as it was.
answer "$answer"
shoot_settled
crop_board "$work/screen.png" "$work/p11.rgb"
message=
# Now that the position is known, the message is measured as the others.
measure_message "$answer" Over white-cannot-move "$work/p11.rgb" "$work/over-up.png"
click_button cmdPass
expect_message Over "$work/p11.rgb" black-cannot-move
expect_message "The Winner" "$work/p11.rgb" winner

# Replay: moves 1 to 10, White's "can't move" before move 11's own message, White's
# pass, Black's "can't move", the winner and the end.
click_button cmdReplay
for ((move = 1; move <= 10; move++)); do expect_message Move "$work/p$move.rgb" replay-move; done
expect_message Over "$work/p11.rgb" replay-over
expect_message Move "$work/p11.rgb" replay-move
expect_message Move "$work/p11.rgb" replay-pass
expect_message Over "$work/p11.rgb" replay-over
expect_message "The Winner" "$work/p11.rgb" replay-winner
expect_message Move "$work/p11.rgb" replay-end
echo "$cell: messages measured (kind:squares changed): ${measured[*]}"

# A second copy on another journal (XDG_STATE_HOME unset: ~/.local/state/zellan); the
# player works in it, which makes it the active window.
desktop_launch other "${player_env[@]}" -XDG_STATE_HOME
other=$(desktop_launch_pid other)
find_main_window "$other"
# The player clicks in it. A desktop may instead have opened it behind the active window
# (KWin's focus stealing prevention does so now and then, and places it right over the
# first): the player then picks it from the task bar.
click_client 536 40
for ((tries = 0; tries < 40; tries++)); do
    [ "$(desktop_active_pid)" = "$other" ] && break
    sleep 0.05
done
if [ "$(desktop_active_pid)" != "$other" ]; then
    echo "$cell: the second copy opened behind the first; picked from the task bar"
    desktop_pick "$other"
    for ((tries = 0; tries < 40; tries++)); do
        [ "$(desktop_active_pid)" = "$other" ] && break
        sleep 0.05
    done
fi
[ "$(desktop_active_pid)" = "$other" ] || fail "the second copy's window is not active, clicked and picked from the task bar"

# Started again from the menu on the first copy's journal: its window comes to the front.
desktop_launch again "${player_env[@]}"
status=$(desktop_launch_status again)
for ((tries = 0; tries < 60; tries++)); do
    [ "$(desktop_active_pid)" = "$first" ] && break
    sleep 0.05
done
active=$(desktop_active_pid)
expect_feedback_ended "the second start"
fronted=$([ "$active" = "$first" ] && echo fronted || echo "not fronted (active: process $active)")
desktop_screenshot "$artefacts/second-start.png"
[ "$status" = 0 ] || fault "the second start on the same journal ended with status $status"
[ "$active" = "$first" ] || fault "the second start did not bring the first window to the front (active: process $active, first: $first, other: $other)"
for pid in "$first" "$other"; do
    [ "$(main_windows_of "$pid" | wc -l)" = 1 ] || fault "process $pid shows $(main_windows_of "$pid" | wc -l) main windows"
done
for name in first other again; do
    errors=$(desktop_launch_errors "$name")
    if [ -n "$errors" ]; then fault "the $name start wrote on standard error: ${errors:0:600}"; fi
done
echo "$cell: second start: $fronted, status $status; $shots screenshots"

((${#faults[@]} == 0)) || fail "${#faults[@]} faults, each told above (screenshots in $artefacts)"
echo "$cell: all checks passed; screenshots in $artefacts"
