// Trace output of the object system: formatted debug messages, and the forms in which
// trace lines print cells ("%lx" for addresses and handles, "%li" for numbers).
#pragma once

#include "core/forward.h"

namespace forth {

// When tracing is on: " << debug: ", the formatted text and the short trace tail.
void Trace(Interpreter& in, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A cell as the argument of "%lx".
inline unsigned long Hex(Cell value) { return static_cast<UCell>(value); }
// A cell as the argument of "%li".
inline long Signed(Cell value) { return value; }

}  // namespace forth
