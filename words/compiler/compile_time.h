// The words that steer compilation: `literal` `postpone` `[` `]` `[']` `state`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Literal(Interpreter&);
void Postpone(Interpreter&);
void LeftBracket(Interpreter&);
void RightBracket(Interpreter&);
void BracketTick(Interpreter&);
void State(Interpreter&);

}  // namespace forth::words
