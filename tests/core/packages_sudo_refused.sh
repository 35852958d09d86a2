#!/bin/bash
# The set-up as a user whom sudo refuses, with a terminal to type the password on and without one: sudo is asked once,
# and the refusal is followed by the missing packages and the command that installs them as root without stopping at
# apt's question. Playing that user takes root and sudo, so anyone else skips it.
set -uo pipefail
script="$(dirname "$(readlink -f "$0")")/../../tools/packages.sh"
skip() {
    echo "skipped: $1"
    exit 77
}
((EUID == 0)) || skip "needs root to play another user"
for command in sudo useradd userdel chpasswd runuser setsid script; do
    command -v "$command" >/dev/null || skip "needs $command"
done

readonly PASSWORD=Red-Seven-Even
user="qvl-refused-$$"
bin="$(mktemp -d)"
trap 'userdel "$user" 2>/dev/null; rm -rf "$bin" "/var/lib/sudo/lectured/$user"' EXIT
useradd --no-create-home --home-dir "$bin" --shell /bin/bash "$user" || skip "cannot add a user"
echo "$user:$PASSWORD" | chpasswd || skip "cannot set a password"
chmod 755 "$bin"
# A package list that knows no package, ahead of the system's commands, sudo among them.
printf '#!/bin/bash\nexit 1\n' >"$bin/dpkg-query"
chmod 755 "$bin/dpkg-query"
# A copy, as the other user may not reach into the source folder.
cp "$script" "$bin/packages.sh"
chmod 644 "$bin/packages.sh"
as_user=(runuser -u "$user" -- env PATH="$bin:/usr/bin:/bin" HOME="$bin")

failed=0
fail() {
    echo "FAILED $name: $1"
    failed=1
}
check() {
    local name=$1 output=$2 status=$3
    echo "== $name (status $status)"
    echo "$output"
    [ "$status" = 1 ] || fail "exit status $status, not 1"
    (($(grep -c 'password for' <<<"$output") <= 1)) || fail "the password is asked for more than once"
    (($(grep -c -e 'not in the sudoers' -e 'terminal is required' <<<"$output") <= 1)) || fail "sudo refuses twice"
    grep -q 'missing: .*\blibsdl2-dev\b' <<<"$output" || fail "the missing packages are not named"
    for package in libsdl2-dev imagemagick; do
        grep -q "apt-get install .*--yes.*\b$package\b" <<<"$output" ||
            fail "no install command that names $package and answers apt's question"
    done
}

# No controlling terminal, as from a desktop launcher or a build service.
output="$(setsid --wait "${as_user[@]}" bash "$bin/packages.sh" </dev/null 2>&1)"
check "without a terminal" "$output" $?

# A terminal of its own, on which the right password is typed each time it is asked for.
output="$(printf '%s\n' "$PASSWORD" "$PASSWORD" "$PASSWORD" |
    timeout 120 setsid --wait "${as_user[@]}" script --quiet --return --command "bash $bin/packages.sh" /dev/null 2>&1)"
check "with a terminal" "$output" $?

((failed == 0)) || exit 1
echo "passed"
