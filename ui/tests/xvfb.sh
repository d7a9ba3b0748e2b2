# Helpers for tests that drive the real zellan under an X server of their own.
# Source this file from bash. Needs Xvfb, xdotool and ImageMagick (import, convert).
#
#   test_begin NAME [FOLDER]  the start of a test script, in which the game speaks
#                             English: `work` is a scratch folder and `artefacts` the
#                             FOLDER (created) where pictures are kept; the X server
#                             and `work` go at exit; `fail TEXT` ends the test with
#                             "NAME: TEXT"
#   xvfb_start                start Xvfb -noreset on a free display; exports DISPLAY. Its
#                             screen is $XVFB_SCREEN, 1024x768x24 unless set
#   xvfb_stop                 stop the game (if running) and the X server
#   session_start             a session bus and openbox of our own on the X server, as
#                             a desktop gives them; exports DBUS_SESSION_BUS_ADDRESS;
#                             BUS_PID and WM_PID are theirs (ended by xvfb_stop)
#   wait_window_manager NAME  wait for a window manager (NAME, for the message) to
#                             take the screen
#   server_time               the X server's time now, as a desktop writes the time of
#                             the click that launched a program into its startup id
#   game_start DIR            start $ZELLAN in folder DIR; GAME_PID is its process
#   game_wait_window          wait for the main window; sets GAME_WINDOW, CLIENT_X, CLIENT_Y
#   game_wait_exit            wait for the game to end; GAME_STATUS is its exit status
#   click_square N            click square N (0..63)
#   click_button NAME         click cmdNewGame, cmdUndo, cmdPass, cmdReplay or cmdHint
#   wait_box TITLE            wait for a window titled TITLE other than the main window
#                             (a help window, or the message box of a journal refused
#                             before the main window is shown); sets BOX_WINDOW
#   dismiss_box TITLE         wait for that window and press Return in it
#   message_shown             the kind of the message up in the last screenshot: its
#                             icon's (information, warning, critical or none), or
#                             nothing when no message is up
#   wait_message KIND         screenshot until a message is up; fails when it is not of
#                             KIND (as message_shown says it)
#   answer_message KIND       wait for a message of KIND and answer it with Return
#   main_windows              the main windows of the game on the screen, an id a line
#   main_window_shown         whether a main window of the game is on the screen
#   use_window ID             make main window ID the one these helpers work on
#                             (GAME_WINDOW, CLIENT_X, CLIENT_Y)
#   box_of PID                wait for a window titled Zellan of process PID that is no
#                             main window (a message box); prints its id
#   screenshot FILE           save the main window as a PNG and grab its client area
#   grab                      keep the main window's client area for square_colour,
#                             message_shown and the like
#   square_colour N           what the last screenshot shows at the centre of square N:
#                             black, white, felt, red, or other(r,g,b)
#   board_colours             the 64 square colours of the last screenshot as eight rows
#                             of b, w, . (felt), x (red) or ? (other)
#   wait_for_square N COLOUR  screenshot until square N shows COLOUR (painting is
#                             asynchronous); fails after a few seconds
#   expect_board WHAT ROW...  the last screenshot's board_colours are the eight ROWs
#   expect_start WHAT FILE    wait for the start position, screenshot it to FILE and
#                             check its 64 squares
#   choose_menu KEY...        type Alt+first KEY and then the others into the main
#                             window: choose_menu g e is Game > Exit
#   journal_records DIR       the records of DIR/moves.mdb in order on one line, as a
#                             reader sees them while the game holds the file (a copy
#                             of it and its log is read)
#
# Every function returns non-zero, with a line on stderr, when it fails.

XVFB_PID=
GAME_PID=
GAME_STATUS=
BUS_PID=
WM_PID=
GAME_WINDOW=
BOX_WINDOW=
CLIENT_X=
CLIENT_Y=
SHOT_RGB=

readonly CLIENT_WIDTH=610 CLIENT_HEIGHT=448
# Left and top of the squares by column and row, in pixels of the client area.
readonly SQUARE_LEFT=(37 84 132 180 228 276 324 372)
readonly SQUARE_TOP=(35 82 130 178 226 274 322 370)
declare -A BUTTON_TOP=([cmdNewGame]=264 [cmdUndo]=296 [cmdPass]=328 [cmdReplay]=360 [cmdHint]=392)

