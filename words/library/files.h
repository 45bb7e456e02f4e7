// Words that reach beyond the current input line: source files, evaluation of texts in
// memory, the trace switch and its annotations, the clock, `find` and `release`.
#pragma once

#include "core/forward.h"

namespace forth {

void TraceOn(Interpreter&);
void TraceOff(Interpreter&);
void AddTrace(Interpreter&);
void ReadEntireFile(Interpreter&);
void Include(Interpreter&);
void TimeAndDate(Interpreter&);
void Find(Interpreter&);
void Release(Interpreter&);
void Evaluate(Interpreter&);

}  // namespace forth
