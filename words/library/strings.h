// String words, the input-line words and the interpreter cells `>in`, `state`, `depth`.
#pragma once

#include "core/forward.h"

namespace forth {

void Depth(Interpreter&);

}  // namespace forth
