// What the word handlers share beyond the Interpreter's own operations: wrapping cell
// arithmetic, one-cell and two-cell operations on the data stack, stack positions,
// zeroed blocks.
#pragma once

#include <cstring>

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"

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
