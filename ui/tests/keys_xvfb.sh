#!/usr/bin/env bash
# A whole game played on the real window from the keyboard alone, with no pointer
# event at all: every move typed as its square's name, the pass made with Tab and
# Space on Pass, every message answered with Return, the program left with Alt+G,
# E. The same game is then played by clicks in a second run; the two journals and the
# two final boards on screen must be the same, and the journal the game's record.
# usage: keys_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin keys_xvfb "$2"

# White is left without a square by Black's a1, passes, and Black ends the game on c8.
moves=(20 19 34 21 12 43 42 29 52 11 22 13 6 5 2 30 14 3 18 25 31 51 50 33 16 32 4 49 17 45 56 57 24 23 38
       59 60 15 7 53 46 26 61 54 39 9 44 48 63 62 1 37 47 8 55 10 41 40)
blocking=0
last=58
record="${moves[*]} $blocking -2 $last"

letters=(a b c d e f g h)
name() { echo "${letters[$1 % 8]}$(($1 / 8 + 1))"; }

# The keyboard goes to the main window, as a window manager gives it (Xvfb has none).
focus_game() { xdotool windowfocus --sync "$GAME_WINDOW"; }
# Types the names of the squares given, letter and digit as separate key presses.
type_squares() {
    local keys=() square n
    for square in "$@"; do
        n=$(name "$square")
        keys+=("${n:0:1}" "${n:1:1}")
    done
    focus_game
    xdotool key --delay 15 "${keys[@]}"
}
ended() {
    local status
    game_wait_exit
    status=$GAME_STATUS
    [ "$status" = 0 ] || fail "$1 ended with status $status"
}

xvfb_start

# --- by keys --------------------------------------------------------------------
mkdir "$work/keys"
game_start "$work/keys"
game_wait_window
expect_start "keys: start" "$artefacts/keys-start.png"
type_squares "${moves[@]}"
# The last of them is White's.
wait_for_square "${moves[-1]}" white
type_squares "$blocking"
answer_message warning
focus_game
# The focus is back on Hint, the first control; Pass comes next now that it is on.
xdotool key Tab space
for ((tries = 0; tries < 100; tries++)); do
    [ "$(journal_records "$work/keys")" = "${moves[*]} $blocking -2" ] && break
    sleep 0.05
done
[ "$(journal_records "$work/keys")" = "${moves[*]} $blocking -2" ] || fail "keys: the pass is not in the journal"
type_squares "$last"
answer_message none
wait_for_square "$last" black
screenshot "$artefacts/keys-end.png"
by_keys=$(board_colours)
choose_menu g e
ended "keys: Exit"
[ "$(journal_records "$work/keys")" = "$record" ] || fail "keys: the journal holds '$(journal_records "$work/keys")'"

# --- the same game by clicks -----------------------------------------------------
mkdir "$work/clicks"
game_start "$work/clicks"
game_wait_window
expect_start "clicks: start" "$artefacts/clicks-start.png"
for square in "${moves[@]}"; do click_square "$square"; done
click_square "$blocking"
answer_message warning
click_button cmdPass
click_square "$last"
answer_message none
wait_for_square "$last" black
screenshot "$artefacts/clicks-end.png"
by_clicks=$(board_colours)
choose_menu g e
ended "clicks: Exit"

[ "$(journal_records "$work/clicks")" = "$record" ] || fail "clicks: the journal holds '$(journal_records "$work/clicks")'"
[ "$by_keys" = "$by_clicks" ] || fail "the board by keys
$by_keys
is not the board by clicks
$by_clicks"
if grep -q '[^bw]' <<<"$by_keys"; then fail "the final board is not full:
$by_keys"; fi
echo "keys_xvfb: all checks passed; screenshots in $artefacts"
