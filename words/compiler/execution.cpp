// The words that change the flow of execution from outside the control structures:
// `'` and `execute`, `recurse`, `exit`, `quit`. They redirect running words only by
// rewriting the caller's return record (depth 0 while a built-in runs), which the inner
// interpreter follows when the built-in returns.
#include "words/compiler/execution.h"

#include "core/interpreter.h"

namespace forth::words {

// ( -- xt ) name
void Tick(Interpreter& in) {
  std::string name;
  if (!in.ReadName(name)) return;
  if (Word* word = in.dictionary.FindWord(name)) {
    in.PushData(in.XtOf(*word));
  } else {
    in.ReportErrorCtx(kNoSuchWord);
  }
}

// ( xt -- ) runs the word (or compiles it, when compiling and it is not immediate).
void Execute(Interpreter& in) {
  Cell xt;
  if (in.PopOperand(xt)) in.ExecuteWordLast(&in.WordAt(xt), 0);
}

// ( -- ) runs the calling word again from its first element.
void Recurse(Interpreter& in) {
  ReturnRecord caller = in.PeekReturn(0);
  if (caller.word) in.ExecuteWordLast(caller.word, 0);
}

// ( -- ) ends the calling word after the current element.
void RunExit(Interpreter& in) {
  ReturnRecord caller = in.PeekReturn(0);
  caller.index = caller.word ? static_cast<Cell>(caller.word->elements.size()) - 1 : -1;
  in.PokeReturn(0, caller);
}

// ( -- ) compiles a return; a pending unloop count is dropped first.
void Exit(Interpreter& in) {
  if (!in.CompileState()) {
    RunExit(in);
    return;
  }
  in.RemoveControlPair(in.MarkerOf(in.run_time.rununloop), 1);
  in.CompileRunTime(in.run_time.runexit);
}

// ( -- ) unwinds the return stack to the nearest record of nop.
void Quit(Interpreter& in) {
  ReturnRecord record;
  do {
    record = in.PopReturn();
  } while (record.word != in.nop_word);
  in.PushReturn(record);
}

}  // namespace forth::words
