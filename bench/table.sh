#!/bin/bash
# Prints the performance table: each screen's frame, measured by bench/screens/*.journey at 1280x720 in software GL,
# against the budgets of the design, then the benchmarks of casino-bench. A figure over its budget is marked MISS.
#   bench/table.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"

# Name, real time, unit, CPU time, unit, iterations, counters.
benchmarks="$("$build/bin/casino-bench" --benchmark_color=false 2>/dev/null | grep -E '^[A-Z][A-Za-z]+(/[^ ]*)? +[0-9.]+ [mun]?s ')"
reference="$(echo "$benchmarks" | awk '$1 ~ /^ReferenceFrame/ { print $2 }')"

echo "Load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores. Reference frame: $reference ms."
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
