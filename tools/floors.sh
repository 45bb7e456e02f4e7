# Sourced by check-walls and check-links: the floors of the source tree and which may use
# which, written once. A file uses another by including it, an object file by referring to
# a symbol another object defines.
#   core/                      the ground floor (its engines in core/engine/): uses only itself
#   objects/, words/compiler/,
#   words/library/             use core/, never each other
#   system/                    uses all of those
#   app/                       uses itself and the allow-list below, nothing else
#   tests/                     may use anything
# C++ lives on these floors only: bench/, tools/ and every other folder hold none.

# What app/ may use of the floors below it: the session, the host interface, the limits and
# the reading of a text file. A name stands for its header and the source beside it.
app_allowed=(system/session core/host core/config core/text_file)

# Sets floor to the floor that path $1 (from the root of the tree) lies on, words/ counted by
# its subfolder; empty off the floors. (No subshell: the checks ask it thousands of times.)
floor_of() {
  case "$1" in
    words/compiler/*) floor=words/compiler ;;
    words/library/*) floor=words/library ;;
    core/* | objects/* | system/* | app/* | tests/*) floor=${1%%/*} ;;
    *) floor= ;;
  esac
}

# Whether file $1 may use file $2 (paths from the root of the tree).
may_use() {
  local from to allowed
  floor_of "$1"
  from=$floor
  floor_of "$2"
  to=$floor
  [ -n "$from" ] || return 1
  [ "$from" = "$to" ] && return 0
  case "$from" in
    tests) return 0 ;;
    objects | words/compiler | words/library) [ "$to" = core ] ;;
    system) case "$to" in core | objects | words/compiler | words/library) return 0 ;; *) return 1 ;; esac ;;
    app)
      for allowed in "${app_allowed[@]}"; do [ "${2%.*}" = "$allowed" ] && return 0; done
      return 1
      ;;
    *) return 1 ;;
  esac
}
