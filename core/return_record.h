// A return-stack entry: a word and an element index (a return address), or, when the
// word is `nop`, a data record whose index holds the value that `>r` saved.
//
//   return stack (top last)
//   +-----------------+-----------------+-----+------------------+
//   | {nop, 0} base   | {caller, index} | ... | {word, index}    |
//   +-----------------+-----------------+-----+------------------+
#pragma once

#include "core/forward.h"

namespace forth {

struct ReturnRecord {
  Word* word = nullptr;
  Cell index = 0;
  bool operator==(const ReturnRecord&) const = default;
};

}  // namespace forth
