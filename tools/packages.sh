# Sourced by run.sh and test.sh: installs the Debian packages a purpose needs when the
# machine lacks them (through apt-get, with sudo when not run as root).
#   run   building and running: g++, make, CMake, libedit (line editing at a terminal)
#   test  the same and GoogleTest (the unit tests), tmux (the terminal test) and man-db
#         (the installed man page)

install_missing() {
  local purpose=$1 missing=()
  command -v g++ >/dev/null || missing+=(g++)
  command -v make >/dev/null || missing+=(make)
  command -v cmake >/dev/null || missing+=(cmake)
  [ -f /usr/include/editline/readline.h ] || missing+=(libedit-dev)
  if [ "$purpose" == test ]; then
    [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    command -v tmux >/dev/null || missing+=(tmux)
    command -v man >/dev/null || missing+=(man-db)
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if ! command -v apt-get >/dev/null || { [ ${#sudo[@]} -gt 0 ] && ! command -v sudo >/dev/null; }; then
    echo "Missing: ${missing[*]} (Debian package names); install them and run this again." >&2
    return 1
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}
