#!/usr/bin/env bash
# A short game played by clicking the real window: wrong clicks and their messages, a
# move that leaves Black without a square, Black's pass, play going on, one Undo and
# one Replay. After each step the journal and the board on screen are what the game
# must show; at the end moves.mdb lists the game in order for any SQLite reader.
# usage: play_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin play_xvfb "$2"

expect_journal() {
    local actual
    actual=$(journal_records "$work/game")
    [ "$actual" = "$2" ] || fail "$1: the journal holds '$actual' instead of '$2'"
}
# Waits for square $2 to show $3 (painting is asynchronous), then checks the board.
expect_position() {
    local what=$1 square=$2 colour=$3
    shift 3
    wait_for_square "$square" "$colour"
    screenshot "$artefacts/$(echo "$what" | tr ' ' '-').png"
    expect_board "$what" "$@"
}
play() { local square; for square in "$@"; do click_square "$square"; done; }

xvfb_start
mkdir "$work/game"
game_start "$work/game"
game_wait_window
wait_for_square 27 black

# A disc and an empty square that flanks nothing: a message each, nothing recorded.
click_square 27
answer_message information
click_square 0
answer_message information
expect_journal "wrong clicks" ""

# White's 5 leaves Black without a square: Black is told, and passes.
play 20 21 22 14 34 23 7
wait_for_square 7 black
click_square 5
answer_message warning
expect_position "black blocked" 5 white \
    .....w.b \
    ......w. \
    ....bbww \
    ...bb... \
    ..bbb... \
    ........ \
    ........ \
    ........
click_button cmdPass
expect_journal "after the pass" "20 21 22 14 34 23 7 5 -1"

# Play goes on: White, then Black.
click_square 42
wait_for_square 42 white
click_square 43
after_42=(.....w.b ......w. ....bwww ...bw... ..bwb... ..w..... ........ ........)
after_43=(.....w.b ......w. ....bwww ...bw... ..bbb... ..wb.... ........ ........)
expect_position "after 43" 43 black "${after_43[@]}"
expect_journal "after 43" "20 21 22 14 34 23 7 5 -1 42 43"

# Undo takes Black's 43 back, on the board and in the journal.
click_button cmdUndo
expect_position "after undo" 43 felt "${after_42[@]}"
expect_journal "after undo" "20 21 22 14 34 23 7 5 -1 42"

# Replay stops after every step; Black's no-move message comes before move 8's own.
click_button cmdReplay
for kind in information information information information information information information warning \
    information information information information; do
    answer_message "$kind"
done
expect_position "after replay" 42 white "${after_42[@]}"
expect_journal "after replay" "20 21 22 14 34 23 7 5 -1 42"

# And the game goes on from the replayed position.
click_square 43
expect_position "after replay and 43" 43 black "${after_43[@]}"

choose_menu g e
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || fail "Exit ended the game with status $status"
actual=$(sqlite3 "$work/game/moves.mdb" 'select moves from moves' | tr '\n' ' ' | sed 's/ $//')
[ "$actual" = "20 21 22 14 34 23 7 5 -1 42 43" ] || fail "after Exit moves.mdb holds '$actual'"
echo "play_xvfb: all checks passed; screenshots in $artefacts"
