#!/bin/bash
# Kills the whole game with SIGKILL at COUNT random moments of strategy runs, the first half on the European wheel and
# the second on the American, and checks after each kill, once the next start has booked what was cut off:
#   - the chips: every chip that the total gained or lost is booked once in the statistics, the festival heard of
#     every chip won, and a run's earnings are what the total made since it was armed;
#   - the run's rounds: a round-counted run has as many rounds left as it was set to, less the spins it booked;
#   - nothing waits: no spin is pending, and a second start changes nothing in the save files.
#   tests/monkey/strategy_kills.sh [--drive build/bin/casino-drive] COUNT SEED
# It installs jq if it is missing. On a failure it keeps its folder and says where: the data as the kill left it and after the first
# start, the script of every life and a trace of the run's state after each kill.
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
"$here/../../tools/packages.sh" jq
drive="$here/../../build/bin/casino-drive"
[ "${1:-}" = --drive ] && { drive="$(readlink -f "$2")"; shift 2; }
count="$1" seed="$2"
RANDOM="$seed"

work="$(mktemp -d /tmp/strategy-kills-XXXXXX)"
data="$work/data"
# A driver killed with its game leaves its temporary folder: it leaves it here.
mkdir "$work/tmp" && export TMPDIR="$work/tmp"
failed=0 kills=0
trap '[ "$failed" = 1 ] && echo "kept in $work" || rm -rf "$work"' EXIT

# The cards of every strategy; the round-counted ones are drawn twice as often as the sequence ones (3, 5 and 6).
CARDS=(0 1 2 4 7 8 9 10 11 12 0 1 2 4 7 8 9 10 11 12 3 5 6)
START_TOTAL=2000000
# Bookkeeping that each start or each second sets afresh: the game's time goes on from where the last start left it
# (the clock's own state), and each start is a login of the grand prize.
RUNNING='del(.backToTableFlag, .sessionTimeActual, .highestTotal, .timestamp, .nextRewardCountdown, .clockReached,
    .clockBehind, .clockAhead, .clockBoot, .clockBootTicks, .casinoGrandPrizeLastLoginDate)'

decimal() { printf '%d.%02d' $((RANDOM % ($2 - $1) + $1)) $((RANDOM % 100)); }

fail() {
    failed=1
    echo "kill $kills, seed $seed: $*" >&2
    exit 1
}

# The free chips of the roulette table would come every minute and count in no statistics: the driver holds them off.
drive_options=(--hold-free-chips)

# Runs a life of the game on the data folder to its end; a life that fails is a failure of the loop.
life() {
    local script="$work/$1.journey" out
    if ! out="$("$drive" "${drive_options[@]}" --data "$data" --seed "$RANDOM" "$script" 2>&1)"; then fail "life $1 failed: $out"; fi
}

# A fresh player on the given wheel.
fresh() {
    rm -rf "$data" && mkdir -p "$data"
    {
        echo "preset playerKWT.dat {\"total\":$START_TOTAL}"
        echo 'preset rouletteKWT.dat {"tutorial":false}'
        echo 'wait 5'
        if [ "$1" = american ]; then
            printf '%s\n' 'tap MainControls/Menu' 'wait 0.4' 'tap Main/American' 'tap Main/Play' 'until Fields/00 2' \
                'wait 1'
        fi
        echo 'restart'
    } >"$work/fresh.journey"
    life fresh
    armedAt=-1 armed=
}

# A life that arms a run if none is active, then spins it, pausing at random; the loop kills it at a random moment.
play_script() {
    local card="${CARDS[RANDOM % ${#CARDS[@]}]}"
    {
        echo 'wait 5'
        printf '%s\n' 'tap-if Strategies' 'wait 1.5' "tap-if Navigation/Dot$card" 'wait 0.8' \
            "tap-if Card$card/Item/Content/Face/Spin" 'wait 1'
        for _ in $(seq 40); do printf '%s\n' 'tap-if Strategy/Spin' "wait $(decimal 0 13)"; done
    } >"$work/play.journey"
}

printf '%s\n' 'wait 6' 'restart' >"$work/check.journey"

field() { jq -r "$2" "$data/$1"; }
# What identifies the state of a run in the roulette record.
run_state() { jq -c '[.selectedStrategy, .strategyActive, .strategiesOldTotal, .selectedStrategyActualBalance,
    .selectedStrategyActualRoundsCount, .selectedStrategyTotalRoundsCount, .selectedStrategyActualSequenceLength]' \
    "$data/rouletteKWT.dat"; }
spins() { jq '.statsWinsAllTimeEU + .statsWinsAllTimeUS + .statsLossesAllTimeEU + .statsLossesAllTimeUS' \
    "$data/rouletteKWT.dat"; }

# The wall time that a life takes when nobody kills it, for the moments of the kills.
play_script
fresh european
started=$(date +%s%N)
cp -r "$data" "$work/timing"
"$drive" "${drive_options[@]}" --data "$work/timing" --seed 1 "$work/play.journey" >/dev/null || fail "an unkilled life failed"
span=$((($(date +%s%N) - started) / 1000000))
echo "a life of strategy play takes $span ms unkilled"

