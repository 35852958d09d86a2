#!/bin/bash
# The driver stopped in mid-play by SIGTERM or SIGINT, as a script that runs it for a while and then ends it does:
# it must end its game, take away the temporary folder that it played in, and stop by that signal.
#   tests/journeys/game/driver_stopped.sh CASINO_DRIVE
set -uo pipefail
# Each driver in a process group of its own, as from a terminal: a program started in the background of a script
# ignores SIGINT.
set -m
drive=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill -KILL ${driver:-} $(pgrep -f -- "$work/") 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

# Await SECONDS COMMAND...: repeats the command until it succeeds, for at most that long.
await() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
in_play() { compgen -G "$1/casino-drive-*/playerKWT.dat" >/dev/null; }
lives_gone() { ! pgrep -f -- "$work/" >/dev/null; }

# Only the signal ends this script; the game saves the preset player as it starts.
printf 'preset playerKWT.dat {"total":5000000}\nwait 100000\n' >"$work/long.journey"
for signal in TERM INT; do
    temporary="$work/tmp-$signal"
    mkdir "$temporary"
    TMPDIR="$temporary" "$drive" "$work/long.journey" >"$work/$signal.log" 2>&1 &
    driver=$!
    await 60 in_play "$temporary" || fail "the driver did not start playing: $(tail -3 "$work/$signal.log")"
    sleep 0.5
    kill -"$signal" "$driver"
    (sleep 60 && kill -KILL "$driver") 2>/dev/null &
    watchdog=$!
    wait "$driver"
    status=$?
    kill -- -"$watchdog" 2>/dev/null
    driver=
    ((status != 128 + 9)) || fail "the driver did not stop within a minute of SIG$signal"
    ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal ended the driver with status $status"
    await 10 lives_gone || fail "the game played on after SIG$signal ended the driver"
    [[ -z $(ls -A "$temporary") ]] || fail "SIG$signal left $(ls "$temporary") behind"
    echo "SIG$signal ended the driver and its game, and left nothing behind."
done
echo "passed"
