#!/bin/bash
# The set-up as a user who is not root and has no sudo, on a system where every package is missing: it must name the
# packages and say how to install them, not fail on a command that is not there. Playing that user takes root, so
# anyone else skips it.
set -uo pipefail
script="$(dirname "$(readlink -f "$0")")/../../tools/packages.sh"
((EUID == 0)) && command -v setpriv >/dev/null || { echo "skipped: needs root to play another user"; exit 77; }

bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
chmod 755 "$bin"
# A package list that knows no package, and a PATH that holds nothing else, so no sudo either.
printf '#!/bin/bash\nexit 1\n' >"$bin/dpkg-query"
chmod 755 "$bin/dpkg-query"

# A copy, as the other user may not reach into the source folder.
cp "$script" "$bin/packages.sh"
chmod 644 "$bin/packages.sh"

output="$(setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/env PATH="$bin" /bin/bash "$bin/packages.sh" 2>&1)"
status=$?
echo "$output"
fail() { echo "FAILED: $1"; exit 1; }
[ "$status" = 1 ] || fail "exit status $status, not 1"
[[ "$output" != *"not found"* ]] || fail "a missing command was run"
[[ "$output" == *"no sudo"* ]] || fail "it does not say that sudo is missing"
for package in libsdl2-dev imagemagick; do
    grep -q "apt-get install .*\b$package\b" <<<"$output" || fail "the install command does not name $package"
done
echo "passed"
