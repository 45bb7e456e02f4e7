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

#include "core/handler_toolkit.h"
#include "words/compiler/data_stack.h"

namespace forth::words {

// ( -- ) compiles Literal(placeholder) runcase and pushes the case pair.
void Case(Interpreter& in) {
  if (!in.CompileState()) {
    Drop(in);
    return;
  }
  in.CompileLiteral(0);
  Cell c = in.CompileRunTime(in.run_time.runcase);
  in.PushAux(c);
  in.PushAux(in.MarkerOf(in.run_time.runcase));
}

// ( selector value T -- ) a match consumes both and runs the clause; otherwise the
// selector stays and execution continues after the clause (T, its runendof).
void RunOf(Interpreter& in) {
  Cell target = in.PopData();
  Cell value = in.PopData();
  Cell selector = in.PopData();
  if (value == selector) return;
  in.PushData(selector);
  in.JumpTo(target);
}

// ( -- ) compiles Literal(placeholder) runof and pushes the clause pair.
void Of(Interpreter& in) {
  if (!in.CompileState()) {
    RunOf(in);
    return;
  }
  in.CompileLiteral(0);
  Cell o = in.CompileRunTime(in.run_time.runof);
  in.PushAux(o);
  in.PushAux(in.MarkerOf(in.run_time.runof));
}

// ( c-1 -- ) continues after the element that the case Literal names (the runendcase).
void RunEndof(Interpreter& in) {
  Cell case_literal = in.PopData();
  in.JumpTo(in.OperandAt(in.PeekReturn(0).word, case_literal));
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
  in.CompileLiteral(WrapAdd(c, -1));
  Cell e = in.CompileRunTime(in.run_time.runendof);
  Cell of_literal = WrapAdd(o, -1);
  if (of_literal >= 0) in.Patch(of_literal, e);
}

// ( -- ) compiles runendcase and points the case Literal at it.
void Endcase(Interpreter& in) {
  if (!in.CompileState()) return;
  in.PopAux();
  Cell c = in.PopAux();
  Cell z = in.CompileRunTime(in.run_time.runendcase);
  Cell case_literal = WrapAdd(c, -1);
  if (case_literal >= 0) in.Patch(case_literal, z);
}

}  // namespace forth::words
