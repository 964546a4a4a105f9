#!/usr/bin/env bash
# Builds Setwise and runs it or its tests. Installs the Debian packages it needs when missing.
#   ./setwise.sh run [FILE]   build and start Setwise (optionally with a project or .kvp file)
#   ./setwise.sh test         build everything and run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev libgl-dev libtinyxml2-dev libgtest-dev
          fonts-liberation2 xvfb xauth sdcc)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    shift
    install_missing
    build build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: starting Setwise on a virtual X server (xvfb-run)." >&2
        exec xvfb-run -a build/bin/Setwise "$@"
    fi
    exec build/bin/Setwise "$@"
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
