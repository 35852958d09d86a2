#!/bin/bash
# Installs what is missing, builds the game and opens it. The set-up says only what it installs, in a line, unless it
# fails, and the build only what it builds.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/packages.sh
configured=$(cmake --preset default --log-level=WARNING 2>&1) || { echo "$configured" >&2; exit 1; }
# Every build looks through the source folders again and runs the bakers, which find out themselves whether anything
# has changed: those steps go unsaid, so that a build with nothing to build says nothing.
unsaid='^(\[[0-9]+/[0-9]+\] (Re-checking globbed directories\.\.\.|Baking (sounds|pictures))|ninja: no work to do\.)$'
cmake --build build --target quorvel-casino | { grep -vE "$unsaid" || true; }
exec build/bin/quorvel-casino
