#!/bin/bash
# Plays the monkey in a window on a virtual 1920x1080 screen with a window manager, while the window is resized at
# random, grown and shrunk, maximised, made fullscreen and restored, and checks after each stretch of play that the
# window shows whole what the game drew. Prints what it did; fails if the game failed or died, or a picture was wrong.
#   tools/resize-monkey.sh [RESIZES] [SEED] [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
resizes=${1:-200}
seed=${2:-1}
build="$(readlink -f "${3:-$here/../build}")"
RANDOM=$seed

work=$(mktemp -d)
pids=()
trap 'kill ${pids[*]} 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# A display number that a desktop is unlikely to hold.
number=90
while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do ((++number)); done
Xvfb ":$number" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/screen.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(<"$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Stretches of play, each with its check, for as long as that many resizes take at about 0.6 s apart, and more; the
# window is resized until the play ends.
readonly STRETCH=3
{
    echo "until Tutorial/Chip"
    for _ in $(seq $((resizes / 4 + 3))); do
        echo "monkey $STRETCH"
        echo "expect-shown"
    done
} >"$work/play.journey"
"$build/bin/casino-drive" --window --verbose --seed "$seed" "$work/play.journey" >"$work/drive.log" 2>&1 &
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
if refusal=$(grep -m1 'whole frames from now on' "$work/drive.log"); then
    echo "$refusal"
else
    echo "The window showed the parts that changed throughout."
fi
echo "Time the monkey played in each scene:"
sed -n 's/^monkey spent [0-9]* s (\([0-9.]*\)%) in \(.*\)$/\2 \1/p' "$work/drive.log" |
    awk -v stretch=$STRETCH '{ seconds[$1] += $2 * stretch / 100 }
        END { for (scene in seconds) printf "    %s %.0f s\n", scene, seconds[scene] }' | sort -k2 -n -r
if ((status != 0)); then
    grep -v '^[A-Z]*>' "$work/drive.log" | tail -5 >&2
    exit 1
fi
((done_resizes >= resizes)) || {
    echo "the play ended before that many resizes" >&2
    exit 1
}
