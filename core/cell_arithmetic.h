// Cell arithmetic that wraps at 32 bits, as all of the system's arithmetic does: it is
// computed on unsigned cells, where overflow is defined, and read back as signed cells.
#pragma once

#include "core/forward.h"

namespace forth {

inline UCell U(Cell value) { return static_cast<UCell>(value); }
inline Cell Wrap(UCell value) { return static_cast<Cell>(value); }
// a + b and a - b, wrapping (also address plus offset).
inline Cell WrapAdd(Cell a, Cell b) { return Wrap(U(a) + U(b)); }
inline Cell WrapSub(Cell a, Cell b) { return Wrap(U(a) - U(b)); }
// The low cell of a double cell.
inline Cell LowCell(DCell value) { return Wrap(static_cast<UCell>(static_cast<UDCell>(value))); }
// A flag as the comparison words give it: -1 for true.
inline Cell Flag(bool value) { return value ? -1 : 0; }
// Whether x lies in [lo, hi), or outside [hi, lo) for a wrapped range (`within`).
inline bool Within(Cell x, Cell lo, Cell hi) {
  if (lo < hi) return lo <= x && x < hi;
  if (lo > hi) return x >= lo || x < hi;
  return false;
}

// The one-cell operations both engines run inline, as (name, result from a and b): a is
// the cell below, b the top. The handlers of these words compute the same.
// clang-format off
#define FORTH_CELL_BINARY_OPS(X)      \
  X(Plus, Wrap(U(a) + U(b)))          \
  X(Minus, Wrap(U(a) - U(b)))         \
  X(Star, Wrap(U(a) * U(b)))          \
  X(And, a & b)                       \
  X(Or, a | b)                        \
  X(Xor, a ^ b)                       \
  X(Less, a < b ? -1 : 0)             \
  X(Greater, a > b ? -1 : 0)          \
  X(Equals, a == b ? -1 : 0)          \
  X(NotEquals, a != b ? -1 : 0)       \
  X(ULess, U(a) < U(b) ? -1 : 0)      \
  X(LessEquals, a <= b ? -1 : 0)      \
  X(GreaterEquals, a >= b ? -1 : 0)   \
  X(Max, a > b ? a : b)               \
  X(Min, a < b ? a : b)               \
  X(LShift, Wrap(U(a) << (U(b) & 31))) \
  X(RShift, Wrap(U(a) >> (U(b) & 31)))
// The same for operations on the top cell a alone.
#define FORTH_CELL_UNARY_OPS(X)       \
  X(ZeroEquals, a == 0 ? -1 : 0)      \
  X(ZeroLess, a < 0 ? -1 : 0)         \
  X(ZeroGreater, a > 0 ? 1 : 0)       \
  X(OnePlus, Wrap(U(a) + 1))          \
  X(OneMinus, Wrap(U(a) - 1))         \
  X(TwoStar, Wrap(U(a) << 1))         \
  X(Negate, Wrap(0u - U(a)))          \
  X(Cells, Wrap(U(a) * 4))            \
  X(CellPlus, Wrap(U(a) + 4))         \
  X(ZeroNotEquals, a != 0 ? -1 : 0)   \
  X(Abs, a < 0 ? Wrap(0u - U(a)) : a) \
  X(TwoSlash, a >> 1)                 \
  X(Invert, ~a)
// clang-format on

}  // namespace forth
