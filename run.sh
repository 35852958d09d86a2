#!/bin/bash
# Installs what is missing, builds the game and opens it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/packages.sh
cmake --preset default --log-level=WARNING
cmake --build build --target quorvel-casino
exec build/bin/quorvel-casino