kills=0 lives=0 resumed=0 pendingAtKill=0 chipsAtKill=0
for wheel in european american; do
    fresh "$wheel"
    half=$((count / 2))
    [ "$wheel" = american ] && half=$((count - count / 2))
    for ((done = 0; done < half;)); do
        before="$(run_state)" spinsBefore="$(spins)"
        play_script
        # The driver plays each life in a child process: the kill takes the driver's whole process group.
        cp "$work/play.journey" "$work/play.$lives.journey"
        setsid "$drive" "${drive_options[@]}" --data "$data" --seed "$RANDOM" "$work/play.journey" >/dev/null 2>&1 &
        pid=$!
        sleep "$(awk -v r=$RANDOM -v s="$span" 'BEGIN { printf "%.3f", (r / 32768) * s / 1000 }')"
        if kill -9 -- "-$pid" 2>/dev/null; then
            ((++kills, ++done))
        fi
        wait "$pid" 2>/dev/null || true
        while kill -0 -- "-$pid" 2>/dev/null; do sleep 0.01; done
        ((++lives))
        [ "$(field rouletteKWT.dat '.pendingSpinStage // 0')" != 0 ] && ((++pendingAtKill))
        [ "$(field rouletteKWT.dat '.betsInLayout // false')" = true ] && ((++chipsAtKill))

        # The start after the kill books what was cut off; a second start must find nothing more to do. The folder
        # as the kill left it and as the first start did are kept beside it.
        rm -rf "$work/killed" "$work/first" && cp -r "$data" "$work/killed"
        life check
        cp -r "$data" "$work/first"
        cp "$data/playerKWT.dat" "$work/player.1" && cp "$data/rouletteKWT.dat" "$work/roulette.1"
        life check
        for file in player roulette; do
            name="${file}KWT.dat"
            if ! diff <(jq -c "$RUNNING | to_entries[]" "$work/$file.1") \
                <(jq -c "$RUNNING | to_entries[]" "$data/$name") >"$work/diff"; then
                fail "a second start changed $name: $(cat "$work/diff")"
            fi
        done

        ! compgen -G "$data/*.bad*" >/dev/null || fail "a start set a file aside: $(ls "$data")"
        total="$(field playerKWT.dat .total)"
        booked="$(jq '.statsEarnedAllTimeEU + .statsEarnedAllTimeUS - .statsLostAllTimeEU - .statsLostAllTimeUS' \
            "$data/rouletteKWT.dat")"
        [ $((total - START_TOTAL)) = "$booked" ] ||
            fail "the total moved by $((total - START_TOTAL)), and the statistics booked $booked"
        earned="$(jq '.statsEarnedAllTimeEU + .statsEarnedAllTimeUS' "$data/rouletteKWT.dat")"
        points="$(field playerKWT.dat .millionairesFestivalCollectedPoints)"
        [ "$points" = "$earned" ] || fail "the festival counted $points chips won, and the statistics $earned"
        jq -e '.pendingSpinStage == 0 and .newWinningNumber == -1 and .newBalanceDifference == 0' \
            "$data/rouletteKWT.dat" >/dev/null ||
            fail "a spin still waits: $(jq -c '[.pendingSpinStage, .newWinningNumber]' "$data/rouletteKWT.dat")"

        after="$(run_state)"
        # A card that was only looked at selects its strategy; a run armed since the last check changed the rest.
        if [ "$(jq '.[1]' <<<"$before")" = false ] &&
            [ "$(jq -c '.[1:]' <<<"$after")" != "$(jq -c '.[1:]' <<<"$before")" ]; then
            armedAt="$spinsBefore" armed="$(jq '.[0]' <<<"$after")"
        fi
        [ "$(jq '.[1]' <<<"$before")" = true ] && [ "$(jq '.[1]' <<<"$after")" = true ] && ((++resumed))
        # A card looked at since selects its strategy, but the run's fields stay those of the run that was armed.
        strategy="$(jq '.[0]' <<<"$after")"
        [ "$strategy" -ge 0 ] && strategy="${armed:-$strategy}"
        echo "$kills $wheel before $before at $spinsBefore, after $after at $(spins), armed at $armedAt" >>"$work/trace"
        if [ "$armedAt" -ge 0 ]; then
            oldTotal="$(jq '.[2]' <<<"$after")" balance="$(jq '.[3]' <<<"$after")"
            [ $((total - oldTotal)) = "$balance" ] ||
                fail "the run made $balance, and the total moved by $((total - oldTotal)) since it was armed"
            # A run that cannot go on is dropped at the start, with its strategy: its rounds no longer count.
            if [ "$strategy" -ge 0 ] && [ "$strategy" != 3 ] && [ "$strategy" != 5 ] && [ "$strategy" != 6 ]; then
                left="$(jq '.[4]' <<<"$after")" set="$(jq '.[5]' <<<"$after")" played=$(($(spins) - armedAt))
                [ $((set - left)) = "$played" ] ||
                    fail "strategy $strategy: $left of $set rounds left, and $played spins booked since it was armed"
            fi
        fi
        # A run stuck active, which no start resumes, would stop the loop from arming another.
        if [ "$(jq '.[1]' <<<"$after")" = true ]; then
            bet="$(field rouletteKWT.dat .selectedStrategyActualBet)"
            [ "$total" -ge "$bet" ] || fail "an active run that the chips no longer cover: $after"
        fi
        [ "$total" -lt 100000 ] && fresh "$wheel"
    done
done
echo "$kills kills in $lives lives with seed $seed ($resumed resumed a run; $pendingAtKill left a spin pending," \
    "$chipsAtKill left chips on the table): every start booked the rest once, and the chips and rounds add up"
