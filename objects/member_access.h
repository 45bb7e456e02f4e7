// The object system's part in compiled code and in the outer interpreter: the run-time
// of a class data reference and the member names inside method bodies.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

// ( addr -- member-addr ), an array member ( index addr -- member-addr ).
void ResolveClassData(Interpreter& in, DataDescription* member);
// Compiles a member access for a token inside a method body; false when the token names
// no member of the class whose method is being compiled.
bool ParseMemberName(Interpreter& in, const std::string& token);

}  // namespace forth
