#!/bin/bash
# Times the rebuild after a change to one source, for each source named: touches it and builds everything that
# depends on it, with the compiler cache off, so that the source is compiled again as after an edit. Prints a line
# for each: the source, the seconds to the end of the build, the seconds of compiling, the programs linked, the
# seconds of linking them all (some at once), and the longest link with its program. The tree must be built.
#   bench/rebuild.sh [BUILD_FOLDER] [SOURCE...]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
build="$(readlink -f "${1:-$here/../build}")"
shift || true
sources=("$@")
[ ${#sources[@]} -gt 0 ] || sources=(src/roulette/player_controller_roulette.cpp src/engine/ui/label.cpp)

cmake --build "$build" -j3 >/dev/null
for source in "${sources[@]}"; do
    before="$(wc -l <"$build/.ninja_log")"
    touch "$here/../$source"
    start=$EPOCHREALTIME
    CCACHE_DISABLE=1 cmake --build "$build" -j3 >/dev/null
    end=$EPOCHREALTIME
    # Each step of this build, from the log of the build tool: start and end in ms, and what it made.
    tail -n +"$((before + 1))" "$build/.ninja_log" | awk -v source="$source" -v start="$start" -v end="$end" '
        { length_ = ($2 - $1) / 1000 }
        $4 ~ /\.o$/ { compiled += length_; next }
        $4 ~ /^bin\// { ++links; linked += length_; if (length_ > longest) { longest = length_; what = $4 } }
        END { printf "%s %.1f %.1f %d %.1f %.1f %s\n", source, end - start, compiled, links, linked, longest, what }'
done
