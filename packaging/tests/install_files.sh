#!/usr/bin/env bash
# `cmake --install` into a folder of its own: exactly the program, the launcher the
# menu runs, their manual page, the translations, the desktop file, the icons and the
# AppStream file, each
# valid by the freedesktop tools, the desktop file running the launcher, and every icon
# of the size its folder says.
# usage: install_files.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=appstream.sh
source "$here/appstream.sh"
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_files: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/zellan
bin/zellan-launcher
share/applications/org.zellan.zellan.desktop
share/man/man6/zellan-launcher.6
share/man/man6/zellan.6"
for size in 16 22 24 32 48 64 128 256; do
    expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/zellan.png"
done
expected+=$'\n'"share/metainfo/org.zellan.zellan.metainfo.xml"
for language in de es fr; do
    expected+=$'\n'"share/zellan/translations/zellan_$language.qm"
done
actual=$(cd "$prefix" && find . -mindepth 1 ! -type d -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "installed files:
$actual
expected:
$expected"
for program in zellan zellan-launcher; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

desktop="$prefix/share/applications/org.zellan.zellan.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop file"
# The menu runs the launcher, which starts the game in the player's state folder
# (launcher_xvfb runs it); the game itself takes no arguments.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Type)" = Application ] || fail "Type is '$(key Type)'"
[ "$(key Name)" = Zellan ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = zellan-launcher ] || fail "Exec is '$(key Exec)'"
[ "$(key StartupWMClass)" = zellan ] || fail "StartupWMClass is '$(key StartupWMClass)'"
[ "$(key Icon)" = zellan ] || fail "Icon is '$(key Icon)'"
[ "$(key Categories)" = 'Game;BoardGame;' ] || fail "Categories is '$(key Categories)'"
[ -n "$(key Comment)" ] || fail "no Comment"
[ -z "$(key Path)" ] || fail "the desktop file sets a Path"

metainfo="$prefix/share/metainfo/org.zellan.zellan.metainfo.xml"
appstream_check validate "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<name>The Zellan developers</name>' "$metainfo" || fail "the metainfo names no developer"
grep -q '<launchable type="desktop-id">org.zellan.zellan.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch the installed launcher"
grep -q '<release version="1.0" date="2026-12-13">' "$metainfo" || fail "the metainfo has no release 1.0 of its day"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no project licence"

for size in 16 22 24 32 48 64 128 256; do
    shown=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/zellan.png")
    [ "$shown" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $shown"
done
echo "install_files: all checks passed"
