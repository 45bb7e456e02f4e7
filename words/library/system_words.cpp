// nop and bye.
#include "words/library/system_words.h"

#include "core/interpreter.h"

namespace forth::words {

void Nop(Interpreter&) {}

void Bye(Interpreter& in) { in.EndProgram(0); }

}  // namespace forth::words
