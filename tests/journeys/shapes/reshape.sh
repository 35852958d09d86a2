#!/bin/bash
# Plays a journey that changes the screen's shape in mid-play, and again from a start at each shape it changes to,
# and checks that after each change every label and control is where, and as, the start at that shape puts it, and
# that the picture is the start's within a blink.
#   tests/journeys/shapes/reshape.sh BUILD_FOLDER JOURNEY
# A journey with `size` lines of its own is played as it is; each `list` in it is compared. In one without, as the
# bench's picture and measuring scripts are, each picture or measure is replaced by a round of shapes: 3:2, 21:9,
# 16:10, 2:1, 32:9 (shown at the widest shape, letterboxed), 4:3 at 1024x768 and back to 16:9, each followed by one
# frame, the first that a player sees at the new shape, a `list` and a picture, and a tenth of a second of play at that
# shape. The changes thus fall in the middle of whatever flies, slides or is dealt for most of a second from each
# picture of the journey on.
#
# It prints one line for the journey: how many pictures equal the start's, and names those that do not. With
# KEEP_WORK=1 the folder it worked in stays, with each picture that differs (changed/NAME.png) beside the start's
# (started/NAME.png) and a picture of where they differ (changed/NAME.where.png).
set -euo pipefail
[ $# -eq 2 ] || { sed -n 's/^#   //p' "$0"; exit 2; }
drive="$(readlink -f "$1")/bin/casino-drive"
journey="$(readlink -f "$2")"
name="$(basename "$journey" .journey)"
start=1920x1080
# RESHAPE_ROUND="..." plays another round, to follow a fault that shows at one order of shapes.
read -r -a round <<<"${RESHAPE_ROUND:-1620x1080 2520x1080 1920x1200 2160x1080 3840x1080 1024x768 1920x1080}"
# Two pictures are one within a blink when fewer than this share of their pixels differ by more than 1 % of full
# colour: an edge that a sum put a hair to one side, never a part that stands, slides or is sized otherwise.
blink=0.0005
work="$(mktemp -d)"
trap "[ -n \"${KEEP_WORK:-}\" ] && echo \"kept in $work\" || rm -rf \"$work\"" EXIT

# The script with its shared steps in their places, found from where each file lies.
inline() {
    local dir
    dir="$(dirname "$1")"
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ "$line" =~ ^include\ (.*)$ ]]; then inline "$dir/${BASH_REMATCH[1]}"; else echo "$line"; fi
    done <"$1"
}

# 1. The script, with a title on each list and a name on each picture: the shape it is taken at and its place.
inline "$journey" >"$work/whole.journey"
{
    if grep -q '^size ' "$work/whole.journey"; then
        cat "$work/whole.journey"
    else
        while IFS= read -r line; do
            if [[ "$line" =~ ^(shot|measure)\ [^\ ]+(\ (.*))?$ ]]; then
                for shape in "${round[@]}"; do printf 'size %s\nwait 0.016\nlist\nshot\nwait 0.1\n' "$shape"; done
                if [ -n "${BASH_REMATCH[3]}" ]; then echo "wait ${BASH_REMATCH[3]}"; fi
            else
                echo "$line"
            fi
        done <"$work/whole.journey"
    fi
} | awk -v shape="$start" '/^size / { shape = $2 }
        /^list *$/ { $0 = "list " shape " #" ++lists }
        /^shot( |$)/ { $0 = "shot SHOTS/" sprintf("%04d", ++shots) "_" shape ".png" }
        { print }' >"$work/reshaped.journey"
# 2. The lists and pictures after each change.
sed 's|^shot SHOTS/|shot changed/|' "$work/reshaped.journey" >"$work/changed.journey"
(cd "$work" && "$drive" --waits --size "$start" changed.journey >reshaped.txt) ||
    { echo "$journey fails as its shape changes:"; tail -3 "$work/reshaped.txt"; exit 1; }

