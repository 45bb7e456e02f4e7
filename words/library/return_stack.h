// Return-stack words: `>r` `r>` `r@`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void ToR(Interpreter&);
void RFrom(Interpreter&);
void RFetch(Interpreter&);

}  // namespace forth::words
