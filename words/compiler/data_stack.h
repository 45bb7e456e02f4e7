// Data-stack words: rearranging, copying and dropping cells, `depth` and `.s`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Drop(Interpreter&);
void Dup(Interpreter&);
void Swap(Interpreter&);
void Over(Interpreter&);
void Rot(Interpreter&);
void MinusRot(Interpreter&);
void QuestionDup(Interpreter&);
void Nip(Interpreter&);
void Tuck(Interpreter&);
void Pick(Interpreter&);
void Roll(Interpreter&);
void TwoDup(Interpreter&);
void TwoDrop(Interpreter&);
void TwoSwap(Interpreter&);
void TwoOver(Interpreter&);
void Depth(Interpreter&);
void DotS(Interpreter&);

}  // namespace forth::words
