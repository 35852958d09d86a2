#!/bin/bash
# Plays one fixed, seeded rough monkey over every game and lobby screen, a few minutes of game time, and prints one
# hash of the save files it leaves as its last line. A change that should not alter play leaves the hash as it was;
# bench/signature.expected holds it, .ci/run holds the build to it, and a change that alters play on purpose writes the
# new hash there and says why in its commit.
#   bench/signature.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# From the roulette table to the lobby's shop tab, wherever the last life left the game.
to_lobby='wait 4
tap-if MainControls/Menu
wait 0.5
tap-if Main/Lobby
wait 2'

{
    echo 'preset playerKWT.dat {"total":5000000,"pokerTutorialDone":true}'
    echo 'preset rouletteKWT.dat {"tutorial":false}'
    echo 'preset slots.dat {"PlayerTutorial":true,"Matrix":[0,0,0,0,0]}'
    echo 'until TopBar/Left/MainControls/Menu'
    echo 'wait 1'
    echo 'monkey 20 rough'
    # Each screen in turn: the way there, a stretch of rough play, and a close as a player would or a kill.
    while read -r ending seconds way; do
        echo "$ending"
        # The roulette table is where every life begins.
        if [ "$way" = table ]; then
            echo 'wait 4'
        else
            echo "$to_lobby"
            printf '%s\n' $way | tr '_' ' '
        fi
        echo "monkey $seconds rough"
    done <<'WAYS'
restart 20 table
kill 20 table
restart 20 table
kill 60 tap-if_Tabs/Poker wait_0.5 tap-if_Offline/Card/Front/Open/Play wait_0.5 tap-if_OfflinePanel/Panel/Players/Option3 tap-if_OfflinePanel/Panel/Play wait_3
restart 20 tap-if_Tabs/Blackjack wait_0.4 tap-if_Offline/Card/Front/Open/Play wait_2 tap-if_Dialog/Panel/No wait_1
kill 20 tap-if_Tabs/Blackjack wait_0.4 tap-if_Offline/Card/Front/Open/Play wait_2 tap-if_Dialog/Panel/No wait_1
restart 20 tap-if_Tabs/Blackjack wait_0.4 tap-if_Offline/Card/Front/Open/Play wait_2 tap-if_Dialog/Panel/No wait_1
kill 45 tap-if_Tabs/Slots wait_0.5 tap-if_Machine1/Card/Front/Open/Play wait_3
restart 30 tap-if_Deals/Wheels/Open wait_2
kill 30 tap-if_Deals/Tickets/Open wait_2
restart 30 tap-if_Challenges/Open wait_2
restart 30 tap-if_TopBar/Profile/RoyalPass wait_2
kill 30 tap-if_TopBar/Profile/Avatar wait_2
restart 30 tap-if_TopBar/Leaderboards wait_2
restart 30 wait_2 tap-if_TopBar/Events/MillionairesFestival wait_1
kill 30 tap-if_TopBar/Settings wait_2
WAYS
} >"$folder/signature.journey"

if ! "$build/bin/casino-drive" --data "$folder/data" --seed 20261229 --clock 2026-07-15T12:00:00Z \
    "$folder/signature.journey" >"$folder/log" 2>&1; then
    tail -5 "$folder/log" >&2
    exit 1
fi
grep '^monkey spent' "$folder/log" | awk '{ seconds[$NF] += $3 } END { for (s in seconds) printf "%s %.0f s\n", s, seconds[s] }' |
    sort
# Every file's name and bytes, in name order, make the one hash.
(cd "$folder/data" && find . -type f | LC_ALL=C sort | while read -r file; do
    echo "$file"
    cat "$file"
done) | sha256sum | cut -c1-16
