#!/bin/bash
# Prints the performance table: each screen's frame, measured by bench/screens/*.journey at 1280x720 in software GL,
# against the budgets of the design, then the benchmarks of casino-bench. A figure over its budget is marked MISS.
#   bench/table.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"

bench_csv="$("$build/bin/casino-bench" --benchmark_format=csv 2>/dev/null)"
reference="$(echo "$bench_csv" | awk -F, '$1 ~ /^"?ReferenceFrame/ { print $3; exit }')"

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
echo "$bench_csv" | awk -F, 'NR == 1 { print "| Benchmark | Real time | Unit |"; print "|---|---|---|"; next }
    { gsub(/"/, "", $1); printf "| %s | %.3f | %s |\n", $1, $3, $5 }'
