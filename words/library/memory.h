// Memory and cell words: fetches and stores through checked addresses, fill and move,
// cell and character units, and block sizes.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Fetch(Interpreter&);
void Store(Interpreter&);
void CStore(Interpreter&);
void CFetch(Interpreter&);
void WStore(Interpreter&);
void WFetch(Interpreter&);
void PlusStore(Interpreter&);
void TwoStore(Interpreter&);
void TwoFetch(Interpreter&);
void MSize(Interpreter&);
void Fill(Interpreter&);
void Move(Interpreter&);
void CellConstant(Interpreter&);
void CellPlus(Interpreter&);
void Cells(Interpreter&);
void Chars(Interpreter&);

}  // namespace forth::words
