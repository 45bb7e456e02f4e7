// What the interpreter holds of the fast engine: forward declarations, the engine's state
// behind one pointer, and the slack the data stack keeps for it. The code format and the op
// list (core/engine/fast_code.h) are the engine's own files' alone.
#pragma once

#include <cstddef>
#include <memory>

namespace forth {

struct FastOp;
struct FastCode;
struct FastFrame;

// The engine's frames and the sentinel frame's op below each run (core/engine/fast_code.h).
struct FastEngineState;
struct FastEngineStateDeleter {
  void operator()(FastEngineState* state) const;
};
std::unique_ptr<FastEngineState, FastEngineStateDeleter> MakeFastEngineState();

// Cells below the data stack's bottom that belong to the stack's mapping: code between
// two checks reaches fewer than this below the depth last checked, whatever the analysis
// proved, so even a wrong proof stays inside the mapping (and is caught at the next check).
inline constexpr std::size_t kFastSlack = 2048;

}  // namespace forth
