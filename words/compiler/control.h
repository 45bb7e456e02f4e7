// Conditionals and indefinite loops, and the branching mechanics that every control
// structure shares (counted loops and the case statement build on them).
#pragma once

#include <string_view>

#include "core/forward.h"

namespace forth {

void RunIf(Interpreter&);
void If(Interpreter&);
void RunElse(Interpreter&);  // also runrepeat and runagain
void Else(Interpreter&);
void Then(Interpreter&);
void Begin(Interpreter&);
void RunUntil(Interpreter&);  // also runwhile
void Until(Interpreter&);
void While(Interpreter&);
void Repeat(Interpreter&);
void Again(Interpreter&);

// Shared by the control structures.
//
// Element indexes taken from the aux or data stack are plain cells: arithmetic on them
// wraps instead of overflowing.
inline Cell Offset(Cell index, Cell delta) {
  return static_cast<Cell>(static_cast<UCell>(index) + static_cast<UCell>(delta));
}
// The marker of a structure's control pairs: the execution token of its run-time word
// (0 when no word of that name is found).
Cell MarkerOf(Interpreter& interpreter, std::string_view run_time_word);
// Compiles a call to the named run-time word; returns the index of that call.
Cell CompileRunTime(Interpreter& interpreter, std::string_view run_time_word);
// The caller of the running built-in word continues after element target: the index of
// its return record (depth 0) is rewritten, which the inner interpreter follows.
void JumpTo(Interpreter& interpreter, Cell target);
// What run-time words read from an element of the caller's word that holds no operand.
inline constexpr Cell kNoOperand = 1001;
// The operand of element index of word (a Literal's value, a ValueSet's cell), or
// kNoOperand when there is no word, no such element or no operand.
Cell OperandAt(Interpreter& interpreter, Word* word, Cell index);
// Stores into that operand; elements without one are left alone.
void StoreOperandAt(Interpreter& interpreter, Word* word, Cell index, Cell value);

}  // namespace forth
