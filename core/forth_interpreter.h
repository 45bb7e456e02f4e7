// The interpreter with the built-in word set: its constructor opens the output file,
// registers every built-in word in its fixed order and pushes the base return record.
#pragma once

#include <string>
#include <vector>

#include "core/interpreter.h"

namespace forth {

// One row of the registration table.
struct Registration {
  const char* name;
  Handler handler;
  bool immediate;
};

// The built-in word set in registration order.
const std::vector<Registration>& WordSet();
// The operation the inner interpreter runs inline for words with this handler.
InlineOp InlineOpOf(Handler handler);
// Installs the object system's hooks and registry into a new interpreter.
void InstallObjectSystem(Interpreter& interpreter);

class ForthInterpreter : public Interpreter {
 public:
  ForthInterpreter();
  // Adds one built-in word; a name already found reports error 11 and adds nothing.
  void Register(Handler handler, const char* name, bool immediate);
};

}  // namespace forth
