#!/bin/bash
# Kills the game at COUNT random moments of random play all over the game, and checks after each that every save
# file loads and that the records lost or doubled nothing (the driver's kill does the checking).
#   tests/monkey/kills.sh [--drive build/bin/casino-drive] COUNT SEED
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
source "$here/destinations.sh"
drive="$here/../../build/bin/casino-drive"
[ "${1:-}" = --drive ] && { drive="$2"; shift 2; }
count="$1" seed="$2"
RANDOM="$seed"

script="$(mktemp /tmp/kills-XXXXXX.journey)"
trap 'rm -f "$script"' EXIT
{
    opening
    for ((kill = 0; kill < count; ++kill)); do
        destination "${DESTINATIONS[RANDOM % ${#DESTINATIONS[@]}]}"
        echo "monkey $(seconds_between 0 40)"
        echo "kill"
    done
    echo "wait 1"
} >"$script"
"$drive" --seed "$seed" "$script"
echo "$count kills with seed $seed: every save file loaded, and no record lost or doubled anything"
