// The words of the interpreter itself: `nop` and `bye`.
#pragma once

#include "core/forward.h"

namespace forth::words {

// ( -- ) does nothing; its word also marks data records on the return stack.
void Nop(Interpreter&);
// ( -- ) ends the program at once with status 0 through the host, after flushing the
// files; where the host lets the program go on, it does nothing more.
void Bye(Interpreter&);

}  // namespace forth::words
