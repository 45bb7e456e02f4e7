// Comparisons (true is -1, except 0>, within and true, which give 1), bitwise words and
// shifts by the low five bits of the count. All wrap silently.
#include "words/library/logic.h"

#include "core/handler_toolkit.h"
#include "core/interpreter.h"

namespace forth::words {

// clang-format off
void And(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x & y; }); }
void Or(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x | y; }); }
void Xor(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x ^ y; }); }
void Invert(Interpreter& in) { Unary(in, [](Cell x) { return ~x; }); }
void LShift(Interpreter& in) { Binary(in, [](Cell x, Cell u) { return Wrap(U(x) << (U(u) & 31)); }); }
void RShift(Interpreter& in) { Binary(in, [](Cell x, Cell u) { return Wrap(U(x) >> (U(u) & 31)); }); }

void Less(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x < y); }); }
void ULess(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(U(x) < U(y)); }); }
void Greater(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x > y); }); }
void GreaterEquals(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x >= y); }); }
void LessEquals(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x <= y); }); }
void NotEquals(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x != y); }); }
void Equals(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return Flag(x == y); }); }

void ZeroLess(Interpreter& in) { Unary(in, [](Cell x) { return Flag(x < 0); }); }
void ZeroEquals(Interpreter& in) { Unary(in, [](Cell x) { return Flag(x == 0); }); }
void ZeroNotEquals(Interpreter& in) { Unary(in, [](Cell x) { return Flag(x != 0); }); }
void ZeroGreater(Interpreter& in) { Unary(in, [](Cell x) { return x > 0 ? 1 : 0; }); }
// clang-format on

// ( x lo hi -- flag ) 1 when x lies in [lo, hi), or outside [hi, lo) for a wrapped range.
void Within(Interpreter& in) {
  Cell hi = in.PopData();
  Cell lo = in.PopData();
  Cell x = in.PopData();
  in.PushData(forth::Within(x, lo, hi) ? 1 : 0);
}

void True(Interpreter& in) { in.PushData(1); }
void False(Interpreter& in) { in.PushData(0); }

}  // namespace forth::words
