#!/usr/bin/env bash
# Every kind of message box of the game, opened in the real program, hides no square of
# the board and lies on the screen: a click on a disc and on an empty square that flanks
# nothing, White's and then Black's "can't move", the winner, and each step of a Replay
# of that game. On a screen with room beside the window the boxes open beside it and
# cover nothing of it; on one without, they find a place clear of the squares all the
# same. Screenshots of the first box of each kind are kept, per screen.
# usage: boxes_xvfb.sh ZELLAN ARTEFACT_FOLDER [openbox] [SCALE]
#   openbox  run the openbox window manager, whose frames the boxes must allow for
#   SCALE    QT_SCALE_FACTOR (1 unless given); the screens are as large in layout pixels
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin boxes_xvfb "$2"
manager=${3:-none}
[ "$manager" = none ] || [ "$manager" = openbox ] || fail "unknown window manager $manager"
scale=${4:-1}
export QT_SCALE_FACTOR=$scale
WM_PID=
stop_manager() {
    if [ -n "$WM_PID" ]; then
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
    fi
    WM_PID=
}
trap 'stop_manager; xvfb_stop; rm -rf "$work"' EXIT

# Layout pixels to device pixels: rounded down for where something starts and up for
# where it ends, so a square covers every pixel it touches.
px() { awk -v s="$scale" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }
px_floor() { awk -v s="$scale" -v v="$1" 'BEGIN { printf "%d", int(v * s) }'; }
px_ceil() { awk -v s="$scale" -v v="$1" 'BEGIN { x = v * s; printf "%d", (x == int(x)) ? x : int(x) + 1 }'; }

# A window's own area on the screen as "left top width height". Not xdotool's
# getwindowgeometry: under a window manager it counts the frame's offset twice.
window_area() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

# A window's frame on the screen as "left top right bottom" (right and bottom are the
# first pixels outside it): its area widened by the frame the window manager drew.
frame_of() {
    local area x y width height extents=(0 0 0 0) tries property
    area=$(window_area "$1")
    read -r x y width height <<<"$area"
    if [ "$manager" != none ]; then
        # The manager states the frame once it has framed the window.
        for ((tries = 0; tries < 100; tries++)); do
            property=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null || true)
            if [[ $property == *=* ]]; then
                IFS=', ' read -r -a extents <<<"${property#*= }"
                break
            fi
            sleep 0.05
        done
        ((tries < 100)) || { xvfb_fail "window $1 was never framed"; return; }
    fi
    echo "$((x - extents[0])) $((y - extents[2])) $((x + width + extents[1])) $((y + height + extents[3]))"
}

# The main window at this scale; sets GAME_WINDOW, CLIENT_X, CLIENT_Y (device pixels).
find_main_window() {
    local width height tries id area x y w h
    width=$(px "$CLIENT_WIDTH")
    height=$(px "$CLIENT_HEIGHT")
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(windows_titled Zellan); do
            area=$(window_area "$id")
            read -r x y w h <<<"$area"
            if [ "$w" = "$width" ] && [ "$h" -gt "$height" ]; then
                GAME_WINDOW=$id CLIENT_X=$x CLIENT_Y=$((y + h - height))
                return 0
            fi
        done
        sleep 0.05
    done
    fail "no main window $width pixels wide"
}

click_client() { xdotool mousemove --sync "$((CLIENT_X + $(px "$1")))" "$((CLIENT_Y + $(px "$2")))" click 1; }

# The red, green and blue of the centre of square $1, on the screen.
square_rgb() {
    local x y
    x=$((CLIENT_X + $(px $((SQUARE_LEFT[$1 % 8] + 22)))))
    y=$((CLIENT_Y + $(px $((SQUARE_TOP[$1 / 8] + 22)))))
    import -display "$DISPLAY" -window root -crop "1x1+$x+$y" -depth 8 rgb:- | od -An -tu1
}

