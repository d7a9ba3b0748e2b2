#!/usr/bin/env bash
# The Debian package as a distribution builds it: from a clean copy of the tree (its
# tracked files, or the tree without build folders where it is no git checkout),
# `dpkg-buildpackage -b -us -uc` with no X server or session bus around, so neither the
# build nor its own test run can lean on one. lintian on what it made, and on the source
# package, pedantic, with no tag at all (every tag it prints is shown); the package's
# control data and its files; its metainfo as the AppStream validator judges it; and
# the package installed by dpkg into a root of its own (never on this system), its
# program started by its desktop file's Exec line under an X server of our own; started
# again under a German desktop, it finds its translation where the package put it, and
# ends on Spiel > Beenden (Alt+S, B).
# The package, lintian's report and a screenshot are kept in ARTEFACT_FOLDER.
# usage: package_deb.sh SOURCE_DIR ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../ui/tests/xvfb.sh
source "$here/../../ui/tests/xvfb.sh"
# shellcheck source=package_tree.sh
source "$here/package_tree.sh"
# shellcheck source=appstream.sh
source "$here/appstream.sh"
source_dir=$1
test_begin package_deb
artefacts=$2

# The copy is built where the last one was, so a compiler cache (when there is one)
# finds its paths again.
rm -rf "$artefacts" && mkdir -p "$artefacts/zellan"
tree=$artefacts/zellan
package_tree_copy "$source_dir" "$tree" || fail "no copy of the tree"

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

# Every tag lintian has, pedantic and informational ones included, fails the package.
# The Standards-Version is the Debian Policy the package follows (4.7.2): a lintian
# older than that Policy (Debian 12's knows 4.6.2) cannot judge it and says it is newer
# than any it knows, and that one tag is left aside where lintian's own list of Policy
# releases lacks the version declared.
declared=$(sed -n 's/^Standards-Version: *//p' "$source_dir/debian/control")
policy_releases=/usr/share/lintian/data/debian-policy/releases.json
[ -f "$policy_releases" ] || fail "lintian keeps no list of Policy releases in $policy_releases"
ignored=()
if ! grep -Eq "\"version\" *: *\"${declared//./\\.}(\\.[0-9]+)?\"" "$policy_releases"; then
    ignored=(--suppress-tags newer-standards-version)
    echo "lintian knows no Debian Policy $declared: newer-standards-version is left aside"
fi
status=0
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${ignored[@]}" \
    "$artefacts/zellan_1.0_${arch}.changes" "$artefacts/zellan_1.0.dsc" >"$artefacts/lintian.txt" 2>&1 || status=$?
sed -i '/^running with root privileges is not recommended!$/d' "$artefacts/lintian.txt"
echo "lintian on the package and its source:"
if [ -s "$artefacts/lintian.txt" ]; then sed 's/^/  /' "$artefacts/lintian.txt"; else echo "  (no tags)"; fi
[ "$status" = 0 ] && [ ! -s "$artefacts/lintian.txt" ] || fail "lintian reports tags, or failed (status $status)"

field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=zellan Version=1.0 Section=games Priority=optional Architecture="$arch" \
    Maintainer="The Zellan developers <zellan@example.org>"; do
    [ "$(field "${expected%%=*}")" = "${expected#*=}" ] || fail "${expected%%=*} is '$(field "${expected%%=*}")'"
done
# Each runtime package, by name: those of the linked libraries (as this release names
# them: Debian 13 calls Qt's core library's libqt6core6t64), with the versions
# dpkg-shlibdeps chose, and what the program loads without linking (the platform
# plugins, the fonts).
depends=$(field Depends)
packages=(qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libQt6DBus.so.6 libsqlite3.so.0 libxcb.so.1; do
    owner=$(dpkg -S "/usr/lib/$multiarch/$library" 2>/dev/null | head -n 1) || true
    [ -n "$owner" ] || fail "no package of this system holds $library"
    packages+=("${owner%%[:,]*}")
done
for package in "${packages[@]}"; do
    grep -Eq "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
# Qt's own words in the player's language (a screen reader's names of the kinds of
# controls) come with Qt's translations, which the package recommends.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"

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
# lintian's override of its AppStream check, where the validator asks for a home page
# (debian/rules).
if appstream_checks_homepage; then
    expected+=$'\n'"-rw-r--r-- root/root ./usr/share/lintian/overrides/zellan"
fi
expected+="
lrwxrwxrwx root/root ./usr/share/man/man6/zellan-launcher.6.gz -> zellan.6.gz
-rw-r--r-- root/root ./usr/share/man/man6/zellan.6.gz
-rw-r--r-- root/root ./usr/share/metainfo/org.zellan.zellan.metainfo.xml"
[ "$files" = "$expected" ] || fail "the package holds
$files
expected:
$expected"

# What lintian checks of the metainfo, judged by our own rules (appstream.sh).
dpkg-deb -x "$deb" "$work/tree"
appstream_check validate-tree "$work/tree" >"$artefacts/appstream.txt" ||
    fail "the package's metainfo: $(cat "$artefacts/appstream.txt")"

# Installable on this release: apt finds every package it depends on.
apt-get install --simulate --no-install-recommends "$deb" >"$artefacts/apt.txt" 2>&1 ||
    fail "apt cannot install the package here: $(tail -n 20 "$artefacts/apt.txt")"
# Installed by dpkg into a root of its own (never on this system), and started as the
# menu starts it: its desktop file's Exec line, run from the home folder with the
# installed programs in the PATH. It shows the start position, keeps its journal in
# the player's state folder, and ends on Game > Exit with 0.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" && touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null --force-depends --install "$deb" >"$artefacts/dpkg.txt" 2>&1 ||
    fail "dpkg cannot install the package: $(cat "$artefacts/dpkg.txt")"
dpkg --root="$root" --status zellan | grep -qx 'Status: install ok installed' || fail "dpkg did not install the package"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.zellan.zellan.desktop")
[ -n "$exec_line" ] || fail "the installed desktop file has no Exec line"
export HOME=$work/home PATH="$root/usr/games:$PATH"
unset XDG_STATE_HOME
mkdir "$HOME"
xvfb_start
ZELLAN=$(command -v "$exec_line") || fail "the Exec line '$exec_line' names no installed program"
[ "$ZELLAN" = "$root/usr/games/$exec_line" ] || fail "the Exec line runs $ZELLAN, not the installed program"
export ZELLAN
game_start "$HOME"
game_wait_window
expect_start "start position from the package" "$artefacts/start.png"
[ -f "$HOME/.local/state/zellan/moves.mdb" ] || fail "no moves.mdb in the player's state folder"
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
