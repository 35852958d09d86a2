#!/bin/bash
# Prints what play costs in a 1920x1080 window (on a virtual display if none is set): for each moment that
# bench/screens/*.journey measures, played with nothing pressed, the CPU time of the whole process, the graphics
# driver's threads among them, over the time that passed, and the frames a second it played against the rate the game
# asks for. A screen at rest plays ten seconds, within 0.3 of a core; a moment of a spin, a deal, the reels, a slide
# or a flight of chips plays its own length, within 1.5 cores. Three scripts play at once.
#   bench/cores.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"
busy=" events_festival_claim roulette_wheel blackjack-deal poker-dealing slots_spinning slots_autospin wheels_spin tickets_autoscratch lobby-tab-slide table-win "

shown() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else "$here/../tools/virtual-screen.sh" 1920x1080 "$@"; fi
}

echo "| Screen, 1920x1080 window, nothing pressed | Moment | Cores (0.3 at rest, 1.5 busy) | Frames a second | Asked for |"
echo "|---|---|---|---|---|"
scripts="$(mktemp -d)"
trap 'rm -rf "$scripts"' EXIT
for journey in "$here"/screens/*.journey; do
    name="$(basename "$journey" .journey)"
    awk -v busy="$busy" -v folder="$(dirname "$journey")" '
        /^include / { print "include " folder "/" $2; next }
        /^measure / { print "cores " $2 " " (index(busy, " " $2 " ") ? $3 : 10); next }
        { print }' "$journey" >"$scripts/$name.journey"
    (shown "$build/bin/casino-drive" --window "$scripts/$name.journey" >"$scripts/$name.out" 2>&1 ||
        echo "| $name failed: $(tail -1 "$scripts/$name.out") |" >>"$scripts/$name.out") &
    while [ "$(jobs -r | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
for journey in "$here"/screens/*.journey; do
    name="$(basename "$journey" .journey)"
    grep '^| ' "$scripts/$name.out" | awk -F' [|] ' -v busy="$busy" -v screen="$name" '
        / failed: / { print; next }
        {
            sub(/^[|] /, ""); sub(/ [|]$/, "")
            budget = index(busy, " " $1 " ") ? 1.5 : 0.3
            printf "| %s | %s%s | %s%s | %s%s | %s |\n", screen, $1, (budget > 1 ? " (busy)" : ""), $2,
                ($2 > budget ? " MISS" : ""), $3, ($3 < $4 * 0.95 ? " MISS" : ""), $4
        }'
done
