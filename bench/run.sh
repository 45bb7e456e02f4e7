#!/usr/bin/env bash
# Builds the interpreter in Release, installs the peer systems and valgrind when missing,
# and prints the benchmark table (bench.py). Not part of CI: it takes minutes.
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
python3 bench/bench.py build-bench/forth
