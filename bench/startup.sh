#!/usr/bin/env bash
# Start-up benchmark: zellan against the floor program, alternating, under an Xvfb of
# its own: with the journal on disk (/tmp, or $TMPDIR), first created by the start and
# then left by a finished game, as on every start but the first; then on tmpfs, which
# shows how much of zellan's time is the disk's syncs.
#   usage: startup.sh STARTUP_TIMER ZELLAN FLOOR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../ui/tests/xvfb.sh
source "$here/../ui/tests/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start
"$1" "${4:-20}" "zellan=$2" "floor=$3"

# The journal of a finished game of 60 moves, closed cleanly.
journal=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$journal"' EXIT
{
    echo "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; CREATE TABLE moves (moves INTEGER);"
    for ((i = 0; i < 60; i++)); do echo "INSERT INTO moves VALUES ($i);"; done
} | sqlite3 "$journal/moves.mdb" >/dev/null
echo
STARTUP_JOURNAL="$journal/moves.mdb" "$1" "${4:-20}" "zellan=$2" "floor=$3"
if [ -d /dev/shm ]; then
    echo
    TMPDIR=/dev/shm "$1" "${4:-20}" "zellan=$2" "floor=$3"
fi
