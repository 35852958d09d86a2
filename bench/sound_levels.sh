#!/bin/bash
# Lists every baked sound's level with sox: the RMS level over the whole clip and the peak, both in dB below full
# scale, the length in seconds and how far the RMS level stands from the median of all sounds.
#   bench/sound_levels.sh [BUILD_FOLDER]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
sounds="$(readlink -f "${1:-$here/../build}")/share/games/quorvel-casino/sounds"
cd "$sounds"
for clip in */*.wav; do
    sox "$clip" -n stats 2>&1 | awk -v name="${clip%.wav}" \
        '/^RMS lev dB/ {rms = $4} /^Pk lev dB/ {peak = $4} /^Length s/ {length_s = $3}
         END {print name, rms, peak, length_s}'
done | sort -k2 -g | awk '{name[NR] = $1; rms[NR] = $2; peak[NR] = $3; len[NR] = $4}
    END {
        median = rms[int((NR + 1) / 2)]
        printf "%-32s %8s %8s %8s %8s\n", "sound", "RMS dB", "peak dB", "seconds", "off"
        for (i = NR; i >= 1; --i) printf "%-32s %8.2f %8.2f %8.3f %+8.2f\n", name[i], rms[i], peak[i], len[i], rms[i] - median
        printf "median %.2f dB over %d sounds\n", median, NR
    }'