# Waits for square $1 to show a disc of colour $2 (black or white); painting is
# asynchronous.
wait_disc() {
    local tries r g b
    for ((tries = 0; tries < 50; tries++)); do
        read -r r g b < <(square_rgb "$1")
        if [ "$2" = black ] && ((r < 80 && g < 80 && b < 80)); then return 0; fi
        if [ "$2" = white ] && ((r > 140 && g > 140 && b > 140)); then return 0; fi
        sleep 0.1
    done
    fail "$screen: no $2 disc appeared on square $1"
}

click_square_at_scale() { click_client $((SQUARE_LEFT[$1 % 8] + 22)) $((SQUARE_TOP[$1 / 8] + 22)); }

play() {
    click_square_at_scale "$1"
    wait_disc "$@"
}

# Waits for the box titled $1, checks where it opened, keeps a screenshot named $2 if
# given, and presses its OK.
check_box() {
    local title=$1 shot=${2:-} frame left top right bottom
    wait_box "$title"
    frame=$(frame_of "$BOX_WINDOW")
    read -r left top right bottom <<<"$frame"
    local where="the box \"$title\" (box $((++boxes)) at $screen, frame $left,$top to $right,$bottom)"
    ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)) || fail "$where leaves the screen"
    ((right <= squares[0] || left >= squares[2] || bottom <= squares[1] || top >= squares[3])) ||
        fail "$where hides squares (${squares[*]})"
    if ((room)); then
        ((right <= window[0] || left >= window[2] || bottom <= window[1] || top >= window[3])) ||
            fail "$where covers the main window (${window[*]}) though the screen has room beside it"
    fi
    if [ -n "$shot" ]; then import -display "$DISPLAY" -window root "$artefacts/$manager-$scale-$screen-$shot.png"; fi
    dismiss_box "$title"
}

boxes=0
# 1440 x 900 leaves room beside the window for the widest box; 800 x 600 leaves none.
for screen in 1440x900 800x600; do
    screen_width=$(px "${screen%x*}")
    screen_height=$(px "${screen#*x}")
    room=$([ "$screen" = 1440x900 ] && echo 1 || echo 0)
    XVFB_SCREEN="${screen_width}x${screen_height}x24" xvfb_start
    if [ "$manager" = openbox ]; then
        # Its settings, cache and log stay in the scratch folder.
        XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
            openbox --sm-disable >/dev/null 2>&1 &
        WM_PID=$!
        for ((tries = 0; tries < 200; tries++)); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended at once"
            sleep 0.05
        done
        ((tries < 200)) || fail "openbox did not start"
    fi
    rm -rf "$work/game" && mkdir "$work/game"
    game_start "$work/game"
    find_main_window
    frame=$(frame_of "$GAME_WINDOW")
    read -r -a window <<<"$frame"
    squares=("$((CLIENT_X + $(px_floor 37)))" "$((CLIENT_Y + $(px_floor 35)))"
             "$((CLIENT_X + $(px_ceil 417)))" "$((CLIENT_Y + $(px_ceil 415)))")
    wait_disc 27 black

    # A disc, and an empty square that flanks nothing.
    click_square_at_scale 27
    check_box Zellan not-empty
    click_square_at_scale 0
    check_box Zellan not-valid

    # A short game: after Black's 6 White cannot move; White passes, Black cannot move
    # either, and the winner is told.
    colour=black
    for square in 43 42 20 21 41 12 14 34 4 13 6; do
        play "$square" "$colour"
        colour=$([ "$colour" = black ] && echo white || echo black)
    done
    check_box Over white-cannot-move
    click_client $((480 + 56)) $((BUTTON_TOP[cmdPass] + 12))
    check_box Over black-cannot-move
    check_box "The Winner" winner

    # Replay: the eleven moves, with White's "can't move" before move 11's own box, then
    # White's pass, Black's "can't move", the winner and the end.
    click_client $((480 + 56)) $((BUTTON_TOP[cmdReplay] + 12))
    check_box Move replay-move
    for title in Move Move Move Move Move Move Move Move Move Over Move; do check_box "$title"; done
    check_box Move replay-pass
    check_box Over
    check_box "The Winner"
    check_box Move replay-end

    stop_manager
    xvfb_stop
done
echo "boxes_xvfb ($manager, scale $scale): $boxes boxes clear of the squares; screenshots in $artefacts"