xvfb_fail() { echo "xvfb.sh: $*" >&2; return 1; }

test_begin() {
    TEST_NAME=$1
    # The game speaks English here, whatever language this machine's desktop has.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    artefacts=${2:-}
    if [ -n "$artefacts" ]; then mkdir -p "$artefacts"; fi
    work=$(mktemp -d)
    trap 'xvfb_stop; rm -rf "$work"' EXIT
}

fail() { echo "$TEST_NAME: $*" >&2; exit 1; }

xvfb_start() {
    local number_file
    number_file=$(mktemp)
    # -displayfd lets the server pick a free display itself and tell us which once it
    # accepts connections, so parallel tests never race for a number.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -noreset -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        if grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    xvfb_fail "Xvfb did not start"
}

# Meant for an EXIT trap, where errexit still holds: no step here may fail.
xvfb_stop() {
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    GAME_PID=
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=
    local pid
    for pid in $WM_PID $BUS_PID; do kill "$pid" 2>/dev/null || true; done
    WM_PID= BUS_PID=
    if [ -n "$SHOT_RGB" ]; then rm -f "$SHOT_RGB"; fi
    SHOT_RGB=
    return 0
}

session_start() {
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$work/bus" ||
        { xvfb_fail "no session bus"; return; }
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
    BUS_PID=$(sed -n 2p "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    WM_PID=$!
    wait_window_manager openbox
}

wait_window_manager() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    xvfb_fail "$1 did not start"
}

# From the PropertyNotify of a change made to the root window. Needs xev and xprop.
server_time() {
    xev -root -event property >"$work/xev-time" 2>&1 &
    local watcher=$! tries time=
    # xev may not watch yet when the property first changes (a loaded machine starts
    # it slowly): the property is changed again until xev has seen a change.
    for ((tries = 0; tries < 100; tries++)); do
        xprop -root -f _ZELLAN_TEST_TIME 8s -set _ZELLAN_TEST_TIME "now $tries"
        sleep 0.05
        time=$(grep -A1 _ZELLAN_TEST_TIME "$work/xev-time" | grep -o 'time [0-9]*' | head -n 1 | cut -d' ' -f2) || true
        [ -n "$time" ] && break
    done
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    [ -n "$time" ] || { xvfb_fail "xev saw no change of the root window's properties"; return; }
    echo "$time"
}

game_start() {
    [ -n "${ZELLAN:-}" ] || { xvfb_fail "ZELLAN is not set"; return; }
    (cd "$1" && exec "$ZELLAN") &
    GAME_PID=$!
}

# Only the shell that started the game can wait for it: in a subshell, such as $(...),
# bash's wait returns at once while the game still runs.
game_wait_exit() {
    [ "$BASHPID" = "$$" ] || { xvfb_fail "game_wait_exit runs in a subshell, which cannot wait for the game"; return; }
    local tries
    for ((tries = 0; tries < 600; tries++)); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.05
    done
    ((tries < 600)) || { xvfb_fail "the game did not end within 30 seconds"; return; }
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=
}

# Windows on the screen titled exactly $1, one id per line. A message box exists a
# moment before it is mapped, and cannot take the focus until then.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

# A window's own area on the screen as "left top width height". Not xdotool's
# getwindowgeometry: under a window manager it counts the frame's offset twice.
window_area() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

# The main window is the client area plus the menu bar above it.
main_windows() {
    local id x y width height
    for id in $(windows_titled Zellan); do
        read -r x y width height < <(window_area "$id")
        if [ "$width" = "$CLIENT_WIDTH" ] && [ "$height" -gt "$CLIENT_HEIGHT" ]; then echo "$id"; fi
    done
}

use_window() {
    local x y width height
    read -r x y width height < <(window_area "$1")
    GAME_WINDOW=$1
    CLIENT_X=$x
    CLIENT_Y=$((y + height - CLIENT_HEIGHT))
}

box_of() {
    local id tries x y width height
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(xdotool search --all --onlyvisible --pid "$1" --name '^Zellan$' 2>/dev/null); do
            read -r x y width height < <(window_area "$id")
            if [ "$width" != "$CLIENT_WIDTH" ]; then echo "$id"; return 0; fi
        done
        sleep 0.05
    done
    xvfb_fail "process $1 showed no message box"
}

