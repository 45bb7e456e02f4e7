// Source files and evaluation: `include` `ReadEntireFile` `evaluate`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void ReadEntireFile(Interpreter&);
void Include(Interpreter&);
void Evaluate(Interpreter&);

}  // namespace forth::words
