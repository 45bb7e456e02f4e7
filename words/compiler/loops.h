// Counted loops: `do` / `?do` ... `loop` / `+loop`, with `i`, `j`, `leave` and `unloop`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void RunDo(Interpreter&);
void Do(Interpreter&);
void QuestionRunDo(Interpreter&);
void QuestionDo(Interpreter&);
void RunLoop(Interpreter&);
void Loop(Interpreter&);
void PlusRunLoop(Interpreter&);
void PlusLoop(Interpreter&);
void RunI(Interpreter&);   // also runj
void LoopI(Interpreter&);  // `i`
void LoopJ(Interpreter&);  // `j`
void RunLeave(Interpreter&);
void Leave(Interpreter&);
void RunUnloop(Interpreter&);
void Unloop(Interpreter&);

}  // namespace forth::words
