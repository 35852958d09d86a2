#!/bin/bash
# A virtual screen on a display number that the X server picks for itself, so that a number another server holds is
# passed over, even one of another system on the same network whose lock files this /tmp does not show.
#   tools/virtual-screen.sh WxH COMMAND...   runs the command on a screen of its own, which ends with it
#   source tools/virtual-screen.sh           gives a script that keeps its screens open start_virtual_screen

# start_virtual_screen FOLDER WxH [SERVER ARGUMENTS...]
# Starts a screen of that size, with its log in FOLDER/screen.log, and makes it the DISPLAY of what follows; its
# process is $virtual_screen. Fails, with the server's last words on stderr, if it does not start within 30 s.
start_virtual_screen() {
    local folder=$1 size=$2 deadline=$((SECONDS + 30))
    mkdir -p "$folder"
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "${@:3}" 3>"$folder/display" \
        2>"$folder/screen.log" &
    virtual_screen=$!
    # The server writes its number once it takes connections.
    until [[ -s $folder/display ]]; do
        if ((SECONDS >= deadline)) || ! kill -0 "$virtual_screen" 2>/dev/null; then
            echo "the ${size} virtual screen did not start: $(tail -3 "$folder/screen.log")" >&2
            kill "$virtual_screen" 2>/dev/null
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(<"$folder/display")"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    (($# >= 2)) || { echo "usage: $0 WxH COMMAND..." >&2; exit 2; }
    screen_folder=$(mktemp -d)
    trap 'kill "${virtual_screen:-}" 2>/dev/null || true; wait; rm -rf "$screen_folder"' EXIT
    start_virtual_screen "$screen_folder" "$1"
    "${@:2}"
fi
