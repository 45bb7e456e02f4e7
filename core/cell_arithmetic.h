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

}  // namespace forth
