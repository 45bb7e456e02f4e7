// Defining and compiling words: colon definitions, constants, variables, created words
// with `does>`, the compile-time words, and the words that redirect execution.
#pragma once

#include "core/forward.h"

namespace forth {

void Colon(Interpreter&);
void Semicolon(Interpreter&);
void Constant(Interpreter&);
void Variable(Interpreter&);
void Create(Interpreter&);
void SemicolonCreate(Interpreter&);
void Allot(Interpreter&);
void RunDoes(Interpreter&);
void Does(Interpreter&);
void Postpone(Interpreter&);
void RunExit(Interpreter&);
void Exit(Interpreter&);
void Recurse(Interpreter&);
void Quit(Interpreter&);
void Tick(Interpreter&);
void Execute(Interpreter&);
void Immediate(Interpreter&);
void Literal(Interpreter&);
void LeftBracket(Interpreter&);
void RightBracket(Interpreter&);
void BracketTick(Interpreter&);
// The last element of words finished by `does>`; registered under no name.
void RunDoesPart(Interpreter&);

}  // namespace forth
