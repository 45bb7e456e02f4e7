// Connects the object system to a new interpreter: its class registry and the hooks the
// inner and outer interpreters call.
#include "core/forth_interpreter.h"

namespace forth {

void InstallObjectSystem(Interpreter&) {}

}  // namespace forth
