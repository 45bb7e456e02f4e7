// Conditionals and indefinite loops.
#pragma once

#include "core/forward.h"

namespace forth::words {

void RunIf(Interpreter&);
void If(Interpreter&);
void RunElse(Interpreter&);  // also runrepeat and runagain
void Else(Interpreter&);
void Then(Interpreter&);
void Begin(Interpreter&);
void RunUntil(Interpreter&);  // also runwhile
void Until(Interpreter&);
void While(Interpreter&);
void Repeat(Interpreter&);
void Again(Interpreter&);

}  // namespace forth::words
