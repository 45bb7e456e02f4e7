#!/usr/bin/env bash
# Builds the fuzz target with clang++ (libFuzzer, AddressSanitizer, UBSan) and runs it on
# the corpus for a bounded time. Fails on any crash, leak, hang, out-of-memory or sanitizer
# report; the input that caused it is kept under <build>/fuzz-artifacts/.
# The fuzzer runs in a temporary directory, where the target writes each start-up file,
# with a copy of the corpus (new inputs go there, not into the sources) and
# the behaviour tests and examples as further seeds.
# Usage: tests/fuzz/run.sh [seconds]   (default 60; FORTH_FUZZ_BUILD names the build dir)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build=${FORTH_FUZZ_BUILD:-$root/build-fuzz}
jobs=$(nproc)
if ! command -v clang++ >/dev/null; then
  echo "fuzz: needs clang++ and its libFuzzer runtime (Debian clang, libclang-rt-14-dev)"
  exit 1
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORTH_FUZZ=ON -DFORTH_WERROR=ON \
  -DFORTH_LINE_EDITING=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target forth_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/tests/fuzz/corpus" "$work/corpus"
# More seeds, read only: every behaviour test and example program.
mkdir "$work/seeds"
n=0
while IFS= read -r -d '' source; do
  n=$((n + 1))
  cp "$source" "$work/seeds/$n.fs"
done < <(find "$root/tests/golden" "$root/examples" -name '*.fs' -print0 2>/dev/null)
mkdir "$work/artifacts"
# A dictionary of the built-in word names, from the registration table.
sed -E -n 's/^[[:space:]]*\{("([^"\\]|\\.)*")[[:space:]]*,.*/\1/p' "$root/system/registration_table.cpp" >"$work/words.dict"

status=0
(
  cd "$work"
  "$build/tests/forth_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
    -dict=words.dict -artifact_prefix="$work/artifacts/" -print_final_stats=1 corpus seeds </dev/null
) || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
  mkdir -p "$build/fuzz-artifacts"
  cp -r "$work/artifacts/." "$build/fuzz-artifacts/"
  echo "fuzz: FAILED (status $status); inputs kept in $build/fuzz-artifacts/:"
  ls "$build/fuzz-artifacts"
  exit 1
fi
echo "fuzz: passed (${seconds} s, no crash, leak, hang or sanitizer report)"
