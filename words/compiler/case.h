// The case statement: `case` ... x `of` ... `endof` ... `endcase`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Case(Interpreter&);
void RunOf(Interpreter&);
void Of(Interpreter&);
void RunEndof(Interpreter&);
void Endof(Interpreter&);
void Endcase(Interpreter&);

}  // namespace forth::words
