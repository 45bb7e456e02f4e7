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
  // Always 0: a record is 16 whole bytes, copied in one move.
  std::int32_t spare = 0;
  bool operator==(const ReturnRecord& other) const { return word == other.word && index == other.index; }
};

}  // namespace forth