# 3. The same steps from a start at one shape, which the script then keeps. Something may show sooner at one shape
#    than at another, so each wait for something waits as long as it did as the shape changed. A list may be drawn
#    smaller at one shape, so each drag moves what it drags as far in its own units as it did as the shape changed.
#    Only the pictures taken at that shape are taken again; a picture draws and plays no time.
{ grep -E '^(waited|dragged) ' "$work/reshaped.txt" || true; } >"$work/waits.txt"
awk 'FILENAME == ARGV[1] { if ($1 == "waited") waited[++waits] = $2; else dragged[++drags] = $2 " " $3; next }
     /^size / { $0 = "# the shape stays" }
     /^until(-no)? / { $0 = "wait " waited[++waited_used] }
     /^drag / { $1 = "drag-local"; split(dragged[++dragged_used], by, " "); $3 = by[1]; $4 = by[2] }
     { print }' "$work/waits.txt" "$work/reshaped.journey" >"$work/kept.journey"
failed=0
shapes="$(grep -oE '^(list |shot SHOTS/[0-9]+_)[0-9x]+' "$work/reshaped.journey" | grep -oE '[0-9]+x[0-9]+$' | sort -u)"
for shape in $shapes; do
    awk -v shape="$shape" '/^shot SHOTS\// { if ($2 !~ "_" shape "\\.png$") $0 = "# a picture at another shape" }
        { sub(/^shot SHOTS\//, "shot started/"); print }' "$work/kept.journey" >"$work/kept_$shape.journey"
    (cd "$work" && "$drive" --size "$shape" "kept_$shape.journey" >"kept_$shape.txt") ||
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

# 4. Each picture after a change against the start's at its shape.
pictures=0
largest=0 # The most pixels off of a picture that matched, for the line at the end.
differing=()
for changed in "$work"/changed/*.png; do
    [ -e "$changed" ] || continue
    picture="$(basename "$changed")"
    pictures=$((pictures + 1))
    started="$work/started/$picture"
    pixels="$(identify -format '%[fx:w*h]' "$changed")"
    off="$(compare -metric AE -fuzz 1% "$changed" "$started" "$work/changed/${picture%.png}.where.png" 2>&1 >/dev/null ||
        true)"
    if ! [[ "$off" =~ ^[0-9.e+]+$ ]] || ! awk -v off="$off" -v all="$pixels" -v blink="$blink" \
        'BEGIN { exit !(off <= all * blink) }'; then
        differing+=("${picture%.png} ($off px)")
    else
        rm -f "$work/changed/${picture%.png}.where.png"
        largest="$(awk -v a="$largest" -v b="$off" 'BEGIN { print (b + 0 > a + 0) ? b + 0 : a + 0 }')"
    fi
done
# A journey on the list of those whose pictures still differ for a reason that is being mended reports them and does
# not fail on them, and fails once they all match, so that it comes off the list.
here="$(cd "$(dirname "$(readlink -f "$0")")/../../.." && pwd)"
pending="$(awk -v journey="${journey#"$here"/}" '$1 == journey { $1 = ""; print substr($0, 2) }' \
    "$here/tests/journeys/shapes/pictures_pending.txt")"
if ((${#differing[@]} > 0)); then
    echo "$name: ${#differing[@]} of $pictures pictures after a change differ from a start at their shape:" \
        "${differing[*]}"
    if [ -n "$pending" ]; then
        echo "$name: pending, as tests/journeys/shapes/pictures_pending.txt says: $pending"
    else
        failed=1
    fi
elif [ -n "$pending" ]; then
    echo "$name: every picture is a start's now: take it off tests/journeys/shapes/pictures_pending.txt"
    failed=1
fi

[ "$(grep -c '^list ' "$work/reshaped.txt")" -gt 0 ] || { echo "$journey lists nothing"; exit 1; }
[ $failed -eq 0 ] && echo "$name: $(grep -c '^list ' "$work/reshaped.txt") lists and" \
    "$((pictures - ${#differing[@]})) of $pictures pictures as a start at their shape (at most $largest px off)"
exit $failed
