// Text and number output, and pictured numeric output.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Dot(Interpreter&);
void UDot(Interpreter&);
void DDot(Interpreter&);
void DuDot(Interpreter&);
void Emit(Interpreter&);
void Cr(Interpreter&);
void Space(Interpreter&);
void Spaces(Interpreter&);
void PrintString(Interpreter&);
void Type(Interpreter&);
// Opens a pictured number; the number, hold and sign words then add characters from right to left,
// lowest digit first, until NumberSignGreater closes it and yields the text.
void LessNumberSign(Interpreter&);
void NumberSign(Interpreter&);
void NumberSignS(Interpreter&);
void Hold(Interpreter&);
void Sign(Interpreter&);
void NumberSignGreater(Interpreter&);

}  // namespace forth::words
