// What the word handlers share beyond the Interpreter's own operations: wrapping cell
// arithmetic, one-cell and two-cell operations on the data stack, the stack permutations
// on the data and the aux stack, stack positions, zeroed blocks.
#pragma once

#include <array>
#include <cstring>

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "core/stack_permutations.h"

namespace forth::words {

// ( x -- operation(x) )
template <typename Operation>
void Unary(Interpreter& in, Operation operation) {
  in.PushData(operation(in.PopData()));
}

// ( x y -- operation(x, y) )
template <typename Operation>
void Binary(Interpreter& in, Operation operation) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(operation(x, y));
}

// A permutation (core/stack_permutations.h) with the handlers' missing-operand rule: the
// cells it takes are popped top first (a missing one reports the underflow and reads as 0),
// then the cells it leaves are pushed.
template <typename P, Cell (Interpreter::*Pop)(), void (Interpreter::*Push)(Cell)>
void Permute(Interpreter& in) {
  std::array<Cell, P::kTaken> x;
  for (std::size_t i = P::kTaken; i-- > 0;) x[i] = (in.*Pop)();
  for (std::size_t from : P::kFrom) (in.*Push)(x[from]);
}
template <typename P>
void PermuteData(Interpreter& in) {
  Permute<P, &Interpreter::PopData, &Interpreter::PushData>(in);
}
template <typename P>
void PermuteAux(Interpreter& in) {
  Permute<P, &Interpreter::PopAux, &Interpreter::PushAux>(in);
}

// Whether n is a position (0 is the top) of a stack of depth entries; error 17 otherwise.
inline bool ValidPosition(Interpreter& in, Cell n, std::size_t depth) {
  if (n >= 0 && static_cast<std::size_t>(n) < depth) return true;
  in.ReportError(kBadStackPosition, "bad stack pos get");
  return false;
}

// A new program block of kind kBlockBytes holding size zero bytes.
inline Cell AllocateZeroedBlock(Interpreter& in, UCell size) {
  Cell block = in.AllocateBlock(kBlockBytes, size, 0);
  if (size != 0) std::memset(in.memory.Bytes(block, size), 0, size);
  return block;
}

}  // namespace forth::words
