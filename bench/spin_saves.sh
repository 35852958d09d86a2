#!/bin/bash
# Plays SPINS roulette spins of one chip on red in the real game, in a 1280x720 window on a virtual screen under
# openbox, and sums for each spin the calls that the game's main thread makes on the data folder (open, write, flush,
# rename, link, remove, close), as strace times them: the time a spin's saves hold the frame. The data folder starts
# with 250 000 chips and the tutorial done; each spin is given 22 s, and a write that another thread makes is not the
# frame's and is summed apart.
#   bench/spin_saves.sh GAME [SPINS] [FOLDER]
# FOLDER keeps the trace, the game's output and a picture of the last moment (a folder of its own by default, removed
# at the end). It installs what it needs if it is missing.
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
game="$(readlink -f "$1")"
spins="${2:-3}"
drive="$(dirname "$game")/casino-drive"
"$here/../tools/packages.sh" strace xdotool openbox xvfb imagemagick python3 >&2
if [ -n "${3:-}" ]; then
    out="$(readlink -f "$3")"
    rm -rf "$out" && mkdir -p "$out"
else
    out="$(mktemp -d)"
    trap 'rm -rf "$out"' EXIT
fi
data="$out/xdg/quorvel-casino"
mkdir -p "$data"
printf 'preset playerKWT.dat {"total":250000}\npreset rouletteKWT.dat {"tutorial":false}\n' |
    "$drive" --data "$data" - >/dev/null

source "$here/../tools/virtual-screen.sh"
start_virtual_screen "$out/screen" 1280x720
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" "$virtual_screen" 2>/dev/null || true; [ -n "${3:-}" ] || rm -rf "$out"' EXIT
sleep 1

calls=openat,write,pwrite64,fsync,fdatasync,close,rename,renameat,renameat2,link,linkat,unlink,unlinkat,ftruncate
XDG_DATA_HOME="$out/xdg" strace -f -y -T -tt -e trace="$calls" -o "$out/trace" "$game" >"$out/game.log" 2>&1 &
tracer=$!
sleep 8
player="$(ps -o pid= --ppid "$tracer" | tr -d ' ')"
window="$(xdotool search --sync --pid "$player" | tail -1)"
eval "$(xdotool getwindowgeometry --shell "$window")"
# At thousandths of the window: the red field, then SPIN.
click() { xdotool mousemove --window "$window" $((WIDTH * $1 / 1000)) $((HEIGHT * $2 / 1000)) click 1; }
echo "window ${WIDTH}x${HEIGHT}, load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((spin = 1; spin <= spins; ++spin)); do
    date +%H:%M:%S.%N >"$out/spin$spin.start"
    click 467 723
    sleep 0.5
    click 909 920
    sleep 22
done
date +%H:%M:%S.%N >"$out/end"
echo "load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
DISPLAY="$DISPLAY" import -window root "$out/last.png"
kill -TERM "$player"
wait "$tracer" || true
python3 "$here/spin_saves.py" "$out" "$player" "$spins"
