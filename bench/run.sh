#!/usr/bin/env bash
# Builds the interpreter in Release, installs the peer systems and valgrind when missing,
# and prints the benchmark tables (bench.py): the classics on every system, then the
# construct programs of constructs/ on both engines and gforth-fast. Not part of CI: it
# takes minutes (callgrind runs in parallel, BENCH_JOBS of them, at most 8 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for tool in gforth pforth valgrind python3; do command -v "$tool" >/dev/null || missing+=("$tool"); done
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -q && apt-get install -y -q "${missing[@]}"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
BENCH_COMMAND=bench/run.sh python3 bench/bench.py build-bench/forth
