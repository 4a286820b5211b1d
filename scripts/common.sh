# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian or Ubuntu packages that are missing.
need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian or Ubuntu; assuming that it has the likes of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

need_compiler() {
    need g++ binutils cmake make
}

configure() {
    cmake -S . -B build --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF \
        "$@" >/dev/null
}

# Readies build/ for everything under tests/.
configure_with_tests() {
    need_compiler
    need libgtest-dev libgmock-dev libx86emu-dev libpng-dev dosbox xvfb xdotool
    configure -DSHOWPIC_TESTS=ON
}

build() {
    cmake --build build --parallel "$(nproc)" --target "$@"
}
