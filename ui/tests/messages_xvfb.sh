#!/usr/bin/env bash
# Every kind of message of the game, opened in the real program, leaves every square of
# the board in view exactly as it looks: while it is up, the squares are pixel for pixel
# those of the same position without a message. The kinds: a click on a disc and on an
# empty square that flanks nothing, White's and then Black's "can't move", the winner,
# and each step of a Replay of that game, whose squares must be those seen when the
# game was played. On a screen of 1280 x 1024 and one of 800 x 600, with no window
# manager. A screenshot of each kind is kept, per screen.
# usage: messages_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin messages_xvfb "$2"

# The squares of the last screenshot, as bytes, from the first square's top left to the
# last one's bottom right.
readonly SQUARES_SIZE=$((SQUARE_LEFT[7] + 45 - SQUARE_LEFT[0]))x$((SQUARE_TOP[7] + 45 - SQUARE_TOP[0]))
squares() { client_crop "${SQUARE_LEFT[0]}" "${SQUARE_TOP[0]}" "${SQUARES_SIZE%x*}" "${SQUARES_SIZE#*x}"; }

square_sum() {
    convert -size "$SQUARES_SIZE" -depth 8 "rgb:$1" -crop "45x45+$2+$3" +repage -depth 8 rgb:- | md5sum
}

# How many squares differ between the files $1 and $2 of squares; 0 when none does and
# nothing between them either.
squares_differ() {
    local index x y changed=0
    if cmp -s "$1" "$2"; then echo 0; return; fi
    for ((index = 0; index < 64; index++)); do
        x=$((SQUARE_LEFT[index % 8] - SQUARE_LEFT[0])) y=$((SQUARE_TOP[index / 8] - SQUARE_TOP[0]))
        [ "$(square_sum "$1" "$x" "$y")" = "$(square_sum "$2" "$x" "$y")" ] || ((++changed))
    done
    echo "$((changed > 0 ? changed : 1))"
}

# How many squares of the last screenshot differ from those kept in file $1.
squares_changed() {
    squares >"$work/now.rgb"
    squares_differ "$1" "$work/now.rgb"
}

# Keeps the squares on screen now, once painting has settled, as position $1.
keep_position() {
    local tries
    grab
    squares >"$work/position-$1.rgb"
    for ((tries = 0; tries < 20; tries++)); do
        sleep 0.1
        grab
        [ "$(squares_changed "$work/position-$1.rgb")" = 0 ] && return 0
        squares >"$work/position-$1.rgb"
    done
    fail "$screen: the board did not settle at position $1"
}

# Waits for a message of kind $1, checks that the squares are those of position $2,
# keeps a screenshot named $3 if given, and answers it.
check_message() {
    local kind=$1 position=$2 shot=${3:-} hidden
    wait_message "$kind" || fail "$screen: message $((messages + 1))"
    hidden=$(squares_changed "$work/position-$position.rgb")
    ((++messages))
    [ "$hidden" = 0 ] || fail "$screen: message $messages (with the $kind icon) changes $hidden squares of position $position"
    if [ -n "$shot" ]; then import -display "$DISPLAY" -window root "$artefacts/$screen-$shot.png"; fi
    answer_message "$kind" || fail "$screen: message $messages"
}

# A short game: after Black's 6 White cannot move; White passes, Black cannot move
# either, and the winner is told.
readonly MOVES=(43 42 20 21 41 12 14 34 4 13 6)

messages=0
for screen in 1280x1024 800x600; do
    XVFB_SCREEN="${screen}x24" xvfb_start
    rm -rf "$work/game" && mkdir "$work/game"
    game_start "$work/game"
    game_wait_window
    wait_for_square 27 black
    keep_position 0

    # A disc, and an empty square that flanks nothing.
    click_square 27
    check_message information 0 not-empty
    click_square 0
    check_message information 0 not-valid

    colour=black
    for ((move = 1; move <= ${#MOVES[@]}; move++)); do
        click_square "${MOVES[move - 1]}"
        wait_for_square "${MOVES[move - 1]}" "$colour"
        if ((move < ${#MOVES[@]})); then keep_position "$move"; fi
        colour=$([ "$colour" = black ] && echo white || echo black)
    done
    # White's "can't move" comes in the middle of Black's last move: the squares under
    # it are those left once it has been answered.
    wait_message warning
    squares >"$work/under-message.rgb"
    ((++messages))
    import -display "$DISPLAY" -window root "$artefacts/$screen-white-cannot-move.png"
    answer_message warning
    keep_position 11
    hidden=$(squares_differ "$work/position-11.rgb" "$work/under-message.rgb")
    [ "$hidden" = 0 ] || fail "$screen: White's \"can't move\" changes $hidden squares"
    click_button cmdPass
    check_message warning 11 black-cannot-move
    check_message none 11 winner

    # Replay: each move's step shows the position that move made when it was played.
    # White's "can't move" comes before move 11's own step; then White's pass, Black's
    # "can't move", the winner and the end.
    click_button cmdReplay
    check_message information 1 replay-move
    for ((move = 2; move <= 10; move++)); do check_message information "$move"; done
    check_message warning 11
    check_message information 11
    check_message information 11 replay-pass
    check_message warning 11
    check_message none 11
    check_message information 11 replay-end

    choose_menu g e
    game_wait_exit
    [ "$GAME_STATUS" = 0 ] || fail "$screen: Exit did not end the game with status 0 (status $GAME_STATUS)"
    xvfb_stop
done
echo "messages_xvfb: $messages messages, none changing a square; screenshots in $artefacts"
