#!/bin/bash
# Prints the performance table: each screen's frame, measured by bench/screens/*.journey at 1280x720 in software GL,
# against the budgets of the design, then the benchmarks of casino-bench, the launch and each scene's loading in a
# window (on a virtual display if none is set), the cores that each screen keeps busy in a window, the driver's speed and the rebuild after a change to one source. A
# figure over its budget is marked MISS. The rebuild touches two sources and builds the tree.
#   bench/table.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"

# Name, real time, unit, CPU time, unit, iterations, counters.
benchmarks="$("$build/bin/casino-bench" --benchmark_color=false 2>/dev/null | grep -E '^[A-Z][A-Za-z]+(/[^ ]*)? +[0-9.]+ [mun]?s ')"
# The reference frame is timed both ways: drawn whole, the yardstick, which no change to the comparison of frames can
# move, and compared with the last frame first, as the game draws it. Their CPU times tell what the comparison costs.
reference="$(echo "$benchmarks" | awk '$1 ~ /^ReferenceFrame\/Whole/ { print $2 }')"
compared="$(echo "$benchmarks" | awk '$1 ~ /^ReferenceFrame\/Compared/ { print $2 }')"
cpu() { echo "$benchmarks" | awk -v name="$1" '$1 ~ "^ReferenceFrame/" name { print $4 }'; }

echo "Load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores. Reference frame: $reference ms drawn whole," \
    "$compared ms compared first; CPU $(cpu Whole) and $(cpu Compared) ms."
echo
echo "| Screen | Logic median ms (1) | Logic p99 ms (4) | Whole frame median ms ($(awk -v r="$reference" \
    'BEGIN { printf "%.1f", 2 * r }')) | Draw calls (40) | Resident MB (400) |"
echo "|---|---|---|---|---|---|"
for journey in "$here"/screens/*.journey; do
    "$build/bin/casino-drive" --size 1280x720 "$journey" 2>&1 | grep '^| ' || echo "| $(basename "$journey") failed |"
done | awk -F' [|] ' -v r="$reference" '
    function mark(value, budget) { return value > budget ? value " MISS" : value }
    /failed/ { print; next }
    {
        sub(/^[|] /, ""); sub(/ [|]$/, "")
        printf "| %s | %s | %s | %s | %s | %s |\n", $1, mark($2, 1), mark($3, 4), mark($4, 2 * r), mark($5, 40),
            mark($6, 400)
    }'
echo
echo "| Benchmark | Real time | CPU time | Counters |"
echo "|---|---|---|---|"
echo "$benchmarks" | awk '{ counters = ""; for (i = 7; i <= NF; ++i) counters = counters " " $i
    printf "| %s | %s %s | %s %s |%s |\n", $1, $2, $3, $4, $5, counters }'

# In a window, as a player sees them. Without a display, on a virtual one.
shown() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else "$here/../tools/virtual-screen.sh" 1920x1080 "$@"; fi
}

echo
echo "Load: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| Launch, exec to first presented frame | ms (400) |"
echo "|---|---|"
launches="$(shown "$here/launch.sh" "$build/bin/quorvel-casino" 6)"
{ echo "$launches" | head -1; echo "$launches" | tail -n +2 | sort -n; } | awk '
    function mark(value) { return value > 400 ? value " MISS" : value }
    NR == 1 { print "| First start, no save files | " mark($1) " |"; next }
    { later[++n] = $1 }
    END { printf "| Later starts, median of %d (range %s to %s) | %s |\n", n, later[1], later[n],
          mark(later[int((n + 1) / 2)]) }'

echo
echo "Load: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
"$here/cores.sh" "$build"

echo
echo "| Scene load, 1920x1080 window, median of 3 (highest) | Built ms | Through its first frame ms (150) | Frame that first shows it ms |"
echo "|---|---|---|---|"
for run in 1 2 3; do
    echo "RUN"
    shown "$build/bin/casino-drive" --window --timings "$here/loads.journey"
done | awk '
    function median(list, count,   i, j, value, sorted) {
        split(list, sorted, " ")
        for (i = 2; i <= count; ++i)
            for (j = i; j > 1 && sorted[j - 1] + 0 > sorted[j] + 0; --j) {
                value = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = value
            }
        return count == 0 ? "not shown" : sorted[int((count + 1) / 2)] " (" sorted[count] ")"
    }
    function add(table, label, value) { table[label] = table[label] " " value; ++table[label "#"] }
    /^RUN/ { delete count; next }
    /^LOAD> .* built in/ {
        name = $2; seen = ++count[name]
        label = name == "SceneSlots" ? name ", machine " seen : seen > 1 ? name ", after a restart" : name
        if (!(label in known)) { known[label] = 1; order[++rows] = label }
        pending[name] = label
        add(built, label, $5); add(ready, label, $12)
    }
    /^LOAD> .* first shown/ { add(first, pending[$2], $14) }
    END {
        for (i = 1; i <= rows; ++i) {
            label = order[i]; through = median(ready[label], ready[label "#"])
            printf "| %s | %s | %s%s | %s |\n", label, median(built[label], built[label "#"]), through,
                (through + 0 > 150 ? " MISS" : ""), median(first[label], first[label "#"] + 0)
        }
    }'

echo
echo "Load: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| Driver, not drawing: a monkey of 300 game-seconds from each screen | Seconds | Times real time (100) | Times CPU time |"
echo "|---|---|---|---|"
source "$here/../tests/monkey/destinations.sh"
scripts="$(mktemp -d)"
for name in "${DESTINATIONS[@]}"; do
    RANDOM=7
    { opening; destination "$name"; echo "monkey 300"; } >"$scripts/$name.journey"
    /usr/bin/time -f "%e %U %S" -o "$scripts/time" "$build/bin/casino-drive" --seed 11 "$scripts/$name.journey" \
        >/dev/null || echo "| $name failed | | | |"
    awk -v name="$name" -v played="$(awk '/^(wait|monkey) / { s += $2 } END { print s }' "$scripts/$name.journey")" '{
        speed = played / $1
        printf "| %s | %.2f | %.0f%s | %.0f |\n", name, $1, speed, speed < 100 ? " MISS" : "", played / ($2 + $3) }' \
        "$scripts/time"
done
rm -rf "$scripts"
# The long monkey's walk over every screen, with restarts and kills, three seeds at once: the start of each life counts.
logs="$(mktemp -d)"
"$here/../tests/monkey/long_monkey.sh" --drive "$build/bin/casino-drive" --jobs 3 --plain 900 --stretch 120-240 \
    --logs "$logs" 1 2 3 >"$logs/outcomes"
played="$(cat "$logs"/*.journey | awk '/^(wait|monkey) / { s += $2 } END { print s }')"
awk -v played="$played" '/passed in/ { seconds += $(NF - 1) } /FAILED/ { failed = 1 } END {
    speed = played / seconds
    printf "| every screen, rough, seeds 1 to 3 at once (long_monkey.sh) | %d | %.0f%s%s | |\n", seconds, speed,
        speed < 100 ? " MISS" : "", failed ? ", a seed FAILED" : "" }' "$logs/outcomes"
rm -rf "$logs"

echo
echo "| Rebuild after touching one source, -j3, compiler cache off | Seconds (10) | Compiling s | Programs linked | Linking s (some at once) | Longest link |"
echo "|---|---|---|---|---|---|"
"$here/rebuild.sh" "$build" | awk '{ printf "| %s | %s%s | %s | %s | %s | %s s, %s |\n", $1, $2, ($2 > 10 ? " MISS" : ""),
    $3, $4, $5, $6, $7 }'
