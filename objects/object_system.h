// The object system as the interpreter is given it: its class registry and the hooks of
// core/object_hooks.h, through which the inner and outer interpreters call it.
#pragma once

#include "core/forward.h"

namespace forth {

// Installs the object system's hooks and registry into a new interpreter.
void InstallObjectSystem(Interpreter& interpreter);

}  // namespace forth
