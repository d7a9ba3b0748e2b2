#!/usr/bin/env bash
# Runs a command on the other Debian release Zellan supports: Debian 13 (trixie) when
# this machine runs Debian 12 (bookworm), Debian 12 when it runs Debian 13. The command
# runs as root in a root file system of that release, made here with mmdebstrap from
# Debian's archive when there is none yet and kept for the next run, with this tree
# bound in at /zellan. By default the command is the whole test run, `./dev.sh test`,
# building into build/<release> of this tree: dev.sh installs there what the package
# list asks for and the root lacks, as it does here.
#
# usage: tools/other-release.sh [COMMAND...]
#   ZELLAN_OTHER_ROOT  the root to use (another tree's, say), made there when missing;
#                      build/roots/<release> of this tree unless set
#
# The command runs in mount and process namespaces of its own, in the root made a
# mount point of its own with a fresh /proc, the machine's /sys, a /dev of the few
# devices a build and a test session use, and a private /tmp and /run. Every mount
# and every process of the run ends with it, which the script checks: nothing is
# left on the machine, and the root keeps nothing of a run but what was installed in
# it (the build is in this tree).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() { echo "other-release.sh: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || fail "making and entering the other release's root needs root; run as root"
own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $own in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) fail "this machine runs '$own'; Zellan is tested on Debian 12 (bookworm) and Debian 13 (trixie)" ;;
esac
root=${ZELLAN_OTHER_ROOT:-$here/build/roots/$other}
[ $# -gt 0 ] || set -- env ZELLAN_RELEASES=own ZELLAN_BUILD="/zellan/build/$other" ./dev.sh test

if [ ! -f "$root/etc/os-release" ]; then
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing: run ./dev.sh test as root, which installs it"
    echo "other-release.sh: making a Debian $other root in $root"
    # Made aside and moved in place once whole, so a root cut short is never taken
    # for a made one.
    rm -rf "$root.new" && mkdir -p "$(dirname "$root")"
    # mount: umount lets go of the machine's root once inside (see below).
    mmdebstrap --variant=apt --include=ca-certificates,mount "$other" "$root.new" \
        "deb http://deb.debian.org/debian $other main" \
        "deb http://deb.debian.org/debian $other-updates main" \
        "deb http://deb.debian.org/debian-security $other-security main" ||
        { rm -rf "$root.new"; fail "mmdebstrap could not make the $other root"; }
    mv "$root.new" "$root"
fi
release=$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-}")
[ "$release" = "$other" ] || fail "$root holds Debian '$release', not $other"
[ -x "$root/usr/bin/umount" ] || [ -x "$root/bin/umount" ] ||
    fail "$root has no umount: install the package mount in it"

# The root's own name service answers as the machine's does (a link left there
# by a package is replaced, never written through).
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$root/zellan"

# --kill-child: should this script be killed (a test's time out, Ctrl+C), the
# namespace's first process goes, and the kernel ends every other one with it.
status=0
namespace=$(mktemp)
trap 'rm -f "$namespace"' EXIT
unshare --mount --pid --fork --kill-child --propagation private bash -c '
set -euo pipefail
root=$1 tree=$2 other=$3 namespace=$4
shift 4
readlink /proc/self/ns/pid >"$namespace"
mount --bind "$root" "$root"
mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
mount --rbind /sys "$root/sys"
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for device in null zero full random urandom tty; do
    touch "$root/dev/$device"
    mount --bind "/dev/$device" "$root/dev/$device"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
mkdir -m 1777 "$root/run/lock"
mount --bind "$tree" "$root/zellan"
# A root kept in this tree would show up inside itself, under the tree: hidden there.
if [ -d "$root/zellan/build/roots" ]; then mount -t tmpfs -o mode=755,ro roots "$root/zellan/build/roots"; fi
# The root becomes /, and the machine'"'"'s own / is let go of: not a chroot, so that
# the tests may make namespaces of their own inside it.
cd "$root"
pivot_root . .
umount -l .
cd /zellan
# Not exec: this shell stays the namespace'"'"'s first process, which reaps what the
# command leaves and, by ending, ends it.
status=0
env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" || status=$?
echo "other-release.sh: on Debian $other, \"$*\" ended with status $status" >&2
exit "$status"
' other-release "$root" "$here" "$other" "$namespace" "$@" || status=$?

# Nothing of the run may stay: no mount in the root, no process of its namespace.
root_path=$(realpath "$root")
left=$(awk -v root="$root_path" '$5 == root || index($5, root "/") == 1 { print "mount " $5 }' /proc/self/mountinfo)
if [ -s "$namespace" ]; then
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/ns/pid" 2>/dev/null)" = "$(cat "$namespace")" ]; then
            left+=$'\n'"process ${process#/proc/}: $(tr '\0' ' ' <"$process/cmdline" 2>/dev/null)"
        fi
    done
fi
rm -f "$namespace"
[ -z "$left" ] || fail "the run on Debian $other left behind:"$'\n'"$left"
exit "$status"
