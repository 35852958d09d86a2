#!/bin/bash
# The set-up, with one package missing, says in a line what it installs and keeps apt's words in a log that it names;
# when the installation fails it shows them. Apt and the package list are stand-ins on PATH, so nothing is installed:
# the stand-in apt-get talks as much as the real one does on a first run, and fails when asked to.
set -uo pipefail
script="$(dirname "$(readlink -f "$0")")/../../tools/packages.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package is installed but one.
cat >"$work/bin/dpkg-query" <<'STAND_IN'
#!/bin/bash
[[ ${*: -1} == libsdl2-dev ]] && exit 1
printf 'ii '
STAND_IN
# Sudo lets the user in without a password and runs the command as it is.
cat >"$work/bin/sudo" <<'STAND_IN'
#!/bin/bash
while [[ $1 == -* ]]; do [[ $1 == --validate ]] && exit 0; shift; done
exec "$@"
STAND_IN
cat >"$work/bin/apt-get" <<'STAND_IN'
#!/bin/bash
for ((i = 1; i <= 400; ++i)); do echo "Get:$i http://deb.example/debian bookworm/main amd64 package-$i [1 kB]"; done
echo 'debconf: delaying package configuration, since apt-utils is not installed' >&2
[[ " $* " == *" install "* && -n ${APT_FAILS:-} ]] && { echo 'E: Unable to locate package libsdl2-dev' >&2; exit 100; }
echo "Setting up libsdl2-dev ..."
STAND_IN
chmod 755 "$work/bin"/*

failed=0
fail() {
    echo "FAILED $name: $1"
    failed=1
}
# Runs the set-up with a cache folder of its own, with any further variables in its environment.
set_up() {
    name=$1
    output="$(env PATH="$work/bin:/usr/bin:/bin" XDG_CACHE_HOME="$work/cache-$name" "${@:2}" bash "$script" 2>&1)"
    status=$?
    log="$work/cache-$name/quorvel-casino/packages.log"
    echo "== $name (status $status, $(wc -l <<<"$output") lines)"
    echo "$output"
}

set_up installed
[ "$status" = 0 ] || fail "exit status $status, not 0"
(($(wc -l <<<"$output") <= 3)) || fail "it printed $(wc -l <<<"$output") lines"
grep -q '^Installing libsdl2-dev' <<<"$output" || fail "it does not say what it installs"
[[ $output == *"$log"* ]] || fail "it does not name its log"
[[ $output != *debconf* && $output != *Get:* ]] || fail "apt's words reached the terminal"
grep -q 'Setting up libsdl2-dev' "$log" 2>/dev/null && grep -q debconf "$log" ||
    fail "the log does not hold apt's words"

set_up failing APT_FAILS=1
[ "$status" != 0 ] || fail "exit status 0 where the installation failed"
grep -q 'E: Unable to locate package libsdl2-dev' <<<"$output" || fail "apt's reason is not shown"
grep -q 'Get:400 ' <<<"$output" || fail "apt's words are not shown whole"
[[ $(tail -1 <<<"$output") == *"$log"* ]] || fail "its last line does not name the log"

# A cache folder that cannot be made: the words go to a temporary log, which is named all the same.
: >"$work/file"
set_up no_cache XDG_CACHE_HOME="$work/file" TMPDIR="$work"
log=$(grep -o '/[^ ]*\.log' <<<"$output" | head -1)
[ "$status" = 0 ] || fail "exit status $status, not 0"
[[ -n $log ]] && grep -q 'Setting up libsdl2-dev' "$log" || fail "no log holds apt's words"

((failed == 0)) || exit 1
echo "passed"
