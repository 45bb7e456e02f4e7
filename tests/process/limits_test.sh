#!/usr/bin/env bash
# Process limits end cleanly. Under a file-size limit the output file stops growing (the
# write is dropped, as on a full disk) and the session goes on: a later line still prints
# on the console and the status is 0. With too little address space to start, the program
# says so in one line on standard error, prints nothing else and exits with status 1.
# Usage: limits_test.sh <forth> [--sanitize]   (the sanitizers reserve more address space
# than any limit that stops the program leaves: the second case is skipped there)
set -euo pipefail

forth=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

printf ': big 200000 0 do 12345 . loop ;\nbig\n1 2 + .\n' >input
status=0
(ulimit -f 100 && exec "$forth" <input 2>err.txt | tail -n 2 >console.txt) || status=$?
size=$(stat -c %s InterpOut.txt)
if [ "$status" -ne 0 ] || [ "$(cat console.txt)" != $'Forth: 3 \nForth: ' ] || [ "$size" -gt 102400 ]; then
  echo "FAIL: under a file-size limit: status $status, console ends $(tail -c 200 console.txt | cat -A), output file $size bytes"
  exit 1
fi

if [ "${2:-}" != "--sanitize" ]; then
  status=0
  (ulimit -v 1000000 && ulimit -c 0 && exec "$forth" <input >out.txt 2>err.txt) || status=$?
  if [ "$status" -ne 1 ] || [ -s out.txt ] || [ "$(wc -l <err.txt)" -ne 1 ] ||
    ! grep -q '^forth: cannot reserve .*; the interpreter needs about [0-9]* MB of address space$' err.txt; then
    echo "FAIL: with too little address space: status $status, stdout $(cat -A out.txt), stderr $(cat -A err.txt)"
    exit 1
  fi
fi
echo "limits: passed"
