// Integer arithmetic on single cells and the mixed single and double words.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Plus(Interpreter&);
void Minus(Interpreter&);
void Star(Interpreter&);
void StarSlash(Interpreter&);
void StarSlashMod(Interpreter&);
void Slash(Interpreter&);
void Mod(Interpreter&);
void SlashMod(Interpreter&);
// Dividing -7 by 2 leaves -4 on top of 1, because the quotient rounds down; SmSlashRem leaves -3
// on top of -1.
void FmSlashMod(Interpreter&);
void SmSlashRem(Interpreter&);
void SToD(Interpreter&);
void MStar(Interpreter&);
void UmStar(Interpreter&);
void UmSlashMod(Interpreter&);
void OnePlus(Interpreter&);
void OneMinus(Interpreter&);
void TwoPlus(Interpreter&);
void TwoMinus(Interpreter&);
void TwoStar(Interpreter&);
// Shifting rounds down: -3 becomes -2, whereas Slash by 2 gives -1.
void TwoSlash(Interpreter&);
// INT32_MIN stays unchanged, since its negation wraps.
void Abs(Interpreter&);
void Negate(Interpreter&);
void Max(Interpreter&);
void Min(Interpreter&);

}  // namespace forth::words
