// The ForthInterpreter constructor and the registration of built-in words.
#include "system/forth_interpreter.h"

#include "words/compiler/defining.h"

namespace forth {

ForthInterpreter::ForthInterpreter() {
  OpenOutput("InterpOut.txt");
  InstallBuiltIns(*this);
  nop_word = dictionary.FindWord("nop");
  run_time = FindRunTimeWords(dictionary);
  run_time.does_part = words::RunDoesPart;
  PushReturn({nop_word, 0});
}

void ForthInterpreter::Register(Handler handler, const char* name, bool immediate) {
  if (dictionary.Lookup(name) >= 0) {
    ReportError(kPrimitiveExists, name);
    return;
  }
  Word word(name);
  word.AddElement(Element::Primitive(handler));
  word.flags |= immediate ? kImmediateFlag : 0;
  AddWord(std::move(word))->op = InlineOpOfBuiltIn(handler);
}

}  // namespace forth
