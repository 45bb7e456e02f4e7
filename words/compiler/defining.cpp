// Defining and compiling words. Branching and exits work only by rewriting the caller's
// return record (depth 0 while a built-in runs), which the inner interpreter follows
// when the built-in returns.
#include "words/compiler/defining.h"

#include "core/interpreter.h"

namespace forth {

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
  in.CompileLiteral(static_cast<Cell>(static_cast<UCell>(i) + 3));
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
  in.CompileWordCall(in.dictionary.FindWord("rundoes>"));
}

// ( x -- ) compiles a literal.
void Literal(Interpreter& in) {
  if (!in.CompileState()) {
    in.ReportErrorCtx(kCompileOnly);
    return;
  }
  in.CompileLiteral(in.PopData());
}

// ( -- ) name: compiles a call to the named word, immediate or not.
void Postpone(Interpreter& in) {
  if (!in.CompileState()) {
    in.ReportErrorCtx(kCompileOnly);
    return;
  }
  std::string name;
  if (!in.ReadName(name)) return;
  if (Word* word = in.dictionary.FindWord(name)) {
    in.CompileWordCall(word);
  } else {
    in.ReportError(kNoSuchWord, name);
  }
}

void LeftBracket(Interpreter& in) { in.SetCompileState(0); }
void RightBracket(Interpreter& in) { in.SetCompileState(1); }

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

// ( -- ) name: compiles the named word's execution token as a literal.
void BracketTick(Interpreter& in) {
  std::string name;
  if (!in.ReadName(name)) return;
  Word* word = in.dictionary.FindWord(name);
  if (word == nullptr) {
    in.ReportErrorCtx(kNoSuchWord);
  } else if (in.CompileState()) {
    in.CompileLiteral(in.XtOf(*word));
  } else {
    in.ReportErrorCtx(kCompileOnly);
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
  if (Word* unloop = in.dictionary.FindWord("rununloop")) in.RemoveControlPair(in.XtOf(*unloop), 1);
  in.CompileWordCall(in.dictionary.FindWord("runexit"));
}

// ( -- ) unwinds the return stack to the nearest record of nop.
void Quit(Interpreter& in) {
  Word* nop = in.dictionary.FindWord("nop");
  if (nop == nullptr) {
    in.PushReturn({nullptr, 0});
    return;
  }
  ReturnRecord record;
  do {
    record = in.PopReturn();
  } while (record.word != nop);
  in.PushReturn(record);
}

// ( -- ) marks the word added last as immediate.
void Immediate(Interpreter& in) {
  if (Word* word = in.dictionary.LastWord()) word->flags |= kImmediateFlag;
}

}  // namespace forth
