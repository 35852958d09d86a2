#!/bin/bash
# Plays the monkey in a window on a virtual 1920x1080 screen with a window manager, on every screen of the game in
# turn, while the window is resized at random, grown and shrunk, maximised, made fullscreen and restored, and checks
# after each stretch of play that the window shows whole what the game drew. Prints what it did; fails if the game failed or died, or a picture was wrong,
# keeping the log and, for a wrong picture, what the screen showed, the frame drawn and the back buffer.
#   tools/resize-monkey.sh [RESIZES] [SEED] [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
resizes=${1:-200}
seed=${2:-1}
build="$(readlink -f "${3:-$here/../build}")"
RANDOM=$seed

work=$(mktemp -d)
mkdir "$work/data"
pids=()
trap 'kill ${pids[*]} 2>/dev/null || true; wait; rm -rf "$work"' EXIT

source "$here/virtual-screen.sh"
start_virtual_screen "$work/screen" 1920x1080 || exit 1
pids+=("$virtual_screen")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Every screen in turn, each life ending as a player would close it, and on each stretches of play with a check of
# the picture after each; the window is resized until the play ends.
readonly STRETCH=3
to_lobby='wait 4
tap-if MainControls/Menu
wait 0.5
tap-if Main/Lobby
wait 2'
stretches=$((resizes / 4 / 12 + 1))
{
    echo 'preset playerKWT.dat {"total":5000000,"pokerTutorialDone":true}'
    echo 'preset rouletteKWT.dat {"tutorial":false}'
    echo 'preset slots.dat {"PlayerTutorial":true,"Matrix":[0,0,0,0,0]}'
    echo 'until TopBar/Left/MainControls/Menu'
    while read -r way; do
        # The roulette table is where every life begins.
        [[ $way == table ]] || { echo "$to_lobby" && printf '%s\n' $way | tr '_' ' '; }
        for _ in $(seq "$stretches"); do
            echo "monkey $STRETCH"
            echo "expect-shown"
        done
        echo restart
    done <<'WAYS'
table
tap-if_Tabs/Poker wait_0.5 tap-if_Offline/Card/Front/Open/Play wait_0.5 tap-if_OfflinePanel/Panel/Players/Option3 tap-if_OfflinePanel/Panel/Play wait_3
tap-if_Tabs/Blackjack wait_0.4 tap-if_Offline/Card/Front/Open/Play wait_2 tap-if_Dialog/Panel/No wait_1
tap-if_Tabs/Slots wait_0.5 tap-if_Machine1/Card/Front/Open/Play wait_3
tap-if_Deals/Wheels/Open wait_2
tap-if_Deals/Tickets/Open wait_2
tap-if_Challenges/Open wait_2
tap-if_TopBar/Profile/RoyalPass wait_2
tap-if_TopBar/Profile/Avatar wait_2
tap-if_TopBar/Leaderboards wait_2
wait_2 tap-if_TopBar/Events/MillionairesFestival wait_1
tap-if_TopBar/Settings wait_2
WAYS
} >"$work/play.journey"
"$build/bin/casino-drive" --window --verbose --seed "$seed" --data "$work/data" "$work/play.journey" >"$work/drive.log" 2>&1 &
driver=$!
pids+=($driver)

window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name 'Quorvel Casino' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no window opened" >&2; cat "$work/drive.log" >&2; exit 1; }

done_resizes=0 maximised=0 fullscreen=0 kinds=""
started=$SECONDS
while kill -0 "$driver" 2>/dev/null; do
    # Each life of the game opens a window of its own.
    window=$(xdotool search --onlyvisible --name 'Quorvel Casino' 2>/dev/null | head -1) || true
    if [[ -z $window ]]; then
        sleep 0.1
        continue
    fi
    choice=$((RANDOM % 20))
    if ((choice == 0)); then
        wmctrl -i -r "$window" -b toggle,maximized_vert,maximized_horz && ((++maximised))
        kinds+="m"
    elif ((choice == 1)); then
        wmctrl -i -r "$window" -b toggle,fullscreen && ((++fullscreen))
        kinds+="f"
    else
        xdotool windowsize "$window" $((320 + RANDOM % 2081)) $((180 + RANDOM % 1221)) 2>/dev/null || true
        kinds+="s"
    fi
    ((++done_resizes))
    # Now and then a drag: several sizes in a row without a pause.
    if ((RANDOM % 10 == 0)); then
        for _ in 1 2 3 4 5; do
            xdotool windowsize "$window" $((320 + RANDOM % 1601)) $((180 + RANDOM % 901)) 2>/dev/null || true
            ((++done_resizes))
        done
    fi
    sleep "0.$((2 + RANDOM % 8))$((RANDOM % 10))"
done
resizing=$((SECONDS - started))
status=0
wait "$driver" || status=$?

checks=$(grep -c '^expect-shown' "$work/play.journey")
echo "Resizes: $done_resizes in $resizing s (maximise or restore $maximised, fullscreen or back $fullscreen); " \
    "checks of the picture planned: $checks; the driver exited with status $status."
swapped=$(grep -c 'while its size changed' "$work/drive.log" || true)
for_good=$(grep -c 'whole frames from now on' "$work/drive.log" || true)
echo "Refusals of parts: $((swapped + for_good)); answered by a swap, parts kept: $swapped; whole frames for the" \
    "rest of that life: $for_good."
grep -m3 'refused' "$work/drive.log" || true
echo "Time the monkey played in each scene:"
sed -n 's/^monkey spent [0-9]* s (\([0-9.]*\)%) in \(.*\)$/\2 \1/p' "$work/drive.log" |
    awk -v stretch=$STRETCH '{ seconds[$1] += $2 * stretch / 100 }
        END { for (scene in seconds) printf "    %s %.0f s\n", scene, seconds[scene] }' | sort -k2 -n -r
if ((status != 0)); then
    grep -v '^[A-Z]*>' "$work/drive.log" | tail -5 >&2
    # What the window showed and what was drawn, where a picture was wrong, stay with the log of the play.
    kept=$(mktemp -d -t resize-monkey-XXXXXX)
    cp "$work"/*.log "$work/play.journey" "$kept"
    find "$work/data" -name 'shown-off-*.png' -exec cp {} "$kept" \;
    echo "The log, the journey and any pictures of a wrong check are kept in $kept." >&2
    exit 1
fi
((done_resizes >= resizes)) || {
    echo "the play ended before that many resizes" >&2
    exit 1
}
