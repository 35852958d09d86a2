#!/bin/bash
# The long form of the monkey: for each seed, an hour of plain random play in one life (memory must stay flat), then
# a rough monkey on every game and lobby screen in a shuffled order, each stretch ended by a restart or a kill. Poker
# and blackjack, the largest games, get eight stretches each, in short visits.
# Prints each seed's outcome, the seed and line of any failure, and the time spent in each scene over all seeds.
#   tests/monkey/long_monkey.sh [--drive build/bin/casino-drive] [--jobs 3] [--plain 3600] [--stretch 300-900] SEED...
# --plain is the length of the plain life and --stretch the range of each rough one, in game-seconds. --logs keeps
# each seed's script and output in that folder.
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
source "$here/destinations.sh"
drive="$here/../../build/bin/casino-drive"
jobs=3 plain=3600 stretch=300-900 logs=""
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --drive) drive="$(readlink -f "$2")" ;;
    --jobs) jobs="$2" ;;
    --plain) plain="$2" ;;
    --stretch) stretch="$2" ;;
    --logs) logs="$(readlink -f "$2")" ;;
    esac
    shift 2
done
[ $# -gt 0 ] || { echo "usage: $0 [--drive PATH] [--jobs N] [--plain SECONDS] [--stretch MIN-MAX] SEED..." >&2; exit 2; }

if [ -z "$logs" ]; then
    logs="$(mktemp -d /tmp/long-monkey-XXXXXX)"
    trap 'rm -rf "$logs"' EXIT
fi
mkdir -p "$logs"

write_script() {
    RANDOM="$1"
    opening
    destination shop
    echo "monkey $plain"
    for name in $(printf '%s\n' "${DESTINATIONS[@]}" | shuf --random-source=<(yes "$1")); do
        local length
        length="$(seconds_between "${stretch%-*}" "${stretch#*-}")"
        case "$name" in
        poker | blackjack)
            # A rough monkey soon finds a table's way out, and the lobby then keeps it. So the two largest games get
            # eight stretches each, played as short visits that each begin afresh at the table and often end in a kill.
            local left=$((${length%.*} * 8)) visit
            while ((left > 0)); do
                visit=$((10 + RANDOM % 36))
                echo "restart"
                destination "$name"
                echo "monkey $visit rough"
                [ $((RANDOM % 2)) = 0 ] && echo "kill"
                left=$((left - visit))
            done
            ;;
        *)
            echo "restart"
            destination "$name"
            echo "monkey $length rough"
            [ $((RANDOM % 2)) = 0 ] && echo "kill"
            ;;
        esac
    done
}

play_seed() {
    local seed="$1" script="$logs/$1.journey"
    write_script "$seed" >"$script"
    local start=$SECONDS
    if "$drive" --seed "$seed" "$script" >"$logs/$seed.log" 2>&1; then
        echo "seed $seed: passed in $((SECONDS - start)) s"
    else
        echo "seed $seed: FAILED: $(grep -v '^monkey' "$logs/$seed.log" | tail -3 | tr '\n' ' ')"
        cp "$script" "${TMPDIR:-/tmp}/long-monkey-failed-$seed.journey"
    fi
}
export -f play_seed write_script destination opening seconds_between
export logs drive plain stretch
export DESTINATIONS_LIST="${DESTINATIONS[*]}"

printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'DESTINATIONS=($DESTINATIONS_LIST); play_seed {}'

cat "$logs"/*.log | awk '
    /^monkey spent/ { seconds[$NF] += $3; all += $3 }
    /^monkey saw at most/ { if ($5 > most) most = $5 }
    END {
        printf "%.1f game-hours of monkey in all, at most %d MB resident\n", all / 3600, most
        for (scene in seconds)
            printf "%10.0f s %5.1f%%  %s\n", seconds[scene], 100 * seconds[scene] / all, scene | "sort -rn"
    }'
