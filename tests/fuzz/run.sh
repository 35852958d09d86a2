#!/bin/bash
# Builds the fuzzing programs and runs each in turn, one process at a time, for that many seconds (20 if not given),
# starting from the seeds in tests/fuzz/corpus. What a run finds new stays in build-fuzz/fuzzing/<target>/corpus; an
# input that breaks a reader is kept beside it and fails the run.   tests/fuzz/run.sh 600 TimeAnswer
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
root=$PWD

seconds=${1:-20}
(($# == 0)) || shift
targets=("$@")
((${#targets[@]} > 0)) || targets=(PlayerSave PreferencesSave RouletteSave AvatarConditionsFile TimeAnswer)

cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build build-fuzz --target fuzzers

# PlayerSave reads from tests/fuzz/corpus/player_save.
seeds_of() { sed -E 's/([a-z])([A-Z])/\1_\2/g' <<<"$1" | tr '[:upper:]' '[:lower:]'; }

# The member names of the records, so that the fuzzer need not guess them.
dictionary() {
    case $1 in
    PlayerSave) records=(player_data) ;;
    PreferencesSave) records=(player_preferences) ;;
    RouletteSave) records=(roulette_player_data) ;;
    AvatarConditionsFile)
        printf '"%s"\n' , - 0x 1x x '\x0a' '\x0d\x0a'
        return
        ;;
    *) return ;;
    esac
    for record in "${records[@]}"; do
        grep -oE 'SAVED\([A-Za-z0-9_]+\)' "src/core/records/$record.cpp" | sed -E 's/SAVED\((.*)\)/"\\"\1\\":"/'
    done
    printf '"%s"\n' '{' '}' '[' ']' , true false null 1e308 -1 9223372036854775807 18446744073709551615
}

status=0
for target in "${targets[@]}"; do
    work=$root/build-fuzz/fuzzing/$target
    mkdir -p "$work/corpus"
    dictionary "$target" >"$work/dictionary"
    options=()
    [[ -s $work/dictionary ]] && options=(-dict=dictionary)
    echo "== Fuzzing $target for $seconds s"
    # With -jobs the fuzzer runs in a child process and writes its log to fuzz-0.log.
    if ! (cd "$work" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$root/build-fuzz/bin/fuzz-$target" -jobs=1 -workers=1 -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 "${options[@]}" -artifact_prefix="$work/" \
        corpus "$root/tests/fuzz/corpus/$(seeds_of "$target")" >/dev/null 2>&1); then
        tail -n 60 "$work/fuzz-0.log" >&2
        echo "fuzz: $target broke a promise; the input is in $work" >&2
        status=1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/fuzz-0.log" || true
done
exit $status
