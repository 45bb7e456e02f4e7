// The depth analysis of the fast engine's threaded code: which data-stack checks an op
// needs, where a run may start inside a word, and the word's effect for its callers.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/fast_code.h"

namespace forth {

// Places the checks of a word's translated ops (ops[n] is its end, next[k] the op after
// op k, nullptr after the end) and finds its effect. Calls take the effects of their
// callees' current code (made first when missing); entries lists the ops entered with any
// depth besides the first (does-parts).
void AnalyseFastCode(Interpreter& in, Word& word, FastCode& code, const std::vector<const FastOp*>& next,
                     const std::vector<std::uint32_t>& entries);

}  // namespace forth
