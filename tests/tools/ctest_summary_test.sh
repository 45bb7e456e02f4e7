#!/usr/bin/env bash
# tools/test.sh's summary of a ctest run: a small project whose tests pass, fail with
# output, exit through a missing program, time out, skip with a reason (GoogleTest's way
# and the "Skipped: " line of the shell tests) and are disabled runs under ctest through
# tools/ctest-summary.awk. The verdict must be the last line, a failure's output shown in
# full, every failure named and every skip given its reason, and the status 1; a run
# where all pass ends in its verdict with status 0.
# Usage: ctest_summary_test.sh <tools/ctest-summary.awk>
set -euo pipefail

summary=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $1"
  echo "--- summary:"
  cat "$dir/out"
  exit 1
}

mkdir "$dir/project"
cat >"$dir/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(summary NONE)
enable_testing()
add_test(NAME pass/quiet COMMAND sh -c "true")
add_test(NAME pass/talks COMMAND sh -c "echo all is well")
add_test(NAME fails COMMAND sh -c "echo the first line of a failure; echo its last line; exit 3")
add_test(NAME missing COMMAND /nonexistent/program)
add_test(NAME slow COMMAND sleep 20)
set_tests_properties(slow PROPERTIES TIMEOUT 1)
add_test(NAME skip/gtest COMMAND sh -c "echo x.cpp:9: Skipped; echo root may write any file; echo '[  SKIPPED ] T.t'")
set_tests_properties(skip/gtest PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME skip/shell COMMAND sh -c "echo 'Skipped: no widget on this machine'; exit 77")
set_tests_properties(skip/shell PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME off COMMAND sh -c "true")
set_tests_properties(off PROPERTIES DISABLED TRUE)
CMAKE
cmake -S "$dir/project" -B "$dir/build" >/dev/null

# Runs ctest on the project (extra arguments select tests) through the summary; the
# status of the summary goes to $dir/status.
run() {
  local status=0
  ctest --test-dir "$dir/build" --output-on-failure --no-tests=error -j4 "$@" 2>&1 |
    awk -v logfile="$dir/build/Testing/Temporary/LastTest.log" -f "$summary" >"$dir/out" || status=$?
  echo "$status" >"$dir/status"
}

run
[ "$(cat "$dir/status")" == 1 ] || fail "status $(cat "$dir/status") after failures, not 1"
[ "$(tail -n 1 "$dir/out")" == "2 passed, 3 failed, 3 skipped" ] || fail "the last line is not the verdict"
for want in "the first line of a failure" "its last line" "Failed: fails" "Failed: missing" "Failed: slow" \
  "Skipped: skip/gtest: root may write any file" "Skipped: skip/shell: no widget on this machine" \
  "Skipped: off: disabled"; do
  grep -qxF -- "$want" "$dir/out" || fail "no line \"$want\""
done
grep -q "all is well" "$dir/out" && fail "a passing test's output is shown"
grep -q "^The following tests" "$dir/out" && fail "ctest's closing lists are shown"

run -R pass/
[ "$(cat "$dir/status")" == 0 ] || fail "status $(cat "$dir/status") when all pass, not 0"
[ "$(cat "$dir/out")" == ".. 2/2
2 passed, 0 failed, 0 skipped" ] || fail "a run where all pass is not two dots and its verdict"
echo "ok"
