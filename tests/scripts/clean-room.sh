#!/usr/bin/env bash
# clean-room.sh COMMAND...: runs COMMAND in the current folder where nothing that this machine
# keeps in /tmp or in the home folder can reach it. As root: in a mount namespace of its own with
# an empty tmpfs on /tmp (a current folder under /tmp stays reachable at its path). Otherwise, or
# where that is refused: with TMPDIR set to a fresh, empty folder. In both cases HOME is a fresh,
# empty folder and the XDG folders are unset. ccache keeps its cache where it was: a cache changes
# no result.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND..." >&2
    exit 2
fi
if [ -z "${SETWISE_PRIVATE_TMP:-}" ]; then
    export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
    if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
        SETWISE_PRIVATE_TMP=1 exec unshare -m --propagation private bash "$0" "$@"
    fi
fi
if [ -n "${SETWISE_PRIVATE_TMP:-}" ]; then
    unset SETWISE_PRIVATE_TMP
    # The new /tmp is mounted beside the current folder, which is bound into it at its own path
    # when it lies under /tmp, and then moved over /tmp.
    here=$(pwd -P)
    fresh="$here/.clean-room-tmp"
    mkdir "$fresh"
    mount -t tmpfs -o mode=1777 tmpfs "$fresh"
    case "$here" in
    /tmp/*)
        mkdir -p "$fresh${here#/tmp}"
        mount --bind "$here" "$fresh${here#/tmp}"
        ;;
    esac
    mount --move "$fresh" /tmp
    rmdir "$here/.clean-room-tmp"
    # A TMPDIR of the caller's may name a folder of the /tmp that is now hidden.
    unset TMPDIR
    room=$(mktemp -d /tmp/clean-room-XXXXXX)
else
    room=$(mktemp -d)
    trap 'rm -rf "$room"' EXIT
    mkdir "$room/tmp"
    export TMPDIR="$room/tmp"
fi
mkdir "$room/home"
export HOME="$room/home"
export SETWISE_CLEAN_ROOM=1
"$@"
