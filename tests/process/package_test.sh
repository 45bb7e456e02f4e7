#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` of the build makes forth_<version>_<arch>.deb whose
# control names the package and its libc dependency and whose files are the binary under
# /usr/bin, the man page and the documentation; the binary unpacked from it runs the
# README's first tour lines. Usage: package_test.sh <build dir>
set -euo pipefail

build=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $1"
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/out" >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$dir"/out/forth_*_*.deb)
[ -f "${debs[0]}" ] || fail "no forth_<version>_<arch>.deb in $(ls "$dir/out")"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" == forth ] || fail "the package is not named forth"
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )libc6( |,|$)' || fail "the package does not depend on libc6"
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$dir/contents"
for file in ./usr/bin/forth ./usr/share/man/man1/forth.1 ./usr/share/doc/forth/words.md \
  ./usr/share/doc/forth/README.md ./usr/share/doc/forth/examples/loops.fs; do
  grep -qxF "$file" "$dir/contents" || fail "the package holds no $file"
done

dpkg-deb -x "$deb" "$dir/root"
mkdir "$dir/run"
(cd "$dir/run" && printf '%s\n' '2 3 + .' ': square dup * ;   5 square .' | "$dir/root/usr/bin/forth" >/dev/null) ||
  fail "the packaged forth exited with status $?"
[ "$(cat "$dir/run/InterpOut.txt")" == "5 25 " ] || fail "the packaged forth wrote \"$(cat "$dir/run/InterpOut.txt")\""
echo "ok"
