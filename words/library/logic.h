// Comparison, logic and small arithmetic words on single cells.
#pragma once

#include "core/forward.h"

namespace forth {

void OnePlus(Interpreter&);
void OneMinus(Interpreter&);
void TwoStar(Interpreter&);
void TwoPlus(Interpreter&);
void TwoMinus(Interpreter&);
void TwoSlash(Interpreter&);
void Abs(Interpreter&);
void And(Interpreter&);
void Invert(Interpreter&);
void Or(Interpreter&);
void Xor(Interpreter&);
void RShift(Interpreter&);
void LShift(Interpreter&);
void Max(Interpreter&);
void Min(Interpreter&);
void Negate(Interpreter&);
void Less(Interpreter&);
void ULess(Interpreter&);
void NotEquals(Interpreter&);
void Equals(Interpreter&);
void Greater(Interpreter&);
void ZeroLess(Interpreter&);
void ZeroEquals(Interpreter&);
void ZeroGreater(Interpreter&);
void ZeroNotEquals(Interpreter&);
void GreaterEquals(Interpreter&);
void LessEquals(Interpreter&);
void Within(Interpreter&);
void True(Interpreter&);
void False(Interpreter&);

}  // namespace forth
