#!/bin/bash
# Pictures every screen at 16:9, 4:3 and 21:9 in English, German and Russian: the dialogs and panels of
# bench/shots/*.journey, and each screen that bench/screens/*.journey measures, taken where its measuring begins. It
# puts each picture's nine versions side by side on a contact sheet: a row for each language, a column for each size.
# It also lists the texts and buttons that the driver finds too small. SHOT_SIZES names other sizes, such as the
# widest that are laid out whole: SHOT_SIZES="2560x1080 3440x1440".
#   bench/shots.sh OUTPUT_FOLDER [BUILD_FOLDER] [JOURNEY...]
set -euo pipefail
[ $# -ge 1 ] || { sed -n 's/^#   //p' "$0"; exit 2; }
here="$(dirname "$(readlink -f "$0")")"
out="$(mkdir -p "$1" && readlink -f "$1")"
build="$(readlink -f "${2:-$here/../build}")"
shift $(($# < 2 ? $# : 2))
journeys=("$@")
[ ${#journeys[@]} -gt 0 ] || journeys=("$here"/shots/*.journey "$here"/screens/*.journey)
read -ra sizes <<<"${SHOT_SIZES:-1920x1080 1440x1080 2520x1080}"
languages=(en de ru)

for journey in "${journeys[@]}"; do
    journey="$(readlink -f "$journey")"
    name="$(basename "$journey" .journey)"
    if grep -q '^measure ' "$journey"; then
        # A measuring script takes a picture instead of each measure and plays on undrawn for as long, its shared
        # steps found from where it lies.
        name="screen_$name"
        mkdir -p "$out/$name"
        sed -E "s|^include (.*)|include $(dirname "$journey")/\1|; s|^measure ([^ ]+) (.*)|shot \1.png\nwait \2|" \
            "$journey" >"$out/$name/pictures.journey"
        journey="$out/$name/pictures.journey"
    fi
    for size in "${sizes[@]}"; do
        for language in "${languages[@]}"; do
            folder="$out/$name/${size}_$language"
            mkdir -p "$folder"
            (cd "$folder" && "$build/bin/casino-drive" --size "$size" --lang "$language" "$journey" >log.txt 2>&1 ||
                echo "$name at $size in $language failed: $(tail -1 log.txt)") &
        done
        wait
    done
    grep -h "small " "$out/$name"/*/log.txt | sort | uniq -c | sed "s/^/$name: /" || true
    for picture in "$out/$name/${sizes[0]}_${languages[0]}"/*.png; do
        [ -e "$picture" ] || continue
        shot="$(basename "$picture" .png)"
        tiles=()
        for language in "${languages[@]}"; do
            for size in "${sizes[@]}"; do
                tile="$out/$name/${size}_$language/$shot.png"
                [ -e "$tile" ] || tile=null: # A run that failed before this picture leaves a gap.
                tiles+=("$tile")
            done
        done
        montage "${tiles[@]}" -tile "${#sizes[@]}x" -geometry 840x360+4+4 -background '#222' "$out/${name}_$shot.jpg"
    done
done
echo "Contact sheets in $out"
