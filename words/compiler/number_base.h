// The number base and `>number`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void BaseAddress(Interpreter&);
void Hex(Interpreter&);
void Decimal(Interpreter&);
void Octal(Interpreter&);
void ToNumber(Interpreter&);

}  // namespace forth::words
