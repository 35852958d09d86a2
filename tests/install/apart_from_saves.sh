#!/bin/bash
# The game installed in ~/.local, as a player installs it, keeps its files apart from the saves: saves that an
# earlier build left are played on; with the saves' folder removed, the game starts afresh at 250 000 and the folder
# holds none of its files. A prefix that would put the game in the saves' folder is refused, and so is a start whose
# saves' folder lies among the game's files, before either writes a thing.
#   tests/install/apart_from_saves.sh BUILD_FOLDER
set -uo pipefail
build="$(readlink -f "$1")"
work="$(mktemp -d)"
trap 'kill -KILL ${game:-} 2>/dev/null; wait; rm -rf "$work"' EXIT
mkdir "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp"
unset XDG_DATA_HOME
prefix="$HOME/.local"
saves="$HOME/.local/share/quorvel-casino"

fail() {
    echo "FAILED: $1"
    cat "$work"/*.log 2>/dev/null
    exit 1
}
# Plays what is on its input on a folder of saves, without starting a game.
drive() { "$build/bin/casino-drive" --data "$1" - >"$work/drive.log" 2>&1; }
# Starts the installed game, offscreen and off the network, until it has shown its first frame, and closes it as the
# system would; any arguments go to env before it.
play() {
    : >"$work/game.log"
    env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null QUORVEL_TIMINGS=1 http_proxy=http://127.0.0.1:9 \
        https_proxy=http://127.0.0.1:9 no_proxy= "$@" "$prefix/bin/quorvel-casino" >>"$work/game.log" 2>&1 &
    game=$!
    local deadline=$((SECONDS + 120))
    until grep -q '^LAUNCH> first frame' "$work/game.log"; do
        kill -0 "$game" 2>/dev/null || { wait "$game"; game=; return 1; }
        ((SECONDS < deadline)) || fail "the installed game showed no frame"
        sleep 0.2
    done
    kill -TERM "$game"
    wait "$game" || fail "the installed game exited with status $?"
    game=
}
# The names of the files under a folder.
files_in() { (cd "$1" && find . -print | sort); }

# An earlier build's saves, and the game's files that an earlier install put beside them.
mkdir -p "$saves/sounds"
echo 'preset playerKWT.dat {"total":123456}' | drive "$saves" || fail "the earlier saves could not be made"
echo 'left by an earlier install' >"$saves/sounds/ui.snd"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "the install failed"
# The folder of the game's files, wherever the install put them.
shipped=$(find "$prefix" -path '*/art/index.txt' | head -1)
shipped=${shipped%/art/index.txt}
[[ -n $shipped ]] || fail "the game's files were not installed"
entry="$prefix/share/applications/quorvel-casino.desktop"
for key in Exec Icon; do
    named=$(sed -n "s/^$key=\"\{0,1\}\([^\"]*\)\"\{0,1\}\$/\1/p" "$entry")
    [[ -f $named ]] || fail "the desktop entry's $key names ${named:-nothing}, which was not installed"
done
play || fail "the installed game did not start"
echo 'expect-save playerKWT.dat /total 123456' | drive "$saves" ||
    fail "the earlier saves were not played on: $(tail -1 "$work/drive.log")"
echo "The installed game played on the saves that an earlier build left."

# The player removes the saves to start afresh.
rm -rf "$saves"
play || fail "the installed game did not start once its saves were removed: $(tail -1 "$work/game.log")"
echo 'expect-save playerKWT.dat /total 250000' | drive "$saves" ||
    fail "the game did not start afresh: $(tail -1 "$work/drive.log")"
held=$(comm -12 <(files_in "$shipped" | grep -v '^\.$') <(files_in "$saves"))
[[ -z $held ]] || fail "the saves' folder holds the game's files: $(head -3 <<<"$held")"
echo "With its saves removed, the installed game started afresh at 250 000, and the saves' folder holds none of its" \
    "files."

# A prefix in the saves' folder, as a player who takes the game's folder for it would give.
cmake --install "$build" --prefix "$saves/opt" >"$work/refused.log" 2>&1 &&
    fail "an install into the saves' folder went ahead"
tr -s ' \n' ' ' <"$work/refused.log" | grep -q 'removing the saves to start afresh would remove the game' ||
    fail "the refused install did not say why: $(tail -3 "$work/refused.log")"
[[ ! -e $saves/opt/bin ]] || fail "the refused install copied the game"
# The saves' folder among the game's files, from an XDG_DATA_HOME that names the folder they are installed in.
before=$(files_in "$prefix")
play XDG_DATA_HOME="${shipped%/*}" && fail "the game started with its saves among its files"
grep -q 'cannot run: the folder for its saves, .* lies in the folder of its own files' "$work/game.log" ||
    fail "the game did not say why it did not start: $(tail -1 "$work/game.log")"
[[ $(files_in "$prefix") == "$before" ]] || fail "the game wrote among its files"
# The game staged for a package in what is then taken for the saves' folder: the install, which cannot know where it
# will be played, goes ahead, and the start is refused.
staged="$work/staged/quorvel-casino"
DESTDIR="$staged" cmake --install "$build" --prefix /opt/casino >"$work/staged.log" 2>&1 ||
    fail "a staged install failed"
before=$(files_in "$staged")
prefix="$staged/opt/casino" play XDG_DATA_HOME="$work/staged" && fail "the game started in the folder of its saves"
grep -q 'cannot run: its own files lie in the folder for its saves' "$work/game.log" ||
    fail "the game in its saves' folder did not say why it did not start: $(tail -1 "$work/game.log")"
[[ $(files_in "$staged") == "$before" ]] || fail "the game wrote in its saves' folder, among its files"
rm "$work"/*.log
echo "An install into the saves' folder, and a start with the saves among the game's files or the game in the saves'" \
    "folder, were refused, and said why."
