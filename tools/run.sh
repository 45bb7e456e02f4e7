#!/usr/bin/env bash
# Builds the interpreter and starts it in the current directory, first installing what
# building and running need when the machine lacks it. Arguments go to forth (a start-up
# file: tools/run.sh boot.fs). At a terminal one line on standard error says how to use it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
install_missing run
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target forth
if [ -t 0 ]; then
  echo "Type Forth and press Enter after each line (Tab completes a word's name); bye or Ctrl-D leaves." >&2
fi
exec "$root/build/forth" "$@"
