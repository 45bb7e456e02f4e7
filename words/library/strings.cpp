// String words and the words that reach the input line and interpreter cells.
#include "words/library/strings.h"

#include "core/interpreter.h"

namespace forth {

// ( -- n ) the number of cells before this push.
void Depth(Interpreter& in) { in.PushData(static_cast<Cell>(in.data.Size())); }

}  // namespace forth