game_wait_window() {
    local tries id
    for ((tries = 0; tries < 200; tries++)); do
        id=$(main_windows | head -n 1)
        if [ -n "$id" ]; then
            use_window "$id"
            return 0
        fi
        kill -0 "$GAME_PID" 2>/dev/null || { xvfb_fail "the game ended before showing its window"; return; }
        sleep 0.05
    done
    xvfb_fail "no main window appeared"
}

click_at() { xdotool mousemove --sync "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))" click 1; }

click_square() { click_at "$((SQUARE_LEFT[$1 % 8] + 22))" "$((SQUARE_TOP[$1 / 8] + 22))"; }

click_button() {
    local top=${BUTTON_TOP[$1]:-}
    [ -n "$top" ] || { xvfb_fail "no button $1"; return; }
    click_at $((480 + 56)) $((top + 12))
}

wait_box() {
    local tries id
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(windows_titled "$1"); do
            [ "$id" = "$GAME_WINDOW" ] && continue
            BOX_WINDOW=$id
            return 0
        done
        sleep 0.05
    done
    xvfb_fail "no window titled \"$1\" appeared"
}

dismiss_box() {
    wait_box "$1" || return
    xdotool windowfocus --sync "$BOX_WINDOW" key --clearmodifiers Return
    # Wait until it is gone, so the next step sees the window behind it.
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        windows_titled "$1" | grep -qx "$BOX_WINDOW" || return 0
        sleep 0.05
    done
    xvfb_fail "the window \"$1\" did not close"
}

# The game's messages are drawn inside the main window over the side panel, at
# MESSAGE_* in the client area, on the window's background colour; the icon lies in a
# box of 32 pixels at MESSAGE_ICON_*. The side panel shows wood there otherwise.
readonly MESSAGE_LEFT=466 MESSAGE_TOP=236 MESSAGE_RIGHT=605 MESSAGE_BOTTOM=443
readonly MESSAGE_ICON_LEFT=476 MESSAGE_ICON_TOP=246

# The last screenshot's client area from x, y, width x height, as bytes.
client_crop() {
    convert -size "${CLIENT_WIDTH}x${CLIENT_HEIGHT}" -depth 8 "rgb:$SHOT_RGB" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:-
}

message_shown() {
    local corner r g b colours
    for corner in "$((MESSAGE_LEFT + 4)) $((MESSAGE_BOTTOM - 4))" "$((MESSAGE_RIGHT - 4)) $((MESSAGE_TOP + 4))"; do
        # shellcheck disable=SC2086
        read -r r g b < <(pixel_at $corner)
        ((r == g && g == b && r >= 200)) || return 0
    done
    # A message's icon is known as a player knows it, by its colour: blue for
    # information, yellow to orange for a warning, red for a critical one. Each style
    # and Qt draws its own shades; the text beside or instead of an icon is grey.
    client_crop "$MESSAGE_ICON_LEFT" "$MESSAGE_ICON_TOP" 32 32 | od -An -tu1 -v | tr -s ' ' '\n' | awk '
        NF { value[n++] = $1 }
        END {
            for (i = 0; i + 2 < n; i += 3) {
                r = value[i]; g = value[i + 1]; b = value[i + 2]
                high = r > g ? r : g; high = high > b ? high : b
                low = r < g ? r : g; low = low < b ? low : b
                # Greys, and the faint fringes where an edge meets the background.
                if (high - low < 60) continue
                if (high == r) hue = 60 * (g - b) / (high - low)
                else if (high == g) hue = 120 + 60 * (b - r) / (high - low)
                else hue = 240 + 60 * (r - g) / (high - low)
                if (hue < 0) hue += 360
                if (hue < 20 || hue >= 330) count["critical"]++
                else if (hue < 70) count["warning"]++
                else if (hue >= 190 && hue < 260) count["information"]++
            }
            # An icon of 32 pixels has hundreds of its colour; a stray pixel is no icon.
            kind = "none"; most = 40
            for (family in count) if (count[family] > most) { kind = family; most = count[family] }
            print kind
        }'
}

