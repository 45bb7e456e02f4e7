// The words that steer compilation: `literal`, `postpone`, `[` `]`, `[']` and `state`.
#include "words/compiler/compile_time.h"

#include <string>

#include "core/interpreter.h"

namespace forth::words {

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
    in.CompileWordCall(*word);
  } else {
    in.ReportError(kNoSuchWord, name);
  }
}

void LeftBracket(Interpreter& in) { in.SetCompileState(0); }
void RightBracket(Interpreter& in) { in.SetCompileState(1); }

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

// ( -- addr )
void State(Interpreter& in) { in.PushData(in.StateAddress()); }

}  // namespace forth::words
