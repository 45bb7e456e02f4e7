#!/usr/bin/env bash
# tools/check-walls and tools/check-links on a small tree of their own, with a file on each
# floor using what it may: the clean tree passes both, and each crossing of a wall, made one
# at a time, fails the check that must see it, naming the file and the floors. Includes are
# tried in every form the compiler reads (quoted, angle brackets, through "..", through a
# macro), symbols as a hand-written declaration called across a wall or a weak default
# overridden from above; a weak symbol defined on two floors, an object left over from a
# removed source and a build folder inside the tree are no crossings.
# Usage: walls_test.sh <tools folder> <C++ compiler>
set -euo pipefail
tools=$(realpath "$1")
cxx=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Writes a file of the tree under construction (its folders made as needed).
put() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

# Compiles every C++ source of the floors where CMake puts its object, when the object is
# older than the source: <folder>/CMakeFiles/<target>.dir/<file>.o.
build_objects() {
  local source object
  while IFS= read -r source; do
    case "$source" in
      tests/*) object="$tree/build/tests/CMakeFiles/t.dir/${source#tests/}.o" ;;
      *) object="$tree/build/CMakeFiles/lib.dir/$source.o" ;;
    esac
    [ "$object" -nt "$tree/$source" ] && continue
    mkdir -p "$(dirname "$object")"
    "$cxx" -std=c++17 -O0 -I"$tree" -c "$tree/$source" -o "$object"
  done < <(cd "$tree" && find core objects words system app tests -name '*.cpp')
}

tree="$dir/clean"
mkdir -p "$tree/tools" "$tree/bench"
cp "$tools/check-walls" "$tools/check-links" "$tools/floors.sh" "$tree/tools/"
put bench/run.sh 'echo timing'
put core/base.h 'int Base();'
put core/base.cpp '#include "core/base.h"
#include <vector>
int Base() { return static_cast<int>(std::vector<int>(1).size()); }
__attribute__((weak)) int Shared() { return 1; }'
put core/uses_shared.cpp 'int Shared();
int UsesShared() { return Shared(); }'
put core/interpreter.h 'int Interpret();'
put core/interpreter.cpp '#include "core/interpreter.h"
int Interpret() { return 2; }'
put core/host.h 'int HostWrite();'
put core/host.cpp '#include "core/host.h"
int HostWrite() { return 3; }'
put objects/object.h 'int Object();'
put objects/object.cpp '#include "objects/object.h"
#include "core/interpreter.h"
int Object() { return Interpret(); }'
put words/compiler/word.h 'int Word();'
put words/compiler/word.cpp '#include "words/compiler/word.h"
#include <core/base.h>
int Word() { return Base(); }
__attribute__((weak)) int Shared() { return 4; }'
put words/library/library.h 'int Library();'
put words/library/library.cpp '#include "words/library/library.h"
#include "core/base.h"
int Library() { return Base(); }'
put system/session.h 'int Session();'
put system/session.cpp '#include "system/session.h"
#include "objects/object.h"
#include "words/compiler/word.h"
#include "words/library/library.h"
int Session() { return Object() + Word() + Library(); }'
put app/console.h 'int Console();'
put app/console.cpp '#include "app/console.h"
#include "core/host.h"
int Console() { return HostWrite(); }'
put app/main.cpp '#include "app/console.h"
#include "system/session.h"
int main() { return Session() + Console(); }'
put tests/unit/anything.cpp '#include "app/console.h"
#include "core/interpreter.h"
#include "words/compiler/word.h"
int Anything() { return Console() + Interpret() + Word(); }'
# A build folder in the tree holds C++ of its own that is no floor's.
put build/CMakeCache.txt ''
put build/CMakeFiles/CompilerIdCXX/id.cpp '#include "words/compiler/word.h"'
# Left over from a source since removed: it would cross a wall, but is no longer built.
put core/gone.cpp 'int Word();
int Gone() { return Word(); }'
build_objects
rm "$tree/core/gone.cpp"

failures=0
# Runs a check (with its arguments) on a copy of the clean tree changed by a shell command,
# expecting it to pass (an empty pattern) or to fail with a line matching the pattern.
try() {
  local name=$1 check=$2 change=$3 pattern=$4 status=0
  rm -rf "$dir/tree"
  cp -a "$dir/clean" "$dir/tree"
  tree="$dir/tree"
  (cd "$tree" && eval "$change")
  case "$check" in check-links*) build_objects ;; esac
  (cd "$tree" && eval "tools/$check") >"$dir/out" 2>&1 || status=$?
  if [ -z "$pattern" ] && [ "$status" -ne 0 ]; then
    echo "FAIL: $name: $check failed"
  elif [ -n "$pattern" ] && [ "$status" -eq 0 ]; then
    echo "FAIL: $name: $check passed"
  elif [ -n "$pattern" ] && ! grep -qE -- "$pattern" "$dir/out"; then
    echo "FAIL: $name: no line matching: $pattern"
  else
    return 0
  fi
  sed 's/^/    /' "$dir/out"
  failures=$((failures + 1))
}

try "the clean tree's includes" check-walls : ''
try "the clean tree's objects" check-links : ''
try "an angle-bracket include of words/ in core/" check-walls \
  'echo "#include <words/compiler/word.h>" >>core/base.cpp' \
  '^check-walls: core/base.cpp:5 includes <words/compiler/word.h>: core/ may not use words/compiler/$'
try "app/ including core/interpreter.h" check-walls \
  'echo "#include \"core/interpreter.h\"" >>app/main.cpp' \
  'app/main.cpp:4 includes "core/interpreter.h": app/ may use below it only system/session.h core/host.h core/config.h core/text_file.h$'
try "a word family including another" check-walls \
  'echo "#include \"words/compiler/word.h\"" >>words/library/library.cpp' \
  'words/library/library.cpp:4 .*words/library/ may not use words/compiler/$'
try "objects/ including system/" check-walls \
  'echo "  #  include   <system/session.h>" >>objects/object.cpp' \
  'objects/object.cpp:4 includes <system/session.h>: objects/ may not use system/$'
try "core/ reaching up through .." check-walls \
  'echo "#include \"../system/session.h\"" >>core/interpreter.cpp' \
  'core/interpreter.cpp:3 includes "../system/session.h" \(system/session.h\): core/ may not use system/$'
try "an include through a macro" check-walls \
  'printf "#define UP <words/compiler/word.h>\n#include UP\n" >>core/host.cpp' \
  'core/host.cpp:4 includes UP, which names no header directly$'
try "C++ in bench/" check-walls 'echo "int Timer();" >bench/timer.h' 'bench/timer.h: bench/ holds no C++'
try "a function of words/ declared by hand in core/" check-links \
  'printf "int Word();\nint Up() { return Word(); }\n" >>core/host.cpp' \
  '^check-links: core/host.cpp refers to Word\(\), defined in words/compiler/word.cpp$'
try "app/ calling core/interpreter.cpp through its own declaration" check-links \
  'printf "int Interpret();\nint Also() { return Interpret(); }\n" >>app/console.cpp' \
  'app/console.cpp refers to Interpret\(\), defined in core/interpreter.cpp$'
try "a word family calling the object system" check-links \
  'printf "int Object();\nint Across() { return Object(); }\n" >>words/library/library.cpp' \
  'words/library/library.cpp refers to Object\(\), defined in objects/object.cpp$'
try "a weak default in core/ overridden from words/" check-links \
  'sed -i "s/__attribute__((weak)) //" words/compiler/word.cpp' \
  '^check-links: core/uses_shared.cpp refers to Shared\(\), defined in words/compiler/word.cpp \(over the weak definition in core/base.cpp\)$'
try "a folder that holds no build" "check-links empty" 'mkdir empty' '^check-links: no object files of core/ in .*/empty: build it first$'

[ "$failures" -eq 0 ] || exit 1
echo "ok"
