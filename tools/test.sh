#!/usr/bin/env bash
# Builds everything and runs every test, first installing what building and testing need
# when the machine lacks it. The build shows only its warnings and errors; the tests show
# a character each (. passed, s skipped, F failed, a failure's output in full) and end in
# the verdict "N passed, N failed, N skipped". The exit status is non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
. "$root/tools/packages.sh"
install_missing test
mkdir -p "$build"
echo "Configuring $build"
if ! cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  exit 1
fi
# What this machine's build leaves out, when an optional package is missing.
grep -E '^-- (Line editing|GoogleTest|tmux)' "$build/configure.log" | sed 's/^-- /  /' || true
echo "Building"
cmake --build "$build" -j"$(nproc)" 2>&1 |
  { grep -v -E '^\[ *[0-9]+%\] (Building|Linking|Built target)|^Consolidate compiler generated dependencies' || true; }
echo "Testing"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)" 2>&1 |
  awk -v logfile="$build/Testing/Temporary/LastTest.log" -f "$root/tools/ctest-summary.awk"
