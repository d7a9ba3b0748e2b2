#!/usr/bin/env bash
# Start-up benchmark: zellan against the floor program, alternating, under an Xvfb of
# its own, first with the journal on disk (/tmp, or $TMPDIR) and then on tmpfs, which
# shows how much of zellan's time is the disk's syncs.
#   usage: startup.sh STARTUP_TIMER ZELLAN FLOOR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../ui/tests/xvfb.sh
source "$here/../ui/tests/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start
"$1" "${4:-20}" "zellan=$2" "floor=$3"
if [ -d /dev/shm ]; then
    echo
    TMPDIR=/dev/shm "$1" "${4:-20}" "zellan=$2" "floor=$3"
fi
