#!/usr/bin/env bash
# Sets up Zellan on Debian 12 or 13 and builds it, then plays or tests:
#   ./dev.sh play   start the game in the current folder (its journal moves.mdb lives there)
#   ./dev.sh test   run every test, then those of the libraries without Qt again under
#                   AddressSanitizer and UndefinedBehaviorSanitizer (built in build/sanitize);
#                   then all of it once more on the other release, Debian 13 from Debian 12
#                   and Debian 12 from Debian 13, in a root of that release kept in
#                   build/roots/ (tools/other-release.sh, which needs root)
# ZELLAN_RELEASES=own tests on this machine's release alone; ZELLAN_BUILD is the build
# folder (build/ unless set); ZELLAN_OTHER_ROOT is the other release's root to use.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${ZELLAN_BUILD:-$here/build}

mode=${1:-}
case "$mode" in play|test) ;; *) echo "usage: $0 play|test" >&2; exit 2 ;; esac
releases=${ZELLAN_RELEASES:-both}
case $releases in own|both) ;; *) echo "ZELLAN_RELEASES is '$releases': own or both" >&2; exit 2 ;; esac
if [ "$mode" = test ] && [ "$releases" = both ] && [ "$(id -u)" -ne 0 ]; then
  echo "The tests on the other Debian release run in a root of it, which needs root: run as root," >&2
  echo "or test this machine's release alone with ZELLAN_RELEASES=own $0 test" >&2
  exit 1
fi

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
  # A root shared by several trees may be installing for one of them: wait for it.
  apt=(apt-get -o DPkg::Lock::Timeout=900)
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" \
    || { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; }
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = play ]; then
  exec "$build/zellan"
fi
# A failed test does not stop the run: every pass and both releases are reported.
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=1

sanitize="$build/sanitize"
[ -f "$sanitize/CMakeCache.txt" ] || cmake -S "$here" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELLAN_SANITIZE=ON
cmake --build "$sanitize" --parallel "$(nproc)"
ctest --test-dir "$sanitize" --output-on-failure --parallel "$(nproc)" || status=1
release=$(. /etc/os-release && echo "$PRETTY_NAME")
if [ "$status" = 0 ]; then echo "dev.sh test: every test passed on $release"; else echo "dev.sh test: tests failed on $release"; fi

if [ "$releases" = both ]; then "$here/tools/other-release.sh" || status=1; fi
exit "$status"
