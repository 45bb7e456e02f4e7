#!/usr/bin/env bash
# The installed program: `cmake --install` of the build into a scratch prefix puts the
# binary, the man page and the documentation in place; the installed forth runs the
# README's first tour lines from a directory of its own, and `man -l` renders the page
# without a warning, with its sections. Skipped (status 77) when man is missing.
# Usage: install_test.sh <build dir>
set -euo pipefail

build=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefix="$dir/prefix"

fail() {
  echo "FAIL: $1"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$dir/install.log" || { cat "$dir/install.log"; fail "cmake --install failed"; }
for file in bin/forth share/man/man1/forth.1 share/doc/forth/words.md share/doc/forth/README.md \
  share/doc/forth/examples/loops.fs; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/forth" ] || fail "bin/forth is not executable"

mkdir "$dir/run"
(cd "$dir/run" && printf '%s\n' '2 3 + .' '7 2 /mod . .' 'hex ff . decimal' '1 2 3 .s' |
  "$prefix/bin/forth" >"$dir/console" 2>&1) || fail "the installed forth exited with status $?"
want='5 3 1 ff Stack: 3 2 1 '
[ "$(cat "$dir/run/InterpOut.txt")" == "$want" ] ||
  fail "the installed forth wrote \"$(cat "$dir/run/InterpOut.txt")\", not the tour's \"$want\""

if ! command -v man >/dev/null; then
  echo "Skipped: man is not installed (Debian man-db), so the page was not rendered"
  exit 77
fi
MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/forth.1" >"$dir/page" 2>"$dir/warnings" ||
  fail "man -l failed: $(cat "$dir/warnings")"
[ -s "$dir/warnings" ] && fail "man -l warns: $(cat "$dir/warnings")"
for section in NAME SYNOPSIS DESCRIPTION "LINE EDITING" ENVIRONMENT FILES "EXIT STATUS" "SEE ALSO"; do
  grep -qx "$section" "$dir/page" || fail "the page has no section $section"
done
for word in FORTH_ENGINE InterpOut.txt console_put.txt words.md; do
  grep -q "$word" "$dir/page" || fail "the page does not mention $word"
done
echo "ok"
