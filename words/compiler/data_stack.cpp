// Data-stack words. Every word pops all its operands first, top first (a missing one
// reports the underflow and reads as 0), then pushes its results.
#include "words/compiler/data_stack.h"

#include "core/handler_toolkit.h"

namespace forth::words {

// The permutations, as core/stack_permutations.h writes them.
void Drop(Interpreter& in) { PermuteData<permutations::Drop>(in); }
void Dup(Interpreter& in) { PermuteData<permutations::Dup>(in); }
void Swap(Interpreter& in) { PermuteData<permutations::Swap>(in); }
void Over(Interpreter& in) { PermuteData<permutations::Over>(in); }
void Rot(Interpreter& in) { PermuteData<permutations::Rot>(in); }
void MinusRot(Interpreter& in) { PermuteData<permutations::MinusRot>(in); }
void Nip(Interpreter& in) { PermuteData<permutations::Nip>(in); }
void Tuck(Interpreter& in) { PermuteData<permutations::Tuck>(in); }
void TwoDup(Interpreter& in) { PermuteData<permutations::TwoDup>(in); }
void TwoDrop(Interpreter& in) { PermuteData<permutations::TwoDrop>(in); }
void TwoSwap(Interpreter& in) { PermuteData<permutations::TwoSwap>(in); }
void TwoOver(Interpreter& in) { PermuteData<permutations::TwoOver>(in); }

// ( x -- x x ) or ( 0 -- 0 )
void QuestionDup(Interpreter& in) {
  Cell x = in.PopData();
  in.PushData(x);
  if (x != 0) in.PushData(x);
}

// ( ... n -- ... xn )
void Pick(Interpreter& in) {
  Cell n = in.PopData();
  in.PushData(ValidPosition(in, n, in.data.Size()) ? in.data.At(static_cast<std::size_t>(n)) : 0);
}

// ( ... n -- ... ) the cell at position n moves to the top.
void Roll(Interpreter& in) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.data.Size())) return;
  Cell x = in.data.At(static_cast<std::size_t>(n));
  in.data.Erase(static_cast<std::size_t>(n));
  in.PushData(x);
}

// ( -- n ) the number of cells before this push.
void Depth(Interpreter& in) { in.PushData(static_cast<Cell>(in.data.Size())); }

// ( -- ) writes the top ten cells in decimal, whatever the base; the stack is unchanged.
void DotS(Interpreter& in) {
  if (in.data.Empty()) {
    in.message += "empty stack";
  } else {
    in.message += "Stack: ";
    AppendTopCells(in.data, in.message);
  }
  in.EmitMessage();
  in.EmitNewline();
}

}  // namespace forth::words
