// What the interpreter holds of the fast engine: forward declarations, the engine's state
// behind one pointer, and the slack the data stack keeps for it. The code format and the op
// list (core/engine/fast_code.h) are the engine's own files' alone.
//
// The hand-over between the engines
// ---------------------------------
// The fast engine (fast_engine.cpp) runs a word's threaded code with the top of the data
// stack in a local and the checks its analysis proved once. It shares all state with the
// reference engine (the element loop, inner_interpreter.cpp) and hands over to it
// wherever the two could differ: an element it does not run itself, a failed check, a
// handler that moved return records or asked for a word, tracing, compiling, an interrupt.
//
// Exact at every exit: the data stack (top stored back), the return stack (a call's record
// is pushed as the reference engine pushes it, and a hand-over inside a callee's copy
// makes the records of the calls it stands for first), memory, the loop cells. Rebuilt at
// an exit: the activations, one for each engine frame (FastRebuild), the record popped last
// and the current position (from each op's last call and record), which the ops write
// only where something can read them.
//
//   return stack               engine frames (this run's)
//   +----------------+         +----------------------------+
//   | {nop, 0} base  |         | sentinel: matches no record |  the run's bottom word
//   | {sq, 1}        | <------ | call op at element 1 of sq  |  ends into the reference
//   | {dbl, 3}       | <--+    | execute's own op            |  engine; a paired call
//   +----------------+    +--- | call op: execute, dbl 3     |  keeps the frame between
//                              +----------------------------+  below its own
//   Each record is pushed by its call op; the callee's end checks that it is still there.
//
// Frames per record: a call pushes one record and one frame; a paired call (execute, a
// created word's does-part) one record and two frames, its own on top while it runs (its
// end pops it, the FramePop op after it the other; a hand-over swaps each pair into the
// activations' order); a does-part or a word a handler asked for enters with a frame and no
// record, checked. So there are never more than twice as many frames as records, and the
// frame stack is twice as deep as the return stack.
//
// Entering mid-word: a run may start at any element whose op's bound (the depth the code
// from there relies on) the data stack meets, and whose last call is the record popped
// last; else it is not run (Resume::kNotRun) and nothing changed.
//
// Leaving: every exit goes through one block, with the point where the element loop goes
// on (Resume): at the element of the op that did not run, after a handler returned (its
// record still on the return stack), after a method returned, or with a handler's fault.
// Inside a method called by the run, the method is finished in a nested run of the
// element loop, the way the object system runs a method body, and the run goes on after
// its call when nothing it relies on changed; else the same exit follows for that call.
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
