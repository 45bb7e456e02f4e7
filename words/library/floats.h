// Floating-point words: arithmetic, comparisons, stack words, elementary functions,
// conversion to and from cells, and printing.
#pragma once

#include "core/forward.h"

namespace forth::words {

void FStar(Interpreter&);
void FPlus(Interpreter&);
void FMinus(Interpreter&);
void FSlash(Interpreter&);
void DToF(Interpreter&);
// Truncates toward zero and keeps the low 32 bits: -2.7 gives -2 and 4294967301.0 gives 5. NaNs,
// infinities and magnitudes of 2^63 or more give 0.
void FToD(Interpreter&);
void FZeroLess(Interpreter&);
void FZeroEquals(Interpreter&);
void FLess(Interpreter&);
void FLessEquals(Interpreter&);
void FGreater(Interpreter&);
void FGreaterEquals(Interpreter&);
void FDrop(Interpreter&);
void FDup(Interpreter&);
void FNip(Interpreter&);
void FRoll(Interpreter&);
void FPick(Interpreter&);
void FOver(Interpreter&);
void FRot(Interpreter&);
void MinusFRot(Interpreter&);
void FTuck(Interpreter&);
void FStarStar(Interpreter&);
void FAbs(Interpreter&);
void FACos(Interpreter&);
void FCosh(Interpreter&);
void FCos(Interpreter&);
void FASin(Interpreter&);
void FSin(Interpreter&);
void FSinCos(Interpreter&);
void FSinh(Interpreter&);
void FATan(Interpreter&);
void FTan(Interpreter&);
void FTanh(Interpreter&);
void FATan2(Interpreter&);
void FExp(Interpreter&);
void FLn(Interpreter&);
void FLog(Interpreter&);
void FSqrt(Interpreter&);
void FDot(Interpreter&);
// With a NaN in either operand the result is r1, the deeper one, so order matters: NaN 1.0 gives
// NaN, 1.0 NaN gives 1.0.
void FMin(Interpreter&);
// A NaN makes r1 > r2 false, so the result is r2, the top operand, unlike FMin.
void FMax(Interpreter&);
void FNegate(Interpreter&);

}  // namespace forth::words
