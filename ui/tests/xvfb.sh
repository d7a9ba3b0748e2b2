# Helpers for tests that drive the real zellan under an X server of their own.
# Source this file from bash. Needs Xvfb, xdotool and ImageMagick (import, convert).
#
#   test_begin NAME [FOLDER]  the start of a test script: `work` is a scratch folder and
#                             `artefacts` the FOLDER (created) where pictures are kept;
#                             the X server and `work` go at exit; `fail TEXT` ends the
#                             test with "NAME: TEXT"
#   xvfb_start                start Xvfb -noreset on a free display; exports DISPLAY. Its
#                             screen is $XVFB_SCREEN, 1024x768x24 unless set
#   xvfb_stop                 stop the game (if running) and the X server
#   game_start DIR            start $ZELLAN in folder DIR; GAME_PID is its process
#   game_wait_window          wait for the main window; sets GAME_WINDOW, CLIENT_X, CLIENT_Y
#   game_wait_exit            wait for the game to end; prints its exit status
#   click_square N            click square N (0..63)
#   click_button NAME         click cmdNewGame, cmdUndo, cmdPass, cmdReplay or cmdHint
#   wait_box TITLE            wait for a message box titled TITLE; sets BOX_WINDOW
#   dismiss_box TITLE         wait for a message box titled TITLE and press its OK
#   main_window_shown         whether a main window of the game is on the screen
#   screenshot FILE           save the main window as a PNG and keep its client area
#                             for square_colour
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
    if [ -n "$SHOT_RGB" ]; then rm -f "$SHOT_RGB"; fi
    SHOT_RGB=
    return 0
}

game_start() {
    [ -n "${ZELLAN:-}" ] || { xvfb_fail "ZELLAN is not set"; return; }
    (cd "$1" && exec "$ZELLAN") &
    GAME_PID=$!
}

game_wait_exit() {
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    echo "$status"
}

# Windows on the screen titled exactly $1, one id per line. A message box exists a
# moment before it is mapped, and cannot take the focus until then.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

game_wait_window() {
    local tries id
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(windows_titled Zellan); do
            local X= Y= WIDTH= HEIGHT= SCREEN= WINDOW=
            eval "$(xdotool getwindowgeometry --shell "$id")"
            # The main window is the client area plus the menu bar above it.
            if [ "$WIDTH" = "$CLIENT_WIDTH" ] && [ "$HEIGHT" -gt "$CLIENT_HEIGHT" ]; then
                GAME_WINDOW=$id
                CLIENT_X=$X
                CLIENT_Y=$((Y + HEIGHT - CLIENT_HEIGHT))
                return 0
            fi
        done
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
    xvfb_fail "no message box titled \"$1\" appeared"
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
    xvfb_fail "the box \"$1\" did not close"
}

main_window_shown() {
    local id
    for id in $(windows_titled Zellan); do
        local X= Y= WIDTH= HEIGHT= SCREEN= WINDOW=
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" = "$CLIENT_WIDTH" ] && return 0
    done
    return 1
}

screenshot() {
    local root
    root=$(mktemp --suffix=.png)
    import -display "$DISPLAY" -window root "$root" || { rm -f "$root"; xvfb_fail "import failed"; return; }
    local X= Y= WIDTH= HEIGHT= SCREEN= WINDOW=
    eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
    convert "$root" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
    SHOT_RGB=${SHOT_RGB:-$(mktemp --suffix=.rgb)}
    convert "$root" -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${CLIENT_X}+${CLIENT_Y}" +repage -depth 8 "rgb:$SHOT_RGB"
    rm -f "$root"
}

pixel_at() {
    od -An -tu1 -v -j "$((($2 * CLIENT_WIDTH + $1) * 3))" -N 3 "$SHOT_RGB"
}

square_colour() {
    local r g b
    read -r r g b < <(pixel_at "$((SQUARE_LEFT[$1 % 8] + 22))" "$((SQUARE_TOP[$1 / 8] + 22))")
    # Green first: the felt's shade darkens its lower right nearly to black.
    if ((g > r + 25 && g > b + 15)); then echo felt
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
    local tries file
    file=$(mktemp --suffix=.png)
    for ((tries = 0; tries < 50; tries++)); do
        screenshot "$file" || break
        [ "$(square_colour "$1")" = "$2" ] && { rm -f "$file"; return 0; }
        sleep 0.1
    done
    rm -f "$file"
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
