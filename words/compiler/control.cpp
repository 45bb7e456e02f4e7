// Conditionals (`if` `else` `then`) and indefinite loops (`begin` `until`, `begin` `while`
// `repeat`, `begin` `again`). The compile-time words are immediate: they compile
// placeholder Literals and calls to the run-time words, keep a control pair (a value
// below a marker) per open structure on the aux stack, and patch the placeholders when
// the structure closes. The run-time words branch by rewriting their caller's return
// record; they never jump themselves.
#include "words/compiler/control.h"

#include "core/control_structures.h"
#include "core/handler_toolkit.h"

namespace forth::words {

// ( flag Y X -- ) a false flag branches to the false part after `else` (Y) or to `then` (X).
void RunIf(Interpreter& in) {
  Cell x = in.PopData();
  Cell y = in.PopData();
  Cell flag = in.PopData();
  if (flag != 0) return;
  if (Cell target = RunIfTarget(y, x); target >= 0) in.JumpTo(target);
}

// ( -- ) compiles Literal(Y) Literal(X) runif, both placeholders -1; pushes the pairs
// (i, runif) and (-1, runelse), the latter standing for the `else` not yet seen.
void If(Interpreter& in) {
  if (!in.CompileState()) {
    RunIf(in);
    return;
  }
  in.CompileLiteral(-1);
  in.CompileLiteral(-1);
  Cell i = in.CompileRunTime(in.run_time.runif);
  in.PushAux(i);
  in.PushAux(in.MarkerOf(in.run_time.runif));
  in.PushAux(-1);
  in.PushAux(in.MarkerOf(in.run_time.runelse));
}

// ( T -- ) continues after element T.
void RunElse(Interpreter& in) { in.JumpTo(in.PopData()); }

// ( -- ) compiles Literal(Z) runelse; the `if` branches here (Y) when its flag is false.
void Else(Interpreter& in) {
  if (!in.CompileState()) {
    RunElse(in);
    return;
  }
  in.PopAux();
  in.PopAux();
  in.PopAux();
  Cell i = in.PopAux();
  in.PushAux(i);
  in.PushAux(in.MarkerOf(in.run_time.runif));
  in.CompileLiteral(-1);
  Cell j = in.CompileRunTime(in.run_time.runelse);
  in.Patch(WrapAdd(i, -2), j);
  in.PushAux(j);
  in.PushAux(in.MarkerOf(in.run_time.runelse));
}

// ( -- ) compiles runthen and points the `if` (X) and the `else` (Z), if any, at it.
void Then(Interpreter& in) {
  if (!in.CompileState()) return;
  in.PopAux();
  Cell else_literal = WrapAdd(in.PopAux(), -1);
  in.PopAux();
  Cell if_literal = WrapAdd(in.PopAux(), -1);
  Cell k = in.CompileRunTime(in.run_time.runthen);
  if (if_literal >= 0) in.Patch(if_literal, k);
  // Without `else` the top pair holds -1, which names no Literal.
  if (else_literal > 1) in.Patch(else_literal, k);
}

// ( -- ) compiles runbegin, the target of the loop's backward branches.
void Begin(Interpreter& in) {
  if (!in.CompileState()) return;
  Cell b = in.CompileRunTime(in.run_time.runbegin);
  in.PushAux(b);
  in.PushAux(in.MarkerOf(in.run_time.runbegin));
}

// ( flag T -- ) a false flag continues after element T.
void RunUntil(Interpreter& in) {
  Cell target = in.PopData();
  Cell flag = in.PopData();
  if (flag == 0) in.JumpTo(target);
}

namespace {

// The `begin` index a loop end takes; a negative one is error 9.
bool BeginIndex(Interpreter& in, Cell b) {
  if (b >= 0) return true;
  in.ReportErrorCtx(kUntilWithoutBegin);
  return false;
}

}  // namespace

// ( -- ) compiles Literal(b) rununtil: a false flag goes back to the `begin`.
void Until(Interpreter& in) {
  if (!in.CompileState()) {
    RunUntil(in);
    return;
  }
  in.PopAux();
  Cell b = in.PopAux();
  if (!BeginIndex(in, b)) return;
  in.CompileLiteral(b);
  in.CompileRunTime(in.run_time.rununtil);
}

// ( -- ) compiles Literal(placeholder) runwhile; `repeat` points the placeholder at
// itself, so a false flag leaves the loop. The `begin` pair stays for `repeat`.
void While(Interpreter& in) {
  if (!in.CompileState()) {
    RunUntil(in);
    return;
  }
  Cell marker = in.PopAux();
  Cell b = in.PopAux();
  in.PushAux(b);
  in.PushAux(marker);
  if (!BeginIndex(in, b)) return;
  in.CompileLiteral(b);
  Cell w = in.CompileRunTime(in.run_time.runwhile);
  in.PushAux(w);
  in.PushAux(in.MarkerOf(in.run_time.runwhile));
}

// ( -- ) compiles Literal(b) runrepeat, the branch back to the `begin`.
void Repeat(Interpreter& in) {
  if (!in.CompileState()) {
    RunElse(in);
    return;
  }
  in.PopAux();
  Cell w = in.PopAux();
  in.PopAux();
  Cell b = in.PopAux();
  if (!BeginIndex(in, b)) return;
  in.CompileLiteral(b);
  Cell r = in.CompileRunTime(in.run_time.runrepeat);
  Cell while_literal = WrapAdd(w, -1);
  if (while_literal >= 0) in.Patch(while_literal, r);
}

// ( -- ) compiles Literal(b) runagain: the loop ends only through `exit` or an error.
void Again(Interpreter& in) {
  if (!in.CompileState()) {
    RunElse(in);
    return;
  }
  in.PopAux();
  Cell b = in.PopAux();
  if (!BeginIndex(in, b)) return;
  in.CompileLiteral(b);
  in.CompileRunTime(in.run_time.runagain);
}

}  // namespace forth::words
