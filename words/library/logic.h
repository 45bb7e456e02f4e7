// Comparison and logic words on single cells.
#pragma once

#include "core/forward.h"

namespace forth::words {

void And(Interpreter&);
void Or(Interpreter&);
void Xor(Interpreter&);
void Invert(Interpreter&);
// A count of 32 leaves x unchanged, since 32 & 31 is 0.
void LShift(Interpreter&);
void RShift(Interpreter&);
void Less(Interpreter&);
void ULess(Interpreter&);
void Greater(Interpreter&);
void GreaterEquals(Interpreter&);
void LessEquals(Interpreter&);
void NotEquals(Interpreter&);
void Equals(Interpreter&);
void ZeroLess(Interpreter&);
void ZeroEquals(Interpreter&);
void ZeroNotEquals(Interpreter&);
void ZeroGreater(Interpreter&);
// Equal bounds give 0 for every x. With lo 5 and hi -5 the range wraps: 7 and -9 give 1, 0 gives
// 0.
void Within(Interpreter&);
void True(Interpreter&);
void False(Interpreter&);

}  // namespace forth::words
