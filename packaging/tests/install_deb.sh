#!/usr/bin/env bash
# The Debian package, built by CPack from the install rules: its control data, its
# files under /usr, and the program in it, unpacked into a folder (never installed on
# this system) and started under an X server of our own: it shows the start position,
# keeps its journal in the folder it was started in, and ends on Game > Exit with 0.
# usage: install_deb.sh BUILD_DIR ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../ui/tests/xvfb.sh
source "$here/../../ui/tests/xvfb.sh"
build=$1
test_begin install_deb
artefacts=$2

# What `cmake --build BUILD_DIR --target package` runs once the program is built.
rm -rf "$artefacts" && mkdir -p "$artefacts"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$artefacts" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
rm -rf "$artefacts/_CPack_Packages"
deb="$artefacts/zellan_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $artefacts: $(ls "$artefacts")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zellan ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# Each runtime package, by name; the versions are dpkg-shlibdeps' to choose.
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libsqlite3-0 fonts-liberation2 \
    fonts-dejavu-core; do
    grep -Eq "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | LC_ALL=C sort)
expected="./usr/bin/zellan
./usr/share/applications/org.zellan.zellan.desktop"
for size in 16 22 24 32 48 64 128 256; do
    expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/zellan.png"
done
expected+=$'\n'"./usr/share/metainfo/org.zellan.zellan.metainfo.xml"
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "the package holds
$files
expected:
$expected"

dpkg-deb -x "$deb" "$work/root"
export ZELLAN="$work/root/usr/bin/zellan"
xvfb_start
mkdir "$work/home"
game_start "$work/home"
game_wait_window
expect_start "start position from the package" "$artefacts/start.png"
[ -f "$work/home/moves.mdb" ] || fail "no moves.mdb in the folder the game was started in"
choose_menu g e
status=$(game_wait_exit)
[ "$status" = 0 ] || fail "Exit ended the packaged game with status $status"
echo "install_deb: all checks passed; the package and a screenshot are in $artefacts"
