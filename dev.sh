#!/usr/bin/env bash
# Sets up Zellan on Debian 12 and builds it, then plays or tests:
#   ./dev.sh play   start the game in the current folder (its journal moves.mdb lives there)
#   ./dev.sh test   run every test, then those of the libraries without Qt again under
#                   AddressSanitizer and UndefinedBehaviorSanitizer (built in build/sanitize)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$here/build"

mode=${1:-}
case "$mode" in play|test) ;; *) echo "usage: $0 play|test" >&2; exit 2 ;; esac

mapfile -t packages < <(grep -v '^\s*\(#\|$\)' "$here/tools/debian-packages.txt")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" \
    || { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = play ]; then
  exec "$build/zellan"
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

sanitize="$build/sanitize"
[ -f "$sanitize/CMakeCache.txt" ] || cmake -S "$here" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELLAN_SANITIZE=ON
cmake --build "$sanitize" --parallel "$(nproc)"
ctest --test-dir "$sanitize" --output-on-failure --parallel "$(nproc)"