wait_message() {
    local tries shown
    for ((tries = 0; tries < 60; tries++)); do
        grab || return
        shown=$(message_shown)
        if [ -n "$shown" ]; then
            [ "$shown" = "$1" ] && return 0
            xvfb_fail "a message with the $shown icon is up instead of one with the $1 icon"
            return
        fi
        sleep 0.1
    done
    xvfb_fail "no message with the $1 icon came up"
}

message_area_sum() {
    client_crop "$MESSAGE_LEFT" "$MESSAGE_TOP" "$((MESSAGE_RIGHT - MESSAGE_LEFT + 1))" \
        "$((MESSAGE_BOTTOM - MESSAGE_TOP + 1))" | md5sum
}

# Answered, the message goes, or makes way for the next one, which says something else.
answer_message() {
    wait_message "$1" || return
    local before tries
    before=$(message_area_sum)
    xdotool windowfocus --sync "$GAME_WINDOW" key --clearmodifiers Return
    for ((tries = 0; tries < 50; tries++)); do
        grab || return
        if [ -z "$(message_shown)" ] || [ "$(message_area_sum)" != "$before" ]; then return 0; fi
        sleep 0.05
    done
    xvfb_fail "the message with the $1 icon was not answered"
}

main_window_shown() { [ -n "$(main_windows)" ]; }

grab() {
    SHOT_RGB=${SHOT_RGB:-$(mktemp --suffix=.rgb)}
    import -display "$DISPLAY" -window root -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${CLIENT_X}+${CLIENT_Y}" +repage \
        -depth 8 "rgb:$SHOT_RGB" || xvfb_fail "import failed"
}

screenshot() {
    local x y width height
    read -r x y width height < <(window_area "$GAME_WINDOW")
    import -display "$DISPLAY" -window root -crop "${width}x${height}+${x}+${y}" +repage "$1" ||
        { xvfb_fail "import failed"; return; }
    grab
}

pixel_at() {
    od -An -tu1 -v -j "$((($2 * CLIENT_WIDTH + $1) * 3))" -N 3 "$SHOT_RGB"
}

square_colour() {
    local r g b
    read -r r g b < <(pixel_at "$((SQUARE_LEFT[$1 % 8] + 22))" "$((SQUARE_TOP[$1 / 8] + 22))")
    # Green first: the felt is a green so dark that it is nearly black.
    if ((g >= r + 4 && g >= b + 3 && g < 60)); then echo felt
    elif ((r >= 150 && g <= 90 && b <= 90)); then echo red
    elif ((r < 80 && g < 80 && b < 80)); then echo black
    elif ((r > 140 && g > 140 && b > 140)); then echo white
    else echo "other($r,$g,$b)"
    fi
}

board_colours() {
    local index row=
    for ((index = 0; index < 64; index++)); do
        case $(square_colour "$index") in
            black) row+=b ;; white) row+=w ;; felt) row+=. ;; red) row+=x ;; *) row+='?' ;;
        esac
        if ((index % 8 == 7)); then
            echo "$row"
            row=
        fi
    done
}

wait_for_square() {
    local tries
    for ((tries = 0; tries < 50; tries++)); do
        grab || return
        [ "$(square_colour "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    xvfb_fail "square $1 never showed $2"
}

expect_board() {
    local what=$1
    shift
    local expected actual
    expected=$(printf '%s\n' "$@")
    actual=$(board_colours)
    [ "$actual" = "$expected" ] && return 0
    xvfb_fail "$what: the board shows
$actual
instead of
$expected"
}

choose_menu() {
    local first=$1
    shift
    xdotool windowfocus --sync "$GAME_WINDOW" key --clearmodifiers --delay 100 "alt+$first" "$@"
}

journal_records() {
    rm -rf "$work/journal-copy" && mkdir "$work/journal-copy"
    cp "$1"/moves.mdb* "$work/journal-copy/"
    sqlite3 "$work/journal-copy/moves.mdb" 'select moves from moves order by rowid' | tr '\n' ' ' | sed 's/ $//'
}

expect_start() {
    wait_for_square 27 black || return
    screenshot "$2" || return
    expect_board "$1" ........ ........ ........ ...bw... ...wb... ........ ........ ........
}
