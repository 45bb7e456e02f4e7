// The case statement. Compiled shape (c, o, e, z: the indexes of the calls):
//
//   c-1 Literal(z)   c runcase       (runcase drops the Literal: the same as drop)
//   test code        o-1 Literal(e)  o runof
//   clause body      e-1 Literal(c-1) e runendof
//   ... more clauses, the default code
//   z runendcase                      (does nothing: the same as nop)
//
// A failed test continues after its clause's runendof; every runendof reaches the end
// through the case Literal, which `endcase` patches once.
#include "words/compiler/case.h"

#include "core/interpreter.h"
#include "words/compiler/arithmetic.h"
#include "words/compiler/control.h"

namespace forth {

// ( -- ) compiles Literal(placeholder) runcase and pushes the case pair.
void Case(Interpreter& in) {
  if (!in.CompileState()) {
    Drop(in);
    return;
  }
  in.CompileLiteral(0);
  Cell c = CompileRunTime(in, "runcase");
  in.PushAux(c);
  in.PushAux(MarkerOf(in, "runcase"));
}

// ( selector value T -- ) a match consumes both and runs the clause; otherwise the
// selector stays and execution continues after the clause (T, its runendof).
void RunOf(Interpreter& in) {
  Cell target = in.PopData();
  Cell value = in.PopData();
  Cell selector = in.PopData();
  if (value == selector) return;
  in.PushData(selector);
  JumpTo(in, target);
}

// ( -- ) compiles Literal(placeholder) runof and pushes the clause pair.
void Of(Interpreter& in) {
  if (!in.CompileState()) {
    RunOf(in);
    return;
  }
  in.CompileLiteral(0);
  Cell o = CompileRunTime(in, "runof");
  in.PushAux(o);
  in.PushAux(MarkerOf(in, "runof"));
}

// ( c-1 -- ) continues after the element that the case Literal names (the runendcase).
void RunEndof(Interpreter& in) {
  Cell case_literal = in.PopData();
  JumpTo(in, OperandAt(in, in.PeekReturn(0).word, case_literal));
}

// ( -- ) takes the clause pair, keeps the case pair below it, compiles
// Literal(c-1) runendof and points the clause's `of` at it.
void Endof(Interpreter& in) {
  if (!in.CompileState()) {
    RunEndof(in);
    return;
  }
  in.PopAux();
  Cell o = in.PopAux();
  Cell marker = in.PopAux();
  Cell c = in.PopAux();
  in.PushAux(c);
  in.PushAux(marker);
  in.CompileLiteral(Offset(c, -1));
  Cell e = CompileRunTime(in, "runendof");
  Cell of_literal = Offset(o, -1);
  if (of_literal >= 0) in.Patch(of_literal, e);
}

// ( -- ) compiles runendcase and points the case Literal at it.
void Endcase(Interpreter& in) {
  if (!in.CompileState()) return;
  in.PopAux();
  Cell c = in.PopAux();
  Cell z = CompileRunTime(in, "runendcase");
  Cell case_literal = Offset(c, -1);
  if (case_literal >= 0) in.Patch(case_literal, z);
}

}  // namespace forth
