#!/usr/bin/env bash
# The Debian package is reproducible: built a second time from a clean copy of the tree
# under other conditions, it is the same, bit for bit, as the one package_deb built.
# The second build differs from the first in what a builder's machine varies:
#   - the path it is built in (deeper, with other names),
#   - the clock (398 days and 7 hours later) and the time zone (UTC+14),
#   - the user and group building it (nobody, not root), and their home folder,
#   - the umask (002, not 022), the host name, and the locale (Swiss French, with its
#     own sorting and numbers, where the first build has the caller's),
#   - the number of parallel jobs, the kernel version the build sees and address-space
#     randomisation (off).
# Every binary package built (.deb and .ddeb) is compared; when one differs, the files
# that differ in it are listed. The second build's packages and log are kept in
# ARTEFACT_FOLDER, beside the first's (FIRST_FOLDER).
# usage: package_reproducible.sh SOURCE_DIR FIRST_FOLDER ARTEFACT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$1 first=$2 artefacts=$3
fail() { echo "package_reproducible: $*" >&2; exit 1; }
# shellcheck source=package_tree.sh
source "$here/package_tree.sh"

[ "$(id -u)" = 0 ] || fail "the second build runs as another user, which needs root"
command -v faketime >/dev/null || fail "faketime is missing (dev.sh installs it)"
arch=$(dpkg --print-architecture)
[ -f "$first/zellan_1.0_${arch}.deb" ] || fail "no package from package_deb in $first"

rm -rf "$artefacts" && mkdir -p "$artefacts"
work=$(mktemp -d /tmp/zellan-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
parent=$work/another/build/path
mkdir -p "$parent/zellan" "$work/home" "$work/locales"
localedef -i fr_CH -f UTF-8 "$work/locales/fr_CH.UTF-8" || fail "no Swiss French locale (the locales package)"
package_tree_copy "$source_dir" "$parent/zellan"
chown -R nobody:nogroup "$parent" "$work/home"

if ! (cd "$parent/zellan" && env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/home" \
    LOCPATH="$work/locales" LANG=fr_CH.UTF-8 LC_ALL=fr_CH.UTF-8 LANGUAGE=fr_CH:fr \
    TZ=ZLN-14 DEB_BUILD_OPTIONS=parallel=1 \
    unshare --uts sh -c 'echo zellan-second-build >/proc/sys/kernel/hostname && exec "$@"' build \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    setarch "$(uname -m)" --uname-2.6 -R \
    faketime -f '+9559h' \
    sh -c 'umask 002 && exec dpkg-buildpackage -b -us -uc' >"$artefacts/build.log" 2>&1); then
    tail -n 60 "$artefacts/build.log" >&2
    fail "the second build failed (build.log in $artefacts)"
fi
cp "$parent"/*.deb "$artefacts/"
cp "$parent"/*.ddeb "$artefacts/" 2>/dev/null || true

status=0
for made in "$first"/*.deb "$first"/*.ddeb; do
    [ -f "$made" ] || continue
    name=$(basename "$made")
    again=$artefacts/$name
    [ -f "$again" ] || { echo "the second build made no $name" >&2; status=1; continue; }
    if cmp -s "$made" "$again"; then
        echo "$name: the same, bit for bit ($(sha256sum <"$made" | cut -c1-16)...)"
        continue
    fi
    status=1
    echo "$name differs between the two builds:" >&2
    for build in first second; do
        mkdir -p "$work/$build"
        dpkg-deb -R "$([ $build = first ] && echo "$made" || echo "$again")" "$work/$build/$name"
    done
    diff -rq --no-dereference "$work/first/$name" "$work/second/$name" >&2 || true
    diff <(dpkg-deb -c "$made") <(dpkg-deb -c "$again") >&2 || true
done
[ "$status" = 0 ] || fail "the package is not reproducible (the packages of both builds are in $first and $artefacts)"
echo "package_reproducible: both builds made the same packages"
