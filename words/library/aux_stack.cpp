// Aux-stack words: the aux stack used as a second data stack. Every word pops all its
// operands first, top first (a missing one reports the underflow and reads as 0), then
// pushes its results.
#include "words/library/aux_stack.h"

#include "core/handler_toolkit.h"

namespace forth::words {

// ( -- x ) A:( x -- )
void AuxFrom(Interpreter& in) { in.PushData(in.PopAux()); }

// ( x -- ) A:( -- x )
void ToAux(Interpreter& in) { in.PushAux(in.PopData()); }

// The permutations of the data-stack words with the same names (core/stack_permutations.h).
void AuxSwap(Interpreter& in) { PermuteAux<permutations::Swap>(in); }
void AuxOver(Interpreter& in) { PermuteAux<permutations::Over>(in); }
// Also `structure;`, which closes the open structure.
void AuxDrop(Interpreter& in) { PermuteAux<permutations::Drop>(in); }
void AuxRot(Interpreter& in) { PermuteAux<permutations::Rot>(in); }
void MinusAuxRot(Interpreter& in) { PermuteAux<permutations::MinusRot>(in); }
void AuxNip(Interpreter& in) { PermuteAux<permutations::Nip>(in); }
void AuxTuck(Interpreter& in) { PermuteAux<permutations::Tuck>(in); }
void AuxTwoDup(Interpreter& in) { PermuteAux<permutations::TwoDup>(in); }
void AuxTwoDrop(Interpreter& in) { PermuteAux<permutations::TwoDrop>(in); }

// ( -- x ) A:( x -- x )
void AuxFetch(Interpreter& in) {
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushData(x);
}

// ( n -- ) A:( ... -- ... xn )
void AuxPick(Interpreter& in) {
  Cell n = in.PopData();
  in.PushAux(ValidPosition(in, n, in.aux.Size()) ? in.aux.At(static_cast<std::size_t>(n)) : 0);
}

// ( n -- ) the aux cell at position n moves to the top.
void AuxRoll(Interpreter& in) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.aux.Size())) return;
  Cell x = in.aux.At(static_cast<std::size_t>(n));
  in.aux.Erase(static_cast<std::size_t>(n));
  in.PushAux(x);
}

}  // namespace forth::words
