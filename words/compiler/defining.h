// Defining words: `:` `;` `constant` `variable` `create` `allot` `;create` `does>` `immediate`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Colon(Interpreter&);
void Semicolon(Interpreter&);
void Constant(Interpreter&);
void Variable(Interpreter&);
void Create(Interpreter&);
void Allot(Interpreter&);
void SemicolonCreate(Interpreter&);
void RunDoes(Interpreter&);
// The last element of words finished by `does>`; registered under no name.
void RunDoesPart(Interpreter&);
void Does(Interpreter&);
void Immediate(Interpreter&);

}  // namespace forth::words
