// Aux-stack words.
#pragma once

#include "core/forward.h"

namespace forth::words {

void AuxFrom(Interpreter&);
void ToAux(Interpreter&);
void AuxSwap(Interpreter&);
void AuxOver(Interpreter&);
void AuxDrop(Interpreter&);
void AuxRot(Interpreter&);
void MinusAuxRot(Interpreter&);
void AuxFetch(Interpreter&);
void AuxNip(Interpreter&);
void AuxPick(Interpreter&);
void AuxTuck(Interpreter&);
// A bad position leaves the aux stack as it was, whereas AuxPick pushes 0 for one; n is popped
// from the data stack either way.
void AuxRoll(Interpreter&);
void AuxTwoDup(Interpreter&);
void AuxTwoDrop(Interpreter&);

}  // namespace forth::words
