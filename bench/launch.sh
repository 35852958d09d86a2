#!/bin/bash
# Starts the game COUNT times on the display that is set, and prints for each start the milliseconds from the exec to
# its first presented frame: the first start with no save files, the others with those that it left.
#   bench/launch.sh GAME [COUNT]
set -euo pipefail
game="$(readlink -f "$1")"
count="${2:-6}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

for ((i = 0; i < count; ++i)); do
    : >"$folder/log"
    # The clock is read by the shell itself, so that nothing starts between it and the exec.
    (echo "$EPOCHREALTIME" >"$folder/start" && XDG_DATA_HOME="$folder/data" QUORVEL_TIMINGS=1 exec "$game" >"$folder/log" 2>&1) &
    pid=$!
    for ((wait = 0; wait < 400; ++wait)); do
        grep -q '^LAUNCH>' "$folder/log" && break
        sleep 0.05
    done
    # The game has started its save files by now; a later start finds them whole or recovers them.
    sleep 1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    presented="$(sed -n 's/^LAUNCH> first frame presented at \([0-9]*\) us$/\1/p' "$folder/log")"
    [ -n "$presented" ] || { echo "no frame was presented: $(tail -1 "$folder/log")" >&2; exit 1; }
    awk -v start="$(cat "$folder/start")" -v at="$presented" 'BEGIN { printf "%.0f\n", (at / 1e6 - start) * 1000 }'
done
