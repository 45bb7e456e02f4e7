// The words of the interpreter itself: `nop` and `bye`.
#pragma once

#include "core/forward.h"

namespace forth {

// ( -- ) does nothing; its word also marks data records on the return stack.
void Nop(Interpreter&);
// ( -- ) ends the process at once with status 0, after flushing the files.
void Bye(Interpreter&);

}  // namespace forth
