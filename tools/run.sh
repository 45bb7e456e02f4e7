#!/usr/bin/env bash
# Builds the interpreter and starts it in the current directory, first installing what
# building and running need when the machine lacks it. Arguments go to forth (a start-up
# file: tools/run.sh boot.fs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
install_missing run
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target forth
exec "$root/build/forth" "$@"
