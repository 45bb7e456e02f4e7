// The interpreter with the built-in word set: its constructor opens the output file,
// registers every built-in word in its fixed order and pushes the base return record.
#pragma once

#include "core/interpreter.h"

namespace forth {

class ForthInterpreter : public Interpreter {
 public:
  ForthInterpreter();
  // Adds one built-in word; a name already found reports error 11 and adds nothing.
  void Register(Handler handler, const char* name, bool immediate);
};

// Installs the object system, then registers every built-in word in the table's order
// (system/registration_table.cpp).
void InstallBuiltIns(ForthInterpreter& interpreter);
// The operation the engines run inline for a built-in's handler, or InlineOp::kNone.
InlineOp InlineOpOfBuiltIn(Handler handler);

}  // namespace forth
