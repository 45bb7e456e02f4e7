// Comparisons (true is -1, except 0>, within and true, which give 1), bitwise words,
// shifts by the low five bits of the count, and one-cell increments. All wrap silently.
#include "words/library/logic.h"

#include "core/interpreter.h"

namespace forth {

namespace {

Cell Wrap(UCell value) { return static_cast<Cell>(value); }
UCell U(Cell value) { return static_cast<UCell>(value); }
Cell Flag(bool value) { return value ? -1 : 0; }

// ( x -- f(x) )
template <typename Operation>
void Unary(Interpreter& in, Operation operation) {
  in.PushData(operation(in.PopData()));
}

// ( x y -- f(x, y) )
template <typename Operation>
void Binary(Interpreter& in, Operation operation) {
  Cell y = in.PopData();
  Cell x = in.PopData();
  in.PushData(operation(x, y));
}

}  // namespace

void OnePlus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) + 1); }); }
void OneMinus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) - 1); }); }
void TwoPlus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) + 2); }); }
void TwoMinus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) - 2); }); }
void TwoStar(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) << 1); }); }
void TwoSlash(Interpreter& in) { Unary(in, [](Cell x) { return x >> 1; }); }
void Abs(Interpreter& in) { Unary(in, [](Cell x) { return x < 0 ? Wrap(0u - U(x)) : x; }); }
void Negate(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(0u - U(x)); }); }
void Invert(Interpreter& in) { Unary(in, [](Cell x) { return ~x; }); }

void And(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x & y; }); }
void Or(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x | y; }); }
void Xor(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x ^ y; }); }
void LShift(Interpreter& in) { Binary(in, [](Cell x, Cell u) { return Wrap(U(x) << (U(u) & 31)); }); }
void RShift(Interpreter& in) { Binary(in, [](Cell x, Cell u) { return Wrap(U(x) >> (U(u) & 31)); }); }
void Max(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x > y ? x : y; }); }
void Min(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x < y ? x : y; }); }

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

// ( x lo hi -- flag ) 1 when x lies in [lo, hi), or outside [hi, lo) for a wrapped range.
void Within(Interpreter& in) {
  Cell hi = in.PopData();
  Cell lo = in.PopData();
  Cell x = in.PopData();
  bool inside = false;
  if (lo < hi) inside = lo <= x && x < hi;
  if (lo > hi) inside = x >= lo || x < hi;
  in.PushData(inside ? 1 : 0);
}

void True(Interpreter& in) { in.PushData(1); }
void False(Interpreter& in) { in.PushData(0); }

}  // namespace forth
