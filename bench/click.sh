#!/usr/bin/env bash
# Click-to-rest of a move, with the journal on this disk and on a tmpfs, under Xvfb.
#   bench/click.sh <click_bench> [games]
set -euo pipefail
bench=$1
games=${2:-10}
display=$(for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { echo $n; break; }; done)
Xvfb ":$display" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/zellan-runtime.XXXXXX)
disk=$(mktemp -d "$(dirname "$bench")/click.XXXXXX")
shm=$(mktemp -d /dev/shm/zellan-click.XXXXXX)
trap 'kill $xvfb 2>/dev/null; rm -rf "$disk" "$shm" "$XDG_RUNTIME_DIR"' EXIT
for round in 1 2; do
  echo "round $round"
  printf '  journal on disk:  '; DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bench" "$disk" "$games"
  printf '  journal on tmpfs: '; DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bench" "$shm" "$games"
done
