// The class listing: a class's own data members and methods, as `(decompile)-class`
// prints them.
#pragma once

#include "core/forward.h"

namespace forth::words {

// ( -- ) class name: prints the listing of the class; an unknown class prints nothing.
void DecompileClass(Interpreter&);

}  // namespace forth::words
