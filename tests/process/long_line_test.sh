#!/usr/bin/env bash
# Long console lines are read and interpreted in time proportional to their length and
# with memory a small multiple of it: a generated line of the given size (tokens to run,
# or one line comment) finishes within the time limit, the line after it runs, and the
# peak resident memory stays below four times the line plus a margin. The time limit
# is generous for a sanitizer build; reading a line in quadratic time takes minutes
# already at 4 MB.
# Usage: long_line_test.sh <forth> <megabytes>
set -euo pipefail

forth=$(realpath "$1")
megabytes=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
bytes=$((megabytes << 20))
limit_kb=$(((4 * bytes >> 10) + 100 * 1024))
time_limit=60

# run_case <what> <expected InterpOut.txt>, with the input in the file "input"
run_case() {
  local what=$1 want=$2 peak=0
  rm -f InterpOut.txt
  "$forth" <input >stdout.txt 2>&1 &
  local pid=$! deadline=$((SECONDS + time_limit))
  # VmHWM only grows, so the last sample before the end is the peak.
  while kill -0 "$pid" 2>/dev/null; do
    local hwm
    hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && peak=$hwm
    if [ "$SECONDS" -ge "$deadline" ]; then
      kill -KILL "$pid"
      echo "FAIL: $what: not done after $time_limit s"
      exit 1
    fi
    sleep 0.05
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" == 0 ] || { echo "FAIL: $what: exit status $status"; exit 1; }
  [ "$(cat InterpOut.txt)" == "$want" ] || { echo "FAIL: $what: InterpOut.txt holds '$(head -c 200 InterpOut.txt)'"; exit 1; }
  [ "$peak" -le "$limit_kb" ] || { echo "FAIL: $what: peak memory $peak KB, more than $limit_kb KB"; exit 1; }
  echo "$what: $megabytes MB line, peak memory $peak KB"
}

# A line of tokens ending in 5: every token ran when the next line finds 5 alone.
{ (yes '1 drop' || true) | head -n $((bytes / 7)) | tr '\n' ' '; printf '5\n. depth .\n'; } >input
run_case "tokens" "5 0 "

# One line comment as long as the line.
{ printf '\\ '; head -c $((bytes - 3)) /dev/zero | tr '\0' x; printf '\n3 .\n'; } >input
run_case "comment" "3 "
echo "long lines: passed"
