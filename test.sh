#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -L poker
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/packages.sh
cmake --preset default --log-level=WARNING
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
