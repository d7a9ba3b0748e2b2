# server_time: the X server's time now, as a desktop writes the time of the click that
# launched a program into its startup id (DESKTOP_STARTUP_ID=..._TIME<time>), from the
# PropertyNotify of a change made to the root window. Needs xev and xprop, DISPLAY, and
# a scratch folder in `work`. Source this file from bash.

server_time() {
    xev -root -event property >"$work/xev-time" 2>&1 &
    local watcher=$! tries
    sleep 0.2
    xprop -root -f _ZELLAN_TEST_TIME 8s -set _ZELLAN_TEST_TIME now
    for ((tries = 0; tries < 50; tries++)); do
        grep -q _ZELLAN_TEST_TIME "$work/xev-time" && break
        sleep 0.05
    done
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    grep -A1 _ZELLAN_TEST_TIME "$work/xev-time" | grep -o 'time [0-9]*' | head -n 1 | cut -d' ' -f2
}
