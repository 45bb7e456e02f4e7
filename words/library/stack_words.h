// Return-stack words, the aux stack used as a second data stack, and the data-stack
// words that rearrange pairs and reach below the top.
#pragma once

#include "core/forward.h"

namespace forth {

void ToR(Interpreter&);
void RFrom(Interpreter&);
void RFetch(Interpreter&);
void Nip(Interpreter&);
void Pick(Interpreter&);
void Tuck(Interpreter&);
void Roll(Interpreter&);
void TwoDup(Interpreter&);
void TwoDrop(Interpreter&);
void TwoSwap(Interpreter&);
void TwoOver(Interpreter&);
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
void AuxRoll(Interpreter&);
void AuxTwoDup(Interpreter&);
void AuxTwoDrop(Interpreter&);

}  // namespace forth
