#!/usr/bin/env bash
# The launcher's choice of folder, beside a stand-in for the game that notes where it
# was started and ends with status 7: one case a line, with HOME holding a space.
#   XDG_STATE_HOME as given   -> the folder the game runs in (made 0700 when missing,
#                                and its missing parents with it), or the launcher's
#                                failure: status 1, a reason on stderr, no game.
# usage: launcher_folders.sh LAUNCHER
set -euo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "launcher_folders: $*" >&2; exit 1; }

mkdir "$work/bin"
cp "$launcher" "$work/bin/zellan-launcher"
printf '#!/bin/sh\npwd -P >"$STARTED_IN"\nexit 7\n' >"$work/bin/zellan"
chmod +x "$work/bin/zellan"
home="$work/home of the player"
default="$home/.local/state/zellan"

# case: name | XDG_STATE_HOME (unset: -) | the folder the game runs in, or "fails"
cases="made anew|$work/state|$work/state/zellan
unset|-|$default
empty||$default
relative, so not valid|state|$default
already there, mode kept|$work/kept|$work/kept/zellan
not a folder|$work/a-file|fails"

while IFS='|' read -r name value expected; do
    rm -rf "$home" "$work/state" "$work/kept" "$work/started"
    mkdir -p "$home" "$work/kept/zellan" && chmod 755 "$work/kept/zellan"
    touch "$work/a-file"
    status=0
    if [ "$value" = - ]; then
        (cd "$home" && env -u XDG_STATE_HOME HOME="$home" STARTED_IN="$work/started" \
            "$work/bin/zellan-launcher" 2>"$work/stderr") || status=$?
    else
        (cd "$home" && env XDG_STATE_HOME="$value" HOME="$home" STARTED_IN="$work/started" \
            "$work/bin/zellan-launcher" 2>"$work/stderr") || status=$?
    fi
    if [ "$expected" = fails ]; then
        [ "$status" = 1 ] || fail "$name: status $status instead of 1"
        [ -s "$work/stderr" ] || fail "$name: no reason on stderr"
        [ ! -e "$work/started" ] || fail "$name: the game was started"
        continue
    fi
    [ "$status" = 7 ] || fail "$name: status $status instead of the game's 7 ($(cat "$work/stderr"))"
    [ "$(cat "$work/started")" = "$(cd "$expected" && pwd -P)" ] \
        || fail "$name: the game ran in $(cat "$work/started") instead of $expected"
    if [ "$name" = "already there, mode kept" ]; then
        [ "$(stat -c %a "$expected")" = 755 ] || fail "$name: mode $(stat -c %a "$expected")"
        continue
    fi
    # Every folder the launcher made is the player's alone.
    folder=$expected
    while [ "$folder" != "$home" ] && [ "$folder" != "$work" ]; do
        [ "$(stat -c %a "$folder")" = 700 ] || fail "$name: $folder has mode $(stat -c %a "$folder")"
        folder=$(dirname "$folder")
    done
done <<<"$cases"
echo "launcher_folders: all checks passed"
