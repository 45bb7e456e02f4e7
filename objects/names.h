// Names read from the input by the object words.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

// The next token of the input; error 5 when none is left.
bool ReadName(Interpreter& in, std::string& name);
// Whether name may name a new word or member: error 4 (with the name) when it is a word
// already, error 3 when it looks like a number.
bool CheckNewName(Interpreter& in, const std::string& name);

}  // namespace forth
