// Execution tokens and the words that redirect execution: `'` `execute` `recurse` `exit` `quit`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Tick(Interpreter&);
void Execute(Interpreter&);
void Recurse(Interpreter&);
void RunExit(Interpreter&);
void Exit(Interpreter&);
void Quit(Interpreter&);

}  // namespace forth::words
