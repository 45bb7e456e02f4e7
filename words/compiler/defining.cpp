// Defining words: colon definitions, constants, variables, created words with `allot`
// and `does>`, and `immediate`.
#include "words/compiler/defining.h"

#include "core/handler_toolkit.h"

namespace forth::words {

// ( -- ) name: starts a colon definition; ignored while compiling.
void Colon(Interpreter& in) {
  if (in.CompileState()) return;
  std::string name;
  if (!in.ReadNewName(name)) return;
  in.BeginWord(name);
  in.SetCompileState(1);
}

// ( -- ) ends a colon definition; open control structures stay on the aux stack.
void Semicolon(Interpreter& in) {
  if (!in.CompileState()) {
    in.ReportErrorCtx(kSyntaxError);
    return;
  }
  in.SetCompileState(0);
  in.FinishWord();
}

namespace {

// constant and variable: a word whose one element holds x.
void DefineValueWord(Interpreter& in, bool variable) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  in.BeginWord(name);
  Cell x = in.PopData();
  if (variable) {
    in.CompileValueSet(x);
  } else {
    in.CompileLiteral(x);
  }
  in.FinishWord();
}

}  // namespace

// ( x -- ) name
void Constant(Interpreter& in) { DefineValueWord(in, false); }
// ( x -- ) name: the variable starts holding x.
void Variable(Interpreter& in) { DefineValueWord(in, true); }

// ( -- ) name: a pending word pushing 0 until `allot` gives it a block.
void Create(Interpreter& in) {
  std::string name;
  if (!in.ReadNewName(name)) return;
  in.BeginWord(name);
  in.CompileLiteral(0);
}

// ( n -- ) gives the pending created word a block of n + 1 bytes.
void Allot(Interpreter& in) {
  Cell n = in.PopData();
  Cell block = in.AllocateBlock(kBlockBytes, static_cast<UCell>(n) + 1, 0);
  if (Word* word = in.compiling_word()) {
    if (!word->elements.empty()) in.SetOperand(word->elements.back(), block);
    return;
  }
  in.ReleaseBlock(block, kBlockBytes);
  in.ReportErrorCtx(kNoCreatedWord);
}

// ( -- ) finishes the pending created word.
void SemicolonCreate(Interpreter& in) {
  if (!in.FinishWord()) in.ReportErrorCtx(kNoCreatedWord);
}

// ( i -- ) run-time of does>: the created word gets the does-part of the defining word
// (from element i + 3), and the defining word ends here.
void RunDoes(Interpreter& in) {
  if (!in.compiling_word()) {
    in.ReportErrorCtx(kNoCreatedWord);
    return;
  }
  ReturnRecord caller = in.PeekReturn(0);
  Cell i = in.PopData();
  if (caller.word == nullptr) {
    in.ReportErrorCtx(kSyntaxError);
    return;
  }
  Word* defining = caller.word;
  in.CompileLiteral(WrapAdd(i, 3));
  in.CompileLiteral(in.XtOf(*defining));
  in.CompileElement(Element::Primitive(RunDoesPart));
  in.FinishWord();
  caller.index = static_cast<Cell>(defining->elements.size()) - 1;
  in.PokeReturn(0, caller);
}

// ( data s D -- data ) runs the defining word D from element s.
void RunDoesPart(Interpreter& in) {
  Cell defining = in.PopData();
  Cell start = in.PopData();
  if (Word* word = in.WordFromXt(defining)) in.ExecuteWordLast(word, start);
}

// ( -- ) compiles the link to the does-part; outside compilation, as rundoes>.
void Does(Interpreter& in) {
  if (!in.CompileState()) {
    RunDoes(in);
    return;
  }
  in.CompileLiteral(in.LastElementIndex());
  in.CompileRunTime(in.run_time.rundoes);
}

// ( -- ) marks the word added last as immediate.
void Immediate(Interpreter& in) {
  if (Word* word = in.dictionary.LastWord()) in.MakeImmediate(*word);
}

}  // namespace forth::words
