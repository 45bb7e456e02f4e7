// Vocabulary and dictionary words, and `.s`.
#include "words/compiler/vocabulary.h"

#include <cstdio>

#include "core/interpreter.h"

namespace forth {

// ( -- ) writes the top ten cells in decimal, whatever the base; the stack is unchanged.
void DotS(Interpreter& in) {
  if (in.data.Empty()) {
    in.message += "empty stack";
  } else {
    in.message += "Stack: ";
    char number[16];
    for (std::size_t i = 0; i < in.data.Size() && i < 10; ++i) {
      std::snprintf(number, sizeof number, "%d ", in.data.At(i));
      in.message += number;
    }
  }
  in.EmitMessage();
  in.EmitNewline();
}

}  // namespace forth
