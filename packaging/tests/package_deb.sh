#!/usr/bin/env bash
# The Debian package as a distribution builds it: from a clean copy of the tree (its
# tracked files, or the tree without build folders where it is no git checkout),
# `dpkg-buildpackage -b -us -uc` with no X server or session bus around, so neither the
# build nor its own test run can lean on one. lintian on what it made, and on the source
# package, with no error and no warning (every tag it prints is shown); the package's
# control data and its files; and its program, unpacked into a folder (never installed
# on this system), started under an X server of our own: it shows the start position,
# keeps its journal in the folder it was started in, and ends on Game > Exit with 0;
# started again under a German desktop, it finds its translation where the package put
# it, and ends on Spiel > Beenden (Alt+S, B).
# The package, lintian's report and a screenshot are kept in ARTEFACT_FOLDER.
# usage: package_deb.sh SOURCE_DIR ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../ui/tests/xvfb.sh
source "$here/../../ui/tests/xvfb.sh"
source_dir=$1
test_begin package_deb
artefacts=$2

# The copy is built where the last one was, so a compiler cache (when there is one)
# finds its paths again.
rm -rf "$artefacts" && mkdir -p "$artefacts/zellan"
tree=$artefacts/zellan
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$tree"
else
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude='moves.mdb*' \
        --exclude=./debian/.debhelper --exclude=./debian/zellan --exclude=./debian/files -cf - . | tar -xf - -C "$tree"
fi
[ -x "$tree/debian/rules" ] || fail "the copy has no debian/rules"

if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
(cd "$artefacts" && env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    dpkg-source -b zellan >"$artefacts/build.log" 2>&1) || { cat "$artefacts/build.log" >&2; fail "dpkg-source failed"; }
(cd "$tree" && env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    dpkg-buildpackage -b -us -uc >>"$artefacts/build.log" 2>&1) \
    || { tail -n 60 "$artefacts/build.log" >&2; fail "dpkg-buildpackage failed (build.log in $artefacts)"; }
rm -rf "$tree"

arch=$(dpkg --print-architecture)
deb=$artefacts/zellan_1.0_${arch}.deb
for made in "$deb" "$artefacts/zellan_1.0_${arch}.changes" "$artefacts/zellan_1.0.dsc"; do
    [ -f "$made" ] || fail "no $(basename "$made") in $artefacts: $(ls "$artefacts")"
done

# --display-info shows the informational tags too; only errors and warnings fail.
status=0
lintian --display-info --fail-on error,warning "$artefacts/zellan_1.0_${arch}.changes" "$artefacts/zellan_1.0.dsc" \
    >"$artefacts/lintian.txt" 2>&1 || status=$?
sed -i '/^running with root privileges is not recommended!$/d' "$artefacts/lintian.txt"
echo "lintian on the package and its source:"
if [ -s "$artefacts/lintian.txt" ]; then sed 's/^/  /' "$artefacts/lintian.txt"; else echo "  (no tags)"; fi
[ "$status" = 0 ] || fail "lintian reports errors or warnings, or failed (status $status)"

field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=zellan Version=1.0 Section=games Priority=optional Architecture="$arch" \
    Maintainer="The Zellan developers <zellan@example.org>"; do
    [ "$(field "${expected%%=*}")" = "${expected#*=}" ] || fail "${expected%%=*} is '$(field "${expected%%=*}")'"
done
# Each runtime package, by name: the linked libraries with the versions dpkg-shlibdeps
# chose, and what the program loads without linking (the platform plugins, the fonts).
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libsqlite3-0 libxcb1 \
    qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
    grep -Eq "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Every file but the folders, with its mode and owner; a symbolic link with its target.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { line = $1 " " $2; for (i = 6; i <= NF; i++) line = line " " $i; print line }' |
    LC_ALL=C sort -k3)
expected="-rwxr-xr-x root/root ./usr/games/zellan
-rwxr-xr-x root/root ./usr/games/zellan-launcher
-rw-r--r-- root/root ./usr/share/applications/org.zellan.zellan.desktop
-rw-r--r-- root/root ./usr/share/doc/zellan/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/zellan/copyright"
for language in de es fr; do
    expected+=$'\n'"-rw-r--r-- root/root ./usr/share/games/zellan/translations/zellan_$language.qm"
done
for size in 128 16 22 24 256 32 48 64; do
    expected+=$'\n'"-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/zellan.png"
done
expected+="
lrwxrwxrwx root/root ./usr/share/man/man6/zellan-launcher.6.gz -> zellan.6.gz
-rw-r--r-- root/root ./usr/share/man/man6/zellan.6.gz
-rw-r--r-- root/root ./usr/share/metainfo/org.zellan.zellan.metainfo.xml"
[ "$files" = "$expected" ] || fail "the package holds
$files
expected:
$expected"

dpkg-deb -x "$deb" "$work/root"
export ZELLAN="$work/root/usr/games/zellan"
xvfb_start
mkdir "$work/home"
game_start "$work/home"
game_wait_window
expect_start "start position from the package" "$artefacts/start.png"
[ -f "$work/home/moves.mdb" ] || fail "no moves.mdb in the folder the game was started in"
choose_menu g e
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || fail "Exit ended the packaged game with status $status"
export LANGUAGE=de
game_start "$work/home"
game_wait_window
choose_menu s b
game_wait_exit
status=$GAME_STATUS
[ "$status" = 0 ] || fail "Spiel > Beenden ended the packaged game in German with status $status"
unset LANGUAGE
echo "package_deb: all checks passed; the package, lintian's report and a screenshot are in $artefacts"
