#!/usr/bin/env bash
# The real program under X: the start position as drawn, Hint's red crosses on Black's
# four legal squares and nowhere else, Exit from the keyboard; then a journal that
# cannot be opened, which is reported before any window appears.
# usage: window_xvfb.sh ZELLAN ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
export ZELLAN=$1
test_begin window_xvfb "$2"

xvfb_start

mkdir "$work/game"
game_start "$work/game"
game_wait_window
expect_start "start position" "$artefacts/start.png"

click_button cmdHint
wait_for_square 20 red
screenshot "$artefacts/hint.png"
expect_board "after Hint" \
    ........ \
    ........ \
    ....x... \
    ...bwx.. \
    ..xwb... \
    ...x.... \
    ........ \
    ........

choose_menu g e
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || { echo "Exit ended the game with status $status" >&2; exit 1; }

# A moves.mdb that is no journal: one message titled Zellan, status 1, file untouched.
mkdir "$work/broken"
printf 'a shopping list, not a journal\n' >"$work/broken/moves.mdb"
cp "$work/broken/moves.mdb" "$work/moves.mdb.before"
GAME_WINDOW=
game_start "$work/broken"
wait_box Zellan
if main_window_shown; then echo "the main window was shown despite the broken journal" >&2; exit 1; fi
dismiss_box Zellan
game_wait_exit
status=$GAME_STATUS
[ "$status" = 1 ] || { echo "a broken journal ended the game with status $status" >&2; exit 1; }
cmp -s "$work/broken/moves.mdb" "$work/moves.mdb.before" || { echo "the broken journal was changed" >&2; exit 1; }

echo "window_xvfb: all checks passed; screenshots in $artefacts"
