#!/bin/bash
# Installs whichever Debian packages are missing: those that the build needs, and any that are named as arguments.
set -euo pipefail

packages=(
    # Building
    ca-certificates ccache clang-19 cmake lld-19 ninja-build pkg-config
    # Libraries
    libcurl4-openssl-dev libegl-dev libfmt-dev libfreetype-dev libgles-dev libglm-dev libharfbuzz-dev libopenal-dev
    libsdl2-dev libsdl2-image-dev libstb-dev libutf8proc-dev nlohmann-json3-dev
    # Drawing without a graphics card, local time, and opening web addresses
    libegl-mesa0 libgl1-mesa-dri tzdata xdg-utils
    # The window's own frame on a Wayland desktop that draws none for its windows
    libdecor-0-0 libdecor-0-plugin-1-cairo
    # Pictures and fonts
    fontconfig fonts-droid-fallback fonts-roboto-slab fonts-roboto-unhinted librsvg2-bin
    # Tests and benchmarks (the clock monkey and the save bench are Python), the contact sheets of the screenshots,
    # the sounds' levels and the driver's timings
    imagemagick libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev procps python3 sox time
    "$@"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] ||
        missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

# Names what is missing and how to install it as root, and why this cannot, and stops.
cannot_install() {
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them takes root, and $1. As root, run:" >&2
    echo "    apt-get update && apt-get install --yes --no-install-recommends ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
}

if ((EUID != 0)); then
    command -v sudo >/dev/null || cannot_install "there is no sudo here"
    # Sudo is asked once, here; the commands below use what it granted. Without a terminal it cannot ask at all.
    if ! sudo --non-interactive --validate 2>/dev/null; then
        (exec </dev/tty) 2>/dev/null || cannot_install "sudo needs a password, and there is no terminal to type it on"
        echo "Installing the missing packages takes root, through sudo."
        sudo --validate || cannot_install "sudo did not allow it"
    fi
fi

# Apt's words are kept in a log, and shown only when the installation fails. The log lies in the game's cache folder,
# or in a temporary file where that cannot be written.
cache="${XDG_CACHE_HOME:-}"
[[ $cache == /* ]] || cache="${HOME:-/tmp}/.cache"
log="$cache/quorvel-casino/packages.log"
{ mkdir -p "${log%/*}" && : >"$log"; } 2>/dev/null || log="$(mktemp -t quorvel-casino-packages-XXXXXX.log)"
echo "Installing ${missing[*]} (apt's words go to $log)"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 --quiet)
((EUID == 0)) || apt=(sudo "${apt[@]}")
# One unreachable source need not stop us; if it matters, the installation says so.
if ! { "${apt[@]}" update || true; "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"; } >"$log" 2>&1
then
    cat "$log" >&2
    echo "Installing ${missing[*]} failed: apt's words are above, and kept in $log" >&2
    exit 1
fi
