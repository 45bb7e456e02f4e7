# Turns ctest's output (with --output-on-failure) into compact progress: one character a
# test (. passed, s skipped, F failed), a failure's status line and output in full, then
# the names of the failed tests, each skipped test with the reason its output gives
# (read from ctest's LastTest.log, passed as -v logfile=...), and last the verdict line
# "N passed, N failed, N skipped". Exits 1 when a test failed. POSIX awk (mawk does).

# Ends a line of progress characters with the count so far.
function newline() {
  if (column > 0) printf " %d/%d\n", done, total
  column = 0
}

function progress(mark) {
  printf "%s", mark
  if (++column == 70) newline()
  fflush()
}

# The test's name in a status line "  9/1041 Test   #10: name ....***Skipped   0.01 sec".
function test_name(line) {
  sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", line)
  sub(/ \.+ *(\*\*\*.*|Passed.*)$/, "", line)
  return line
}

# Why each skipped test was skipped: the line after GoogleTest's "file:line: Skipped", or
# what follows "Skipped: " in the output of the other tests.
function read_reasons(   line, name, previous) {
  while ((getline line < logfile) > 0) {
    if (line ~ /^[0-9]+\/[0-9]+ Testing: /) {
      name = line
      sub(/^[0-9]+\/[0-9]+ Testing: /, "", name)
    } else if (!(name in reason)) {
      if (previous ~ /: Skipped$/) reason[name] = line
      else if (line ~ /^Skipped: /) reason[name] = substr(line, 10)
    }
    previous = line
  }
  close(logfile)
}

BEGIN { passed = failed = skipped = column = done = total = 0; in_failure = 0; in_lists = 0 }

/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  in_failure = 0
  done = $1; sub(/\/.*/, "", done)
  total = $1; sub(/.*\//, "", total)
  name = test_name($0)
  if ($0 ~ /\*\*\*Skipped/ || $0 ~ /\*\*\*Not Run \(Disabled\)/) {
    skipped_names[++skipped] = name
    if ($0 ~ /Disabled/) reason[name] = "disabled"
    progress("s")
  } else if ($0 ~ / Passed +[0-9.]+ sec/) {
    passed++
    progress(".")
  } else {
    failed_names[++failed] = name
    newline()
    print
    in_failure = 1
  }
  next
}

/^ +Start +[0-9]+: / { in_failure = 0; next }
/^[0-9]+% tests passed/ { in_failure = 0; in_lists = 1; next }

# A failed test's output, in full.
in_failure { print; next }

# ctest's own closing lists and notes: the summary below says the same.
in_lists && (/^The following tests/ || /^\t/ || /^Total Test time/ || /^Errors while running CTest/ ||
             /^Output from these tests are in/ || /^Use "--rerun-failed/ || /^$/) { next }
/^Internal ctest changing into directory/ || /^Test project / || /^$/ { next }

# Anything else ctest says (no tests found, an executable missing) is shown as it is.
{ newline(); print }

END {
  newline()
  if (skipped > 0 && logfile != "") read_reasons()
  for (i = 1; i <= failed; i++) print "Failed: " failed_names[i]
  for (i = 1; i <= skipped; i++) {
    name = skipped_names[i]
    print "Skipped: " name ": " ((name in reason) ? reason[name] : "no reason given")
  }
  printf "%d passed, %d failed, %d skipped\n", passed, failed, skipped
  exit (failed > 0) ? 1 : 0
}
