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

// A:( x y -- y x )
void AuxSwap(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(x);
}

// A:( x y -- x y x )
void AuxOver(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushAux(y);
  in.PushAux(x);
}

// A:( x -- ) also `structure;`, which closes the open structure.
void AuxDrop(Interpreter& in) { in.PopAux(); }

// A:( x y z -- y z x )
void AuxRot(Interpreter& in) {
  Cell z = in.PopAux();
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(z);
  in.PushAux(x);
}

// A:( x y z -- z x y )
void MinusAuxRot(Interpreter& in) {
  Cell z = in.PopAux();
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(z);
  in.PushAux(x);
  in.PushAux(y);
}

// ( -- x ) A:( x -- x )
void AuxFetch(Interpreter& in) {
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushData(x);
}

// A:( x y -- y )
void AuxNip(Interpreter& in) {
  Cell y = in.PopAux();
  in.PopAux();
  in.PushAux(y);
}

// ( n -- ) A:( ... -- ... xn )
void AuxPick(Interpreter& in) {
  Cell n = in.PopData();
  in.PushAux(ValidPosition(in, n, in.aux.Size()) ? in.aux.At(static_cast<std::size_t>(n)) : 0);
}

// A:( x y -- y x y )
void AuxTuck(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(y);
  in.PushAux(x);
  in.PushAux(y);
}

// ( n -- ) the aux cell at position n moves to the top.
void AuxRoll(Interpreter& in) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.aux.Size())) return;
  Cell x = in.aux.At(static_cast<std::size_t>(n));
  in.aux.Erase(static_cast<std::size_t>(n));
  in.PushAux(x);
}

// A:( x y -- x y x y )
void AuxTwoDup(Interpreter& in) {
  Cell y = in.PopAux();
  Cell x = in.PopAux();
  in.PushAux(x);
  in.PushAux(y);
  in.PushAux(x);
  in.PushAux(y);
}

// A:( x y -- )
void AuxTwoDrop(Interpreter& in) {
  in.PopAux();
  in.PopAux();
}

}  // namespace forth::words
