#!/bin/bash
# Plays a journey that changes the screen's shape in mid-play, and again from a start at each shape it changes to,
# and checks that after each change every label and control is where, and as, the start at that shape puts it.
#   tests/journeys/shapes/reshape.sh BUILD_FOLDER JOURNEY
# A journey with `size` lines of its own is played as it is; each `list` in it is compared. In one without, as the
# bench's picture and measuring scripts are, each picture or measure is replaced by a round of shapes, 16:9 to 4:3,
# 21:9, 16:10 and back, each followed by one frame, the first that a player sees at the new shape, a `list`, and a
# tenth of a second of play at that shape.
set -euo pipefail
[ $# -eq 2 ] || { sed -n 's/^#   //p' "$0"; exit 2; }
drive="$(readlink -f "$1")/bin/casino-drive"
journey="$(readlink -f "$2")"
start=1920x1080
round=(1440x1080 2520x1080 1920x1200 1920x1080)
work="$(mktemp -d)"
trap "[ -n \"${KEEP_WORK:-}\" ] || rm -rf \"$work\"" EXIT

# The script with its shared steps in their places, found from where each file lies.
inline() {
    local dir
    dir="$(dirname "$1")"
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ "$line" =~ ^include\ (.*)$ ]]; then inline "$dir/${BASH_REMATCH[1]}"; else echo "$line"; fi
    done <"$1"
}

# 1. The script, with a title on each list: the shape it is taken at and its place among the lists.
inline "$journey" >"$work/whole.journey"
{
    if grep -q '^size ' "$work/whole.journey"; then
        cat "$work/whole.journey"
    else
        while IFS= read -r line; do
            if [[ "$line" =~ ^(shot|measure)\ [^\ ]+(\ (.*))?$ ]]; then
                for shape in "${round[@]}"; do printf 'size %s\nwait 0.016\nlist\nwait 0.1\n' "$shape"; done
                if [ -n "${BASH_REMATCH[3]}" ]; then echo "wait ${BASH_REMATCH[3]}"; fi
            else
                echo "$line"
            fi
        done <"$work/whole.journey"
    fi
} | awk -v shape="$start" '/^size / { shape = $2 } /^list *$/ { $0 = "list " shape " #" ++count } { print }' \
        >"$work/reshaped.journey"
# 2. The lists after each change.
(cd "$work" && "$drive" --waits --size "$start" reshaped.journey >reshaped.txt) ||
    { echo "$journey fails as its shape changes:"; tail -3 "$work/reshaped.txt"; exit 1; }

# 3. The same steps from a start at one shape, which the script then keeps. Something may show sooner at one shape
#    than at another, so each wait for something waits as long as it did as the shape changed. A list may be drawn
#    smaller at one shape, so each drag moves what it drags as far in its own units as it did as the shape changed.
{ grep -E '^(waited|dragged) ' "$work/reshaped.txt" || true; } >"$work/waits.txt"
awk 'FILENAME == ARGV[1] { if ($1 == "waited") waited[++waits] = $2; else dragged[++drags] = $2 " " $3; next }
     /^size / { $0 = "# the shape stays" }
     /^until(-no)? / { $0 = "wait " waited[++waited_used] }
     /^drag / { $1 = "drag-local"; split(dragged[++dragged_used], by, " "); $3 = by[1]; $4 = by[2] }
     { print }' "$work/waits.txt" "$work/reshaped.journey" >"$work/kept.journey"
failed=0
for shape in $(grep -o '^list [0-9x]*' "$work/reshaped.txt" | sort -u | cut -d' ' -f2); do
    (cd "$work" && "$drive" --size "$shape" kept.journey >"kept_$shape.txt") ||
        { echo "$journey fails from a start at $shape:"; tail -3 "$work/kept_$shape.txt"; exit 1; }
    # Each list's lines, with its title on each, for the lists taken at this shape.
    pick() {
        awk -v shape="$shape" '/^list / { title = $0; next }
            title ~ "^list " shape " " && /^(label|control) / { print title ": " $0 }' "$1"
    }
    if ! diff <(pick "$work/reshaped.txt") <(pick "$work/kept_$shape.txt") >"$work/diff.txt"; then
        echo "after a change to $shape the screen differs from a start at $shape (< changed, > started):"
        head -40 "$work/diff.txt"
        failed=1
    fi
done
[ "$(grep -c '^list ' "$work/reshaped.txt")" -gt 0 ] || { echo "$journey lists nothing"; exit 1; }
[ $failed -eq 0 ] && echo "$(basename "$journey"): $(grep -c '^list ' "$work/reshaped.txt") lists as a start at their shape"
exit $failed
