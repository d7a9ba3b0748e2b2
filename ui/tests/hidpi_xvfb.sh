#!/usr/bin/env bash
# The real program at QT_SCALE_FACTOR 1, 2 and 1.5 under our own X server. At 1 the
# board and the turn indicator are, pixel for pixel, what they were before the program
# learnt dense screens (board_1x.md5); at 2 and 1.5 the discs' edges are as sharp as at
# 1, as pictures drawn for the density make them and a picture blurred up would not
# (disc_edges.py). Screenshots are kept as scale1.png, scale2.png and scale1.5.png.
# usage: hidpi_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin hidpi_xvfb "$2"

# Room for the window at twice its size.
export XVFB_SCREEN=1600x1200x24
xvfb_start

# The start position in the plain window, until it has settled on the reference: the
# board left of the side panel's seam, and the turn indicator.
board_1x() {
    convert -size "${CLIENT_WIDTH}x${CLIENT_HEIGHT}" -depth 8 "rgb:$SHOT_RGB" \
        \( +clone -crop 456x448+0+0 \) \( -clone 0 -crop 45x45+544+64 \) -delete 0 -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
mkdir "$work/scale1"
game_start "$work/scale1"
game_wait_window
wait_for_square 27 black
reference=$(cut -d' ' -f1 "$here/board_1x.md5")
for ((tries = 0; tries < 30; tries++)); do
    screenshot "$artefacts/scale1.png"
    [ "$(board_1x)" = "$reference" ] && break
    sleep 0.1
done
[ "$(board_1x)" = "$reference" ] || fail "at scale 1 the board is not drawn as before (see $artefacts/scale1.png)"
convert -size "${CLIENT_WIDTH}x${CLIENT_HEIGHT}" -depth 8 "rgb:$SHOT_RGB" "$work/scale1.ppm"
read -r -a edges_1x < <(/usr/bin/python3 "$here/disc_edges.py" "$work/scale1.ppm" 1)
choose_menu g e
game_wait_exit
[ "$GAME_STATUS" = 0 ] || fail "Exit at scale 1 failed (status $GAME_STATUS)"

# The same start at a denser scale: the window found by its size, its client area the
# bottom of it below the menu bar. Sets SCALED_CLIENT to that area as a P6 picture.
shoot_scaled() {
    local scale=$1 width height id found= tries
    width=$(awk -v s="$scale" -v w="$CLIENT_WIDTH" 'BEGIN { printf "%d", w * s + 0.5 }')
    height=$(awk -v s="$scale" -v h="$CLIENT_HEIGHT" 'BEGIN { printf "%d", h * s + 0.5 }')
    mkdir "$work/scale$scale"
    QT_SCALE_FACTOR=$scale game_start "$work/scale$scale"
    local X= Y= WIDTH= HEIGHT= SCREEN= WINDOW=
    for ((tries = 0; tries < 200; tries++)); do
        for id in $(windows_titled Zellan); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" = "$width" ]; then found=$id; break 2; fi
        done
        sleep 0.05
    done
    [ -n "$found" ] || fail "no window ${width} wide at scale $scale"
    GAME_WINDOW=$found
    SCALED_CLIENT="$work/scale$scale.ppm"
    # Painting is asynchronous: wait for the disc on d4 to be black.
    local d4_x d4_y
    d4_x=$(awk -v s="$scale" 'BEGIN { printf "%d", (180 + 22) * s }')
    d4_y=$(awk -v s="$scale" 'BEGIN { printf "%d", (178 + 22) * s }')
    for ((tries = 0; tries < 50; tries++)); do
        import -display "$DISPLAY" -window root "$work/root.png"
        convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artefacts/scale$scale.png"
        convert "$work/root.png" -crop "${width}x${height}+${X}+$((Y + HEIGHT - height))" +repage "$SCALED_CLIENT"
        local r g b
        read -r r g b < <(convert "$SCALED_CLIENT" -crop "1x1+$d4_x+$d4_y" -depth 8 rgb:- | od -An -tu1)
        ((r < 80 && g < 80 && b < 80)) && break
        sleep 0.1
    done
    ((tries < 50)) || fail "at scale $scale no black disc appeared on d4"
    choose_menu g e
    game_wait_exit
    [ "$GAME_STATUS" = 0 ] || fail "Exit at scale $scale failed (status $GAME_STATUS)"
}

for scale in 2 1.5; do
    shoot_scaled "$scale"
    read -r -a edges < <(/usr/bin/python3 "$here/disc_edges.py" "$SCALED_CLIENT" "$scale")
    echo "disc edge widths at scale 1: ${edges_1x[*]}; at scale $scale: ${edges[*]} (four edges, then their sum)"
    # Drawn for the density, an edge stays as wide in device pixels as at scale 1.
    ((edges[4] <= edges_1x[4] + 2)) || fail "at scale $scale the discs' edges are blurred: ${edges[*]}"
done
echo "hidpi_xvfb: all checks passed; screenshots in $artefacts"
