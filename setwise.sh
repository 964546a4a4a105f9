#!/usr/bin/env bash
# Builds Setwise and runs it or its tests. Installs the Debian packages it needs when missing.
#   ./setwise.sh run [FILE]   build and start Setwise (optionally with a project or .kvp file)
#   ./setwise.sh test         build everything and run every test
set -euo pipefail
# A file named on the command line is relative to where the user started the script.
start_dir=$PWD
cd "$(dirname "$0")"
# Paths inside the tree reach ccache relative, so another clone of it reuses the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev libgl-dev libtinyxml2-dev libgtest-dev
          fonts-liberation2 xvfb xauth sdcc)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" == *"ok installed" ]] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build DIR [TARGET...]: configures DIR and builds the targets (everything when none is named).
# SETWISE_WARNINGS_AS_ERRORS=ON (as CI sets it) makes every compiler warning an error.
build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${SETWISE_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$dir" -j "$(nproc)" --target "$@"
    else
        cmake --build "$dir" -j "$(nproc)"
    fi
}

case "${1:-}" in
run)
    shift
    args=()
    for a in "$@"; do
        case "$a" in
        /* | -*) args+=("$a") ;;
        *) args+=("$start_dir/$a") ;;
        esac
    done
    install_missing
    # Running needs the program and the family modules only.
    build build Setwise family_modules
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: Setwise runs on a virtual screen (xvfb-run) where its window cannot be seen." >&2
        echo "End it with Ctrl+C." >&2
        exec xvfb-run -a build/bin/Setwise "${args[@]}"
    fi
    exec build/bin/Setwise "${args[@]}"
    ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run [FILE] | $0 test" >&2
    exit 2
    ;;
esac
