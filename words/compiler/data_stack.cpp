// Data-stack words. Every word pops all its operands first, top first (a missing one
// reports the underflow and reads as 0), then pushes its results.
#include "words/compiler/data_stack.h"

#include "core/handler_toolkit.h"

namespace forth::words {

// ( x -- )
void Drop(Interpreter& in) { in.PopData(); }

// ( x -- x x )
void Dup(Interpreter& in) {
  Cell x = in.PopData();
  in.PushData(x);
  in.PushData(x);
}

// ( x1 x2 -- x2 x1 )
void Swap(Interpreter& in) {
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x2);
  in.PushData(x1);
}

// ( x1 x2 -- x1 x2 x1 )
void Over(Interpreter& in) {
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x1);
  in.PushData(x2);
  in.PushData(x1);
}

// ( x1 x2 x3 -- x2 x3 x1 )
void Rot(Interpreter& in) {
  Cell x3 = in.PopData();
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x2);
  in.PushData(x3);
  in.PushData(x1);
}

// ( x1 x2 x3 -- x3 x1 x2 )
void MinusRot(Interpreter& in) {
  Cell x3 = in.PopData();
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x3);
  in.PushData(x1);
  in.PushData(x2);
}

// ( x -- x x ) or ( 0 -- 0 )
void QuestionDup(Interpreter& in) {
  Cell x = in.PopData();
  in.PushData(x);
  if (x != 0) in.PushData(x);
}

// ( x y -- y )
void Nip(Interpreter& in) {
  Cell y = in.PopData();
  in.PopData();
  in.PushData(y);
}

// ( x y -- y x y )
void Tuck(Interpreter& in) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(y);
  in.PushData(x);
  in.PushData(y);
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

// ( x y -- x y x y )
void TwoDup(Interpreter& in) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(x);
  in.PushData(y);
  in.PushData(x);
  in.PushData(y);
}

// ( x y -- )
void TwoDrop(Interpreter& in) {
  in.PopData();
  in.PopData();
}

// ( a b c d -- c d a b )
void TwoSwap(Interpreter& in) {
  Cell d = in.PopData();
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(c);
  in.PushData(d);
  in.PushData(a);
  in.PushData(b);
}

// ( a b c d -- a b c d a b )
void TwoOver(Interpreter& in) {
  Cell d = in.PopData();
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(a);
  in.PushData(b);
  in.PushData(c);
  in.PushData(d);
  in.PushData(a);
  in.PushData(b);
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
