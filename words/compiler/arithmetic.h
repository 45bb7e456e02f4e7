// Integer arithmetic on single and double cells, the data-stack words and the number base.
#pragma once

#include "core/forward.h"

namespace forth {

void Drop(Interpreter&);
void Over(Interpreter&);
void Swap(Interpreter&);
void Dup(Interpreter&);
void QuestionDup(Interpreter&);
void Rot(Interpreter&);
void MinusRot(Interpreter&);
void Plus(Interpreter&);
void Minus(Interpreter&);
void Star(Interpreter&);
void StarSlash(Interpreter&);
void StarSlashMod(Interpreter&);
void Slash(Interpreter&);
void Mod(Interpreter&);
void SlashMod(Interpreter&);
void BaseAddress(Interpreter&);
void Hex(Interpreter&);
void Decimal(Interpreter&);
void Octal(Interpreter&);
void FmSlashMod(Interpreter&);
void SmSlashRem(Interpreter&);
void SToD(Interpreter&);
void MStar(Interpreter&);
void UmStar(Interpreter&);
void UmSlashMod(Interpreter&);
void ToNumber(Interpreter&);
void DPlus(Interpreter&);
void DNegate(Interpreter&);
void DZeroLess(Interpreter&);
void DMinus(Interpreter&);
void DZeroEquals(Interpreter&);
void DTwoStar(Interpreter&);
void DTwoSlash(Interpreter&);
void DMax(Interpreter&);
void DMin(Interpreter&);

}  // namespace forth
