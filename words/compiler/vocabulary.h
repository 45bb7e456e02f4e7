// Vocabulary and dictionary words, and the stack display `.s`.
#pragma once

#include "core/forward.h"

namespace forth {

void DotS(Interpreter&);

}  // namespace forth
