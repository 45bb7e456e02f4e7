// Double-cell arithmetic and comparisons.
#pragma once

#include "core/forward.h"

namespace forth::words {

void DPlus(Interpreter&);
void DMinus(Interpreter&);
void DNegate(Interpreter&);
void DZeroLess(Interpreter&);
void DZeroEquals(Interpreter&);
void DTwoStar(Interpreter&);
// Rounds toward negative infinity, since the shift keeps the sign: -3 becomes -2, where a
// truncating division gives -1.
void DTwoSlash(Interpreter&);
void DMax(Interpreter&);
void DMin(Interpreter&);

}  // namespace forth::words
