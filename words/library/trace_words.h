// Trace words: `traceon` `traceoff` `addtrace`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void TraceOn(Interpreter&);
void TraceOff(Interpreter&);
void AddTrace(Interpreter&);

}  // namespace forth::words
