// Counted loops. A loop keeps its limit and index not on the return stack but in two
// ValueSet elements of the word's own body, the loop cells; kLoopIdle in both means idle.
// The run-time words find the cells from the index d of the loop's entry call, which
// their Literal operand carries (the layout and the steps are core/control_structures.h).
// Since the cells belong to the body, a loop is not re-entrant, and a word left by
// `exit` without `unloop` finds its loop still running the next time.
#include "words/compiler/loops.h"

#include "core/control_structures.h"
#include "core/handler_toolkit.h"

namespace forth::words {

namespace {

// The loop cells seen from a run-time word: operands of elements of its caller's body.
struct LoopCells {
  Interpreter& in;
  Word* word;
  Cell d;

  LoopCells(Interpreter& interpreter, Cell entry) : in(interpreter), word(in.PeekReturn(0).word), d(entry) {}
  Cell Limit() const { return in.OperandAt(word, LoopLimitAt(d)); }
  Cell Index() const { return in.OperandAt(word, LoopIndexAt(d)); }
  Cell End() const { return in.OperandAt(word, LoopEndAt(d)); }
  void SetIndex(Cell value) { in.StoreOperandAt(word, LoopIndexAt(d), value); }
  void SetLimit(Cell value) { in.StoreOperandAt(word, LoopLimitAt(d), value); }
  void MakeIdle() {
    SetLimit(kLoopIdle);
    SetIndex(kLoopIdle);
  }
};

// The entry of rundo and ?rundo: an idle loop takes its start and limit from the data
// stack; a busy one (left by `exit` without `unloop`) goes on with its cells and leaves
// them there. Returns the end-test index e when the loop was idle and start = limit.
bool EnterLoop(Interpreter& in, Cell& end) {
  Cell index_cell = in.PopData();
  Cell limit_cell = in.PopData();
  end = in.PopData();
  if (in.memory.FetchCell(index_cell) != kLoopIdle || in.memory.FetchCell(limit_cell) != kLoopIdle) return false;
  Cell start = in.PopData();
  in.memory.StoreCell(index_cell, start);
  Cell limit = in.PopData();
  in.memory.StoreCell(limit_cell, limit);
  return start == limit;
}

// `do` and `?do` compiling: Literal(0) ValueSet ValueSet and the entry call.
void CompileEntry(Interpreter& in, Word* run_time_word) {
  in.CompileLiteral(0);
  in.CompileValueSet(kLoopIdle);
  in.CompileValueSet(kLoopIdle);
  Cell d = in.CompileRunTime(run_time_word);
  in.PushAux(d);
  in.PushAux(in.MarkerOf(run_time_word));
}

// `loop` and `+loop` compiling: Literal(d) and the end test, whose index the entry's
// Literal receives.
void CompileEnd(Interpreter& in, Word* run_time_word) {
  in.PopAux();
  Cell d = in.PopAux();
  if (d < 3) {
    in.ReportErrorCtx(kLoopWithoutDo);
    return;
  }
  in.CompileLiteral(d);
  Cell e = in.CompileRunTime(run_time_word);
  in.Patch(LoopEndAt(d), e);
}

// The entry index of the n-th enclosing `do` or `?do`, or -1.
Cell EnclosingLoop(Interpreter& in, int n) {
  return in.FindControlPair(in.MarkerOf(in.run_time.question_rundo), in.MarkerOf(in.run_time.rundo), n);
}

// `i` and `j` compiling: the index of the n-th enclosing loop.
void CompileIndex(Interpreter& in, int n, Word* run_time_word) {
  Cell d = EnclosingLoop(in, n);
  if (d < 3) {
    in.ReportErrorCtx(kLoopWithoutDo);
    return;
  }
  in.CompileLiteral(d);
  in.CompileRunTime(run_time_word);
}

}  // namespace

// ( limit start e limit-cell index-cell -- )
void RunDo(Interpreter& in) {
  Cell end = 0;
  EnterLoop(in, end);
}

// ( -- )
void Do(Interpreter& in) {
  if (!in.CompileState()) {
    RunDo(in);
    return;
  }
  CompileEntry(in, in.run_time.rundo);
}

// ( limit start e limit-cell index-cell -- ) as rundo; with start = limit the body is
// skipped: the end test right before e finds the index at the limit.
void QuestionRunDo(Interpreter& in) {
  Cell end = 0;
  if (EnterLoop(in, end)) in.JumpTo(LoopExitAfter(end));
}

// ( -- )
void QuestionDo(Interpreter& in) {
  if (!in.CompileState()) {
    QuestionRunDo(in);
    return;
  }
  CompileEntry(in, in.run_time.question_rundo);
}

// ( d -- ) adds 1 to the index and runs the body again while it is below the limit.
void RunLoop(Interpreter& in) {
  LoopCells loop(in, in.PopData());
  if (StepLoop(loop)) in.JumpTo(loop.d);
}

// ( -- )
void Loop(Interpreter& in) {
  if (!in.CompileState()) {
    RunLoop(in);
    return;
  }
  CompileEnd(in, in.run_time.runloop);
}

// ( n d -- ) adds n to the index; the loop ends when the index crosses the limit. An
// index already at the limit (after `leave`, or `?do` with start = limit) ends the
// loop without taking n.
void PlusRunLoop(Interpreter& in) {
  LoopCells loop(in, in.PopData());
  if (StepPlusLoop(loop, [&in] { return in.PopData(); })) in.JumpTo(loop.d);
}

// ( -- )
void PlusLoop(Interpreter& in) {
  if (!in.CompileState()) {
    PlusRunLoop(in);
    return;
  }
  CompileEnd(in, in.run_time.plus_runloop);
}

// ( d -- index ) the index cell of the loop entered at d.
void RunI(Interpreter& in) {
  LoopCells loop(in, in.PopData());
  in.PushData(loop.Index());
}

// ( -- ) the innermost loop's index.
void LoopI(Interpreter& in) {
  if (!in.CompileState()) {
    RunI(in);
    return;
  }
  CompileIndex(in, 1, in.run_time.runi);
}

// ( -- ) the index of the loop around the innermost one.
void LoopJ(Interpreter& in) {
  if (!in.CompileState()) {
    RunI(in);
    return;
  }
  CompileIndex(in, 2, in.run_time.runj);
}

// ( d -- ) sets the index to the limit and continues at the end test, which ends the
// loop and makes it idle.
void RunLeave(Interpreter& in) {
  LoopCells loop(in, in.PopData());
  Cell end = loop.End();
  loop.SetIndex(loop.Limit());
  in.JumpTo(LoopExitAfter(end));
}

// ( -- )
void Leave(Interpreter& in) {
  if (!in.CompileState()) {
    RunLeave(in);
    return;
  }
  Cell d = EnclosingLoop(in, 1);
  if (d <= 2) {
    in.ReportErrorCtx(kLoopWithoutDo);
    return;
  }
  in.CompileLiteral(d);
  in.CompileRunTime(in.run_time.runleave);
}

// ( d -- ) makes the loop idle without branching, so an `exit` after it leaves the loop
// ready for the next run.
void RunUnloop(Interpreter& in) {
  LoopCells loop(in, in.PopData());
  loop.MakeIdle();
}

// ( -- ) releases the innermost loop not yet released since the last `exit`: the pair
// (n + 1, rununloop) counts the releases, and `exit` removes it.
void Unloop(Interpreter& in) {
  if (!in.CompileState()) {
    RunUnloop(in);
    return;
  }
  Cell marker = in.MarkerOf(in.run_time.rununloop);
  Cell n = in.RemoveControlPair(marker, 1);
  if (n == -1) n = 1;
  Cell d = EnclosingLoop(in, n);
  if (d <= 2) {
    in.ReportErrorCtx(kLoopWithoutDo);
    return;
  }
  in.CompileLiteral(d);
  in.CompileRunTime(in.run_time.rununloop);
  in.PushAux(WrapAdd(n, 1));
  in.PushAux(marker);
}

}  // namespace forth::words
