#!/usr/bin/env bash
# Output that survives the end of the process: forth finishes the lines `1 .` and `2 .`
# and spins in a third; killed there by SIGKILL or SIGTERM, its output file
# (InterpOut.txt, or console_put.txt after a start-up file) already holds what the two
# finished lines printed.
# Usage: kill_test.sh <forth>
set -euo pipefail

forth=$(realpath "$1")
dir=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

printf '1 .\n2 .\n: spin begin again ; spin\n' >"$dir/input"
printf '0 .' >"$dir/boot.fs"

# run_case <signal> <start-up file or ""> <output file> <its expected text> <expected console>
run_case() {
  local signal=$1 boot=$2 file=$3 want=$4 console=$5
  local run="$dir/run"
  rm -rf "$run" && mkdir "$run" && cp "$dir/boot.fs" "$run/"
  (cd "$run" && exec "$forth" $boot <"$dir/input" >stdout.txt 2>&1) &
  pid=$!
  # The console shows the prompt after the second line once both are done.
  for _ in $(seq 200); do
    [ "$(cat "$run/stdout.txt")" == "$console" ] && break
    sleep 0.05
  done
  [ "$(cat "$run/stdout.txt")" == "$console" ] || { echo "FAIL: the console shows $(cat -A "$run/stdout.txt")"; exit 1; }
  sleep 0.2
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  local got
  got=$(cat "$run/$file" 2>/dev/null || echo "(no $file)")
  if [ "$got" != "$want" ]; then
    echo "FAIL: killed by SIG$signal${boot:+ after the start-up file}: $file holds '$got', not '$want'"
    exit 1
  fi
}

for signal in KILL TERM; do
  run_case "$signal" "" InterpOut.txt "1 2 " $'1 \nForth: 2 \nForth: '
  run_case "$signal" boot.fs console_put.txt "0 1 2 " $'0 1 \nForth: 2 \nForth: '
done
echo "output survives SIGKILL and SIGTERM: passed"
