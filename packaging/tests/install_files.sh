#!/usr/bin/env bash
# `cmake --install` into a folder of its own: exactly the program, its launcher, its
# icons and its AppStream file, each valid by the freedesktop tools, the launcher
# starting the plain program from the menu, and every icon of the size its folder says.
# usage: install_files.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_files: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/zellan
share/applications/org.zellan.zellan.desktop"
for size in 16 22 24 32 48 64 128 256; do
    expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/zellan.png"
done
expected+=$'\n'"share/metainfo/org.zellan.zellan.metainfo.xml"
actual=$(cd "$prefix" && find . -mindepth 1 ! -type d -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "installed files:
$actual
expected:
$expected"
[ -x "$prefix/bin/zellan" ] || fail "bin/zellan is not executable"

launcher="$prefix/share/applications/org.zellan.zellan.desktop"
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects the launcher"
# The launcher starts the plain program, with no arguments and in the folder the
# desktop gives it (the home folder), where the journal then lives.
key() { sed -n "s/^$1=//p" "$launcher"; }
[ "$(key Type)" = Application ] || fail "Type is '$(key Type)'"
[ "$(key Name)" = Zellan ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = zellan ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = zellan ] || fail "Icon is '$(key Icon)'"
[ "$(key Categories)" = 'Game;BoardGame;' ] || fail "Categories is '$(key Categories)'"
[ -n "$(key Comment)" ] || fail "no Comment"
[ -z "$(key Path)" ] || fail "the launcher sets a Path"

metainfo="$prefix/share/metainfo/org.zellan.zellan.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">org.zellan.zellan.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch the installed launcher"
grep -q '<release version="1.0"' "$metainfo" || fail "the metainfo has no release 1.0"

for size in 16 22 24 32 48 64 128 256; do
    shown=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/zellan.png")
    [ "$shown" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $shown"
done
echo "install_files: all checks passed"
