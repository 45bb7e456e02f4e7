// Floating-point words on the float stack. Arithmetic is plain IEEE 754 (infinities and
// NaNs pass without a report); only a zero or NaN divisor of f/ is an error. Comparison
// flags go to the data stack as 1 or 0. Every word pops all its operands before it pushes.
#include "words/library/floats.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/handler_toolkit.h"
#include "core/interpreter.h"

namespace forth::words {

namespace {

// F:( r -- f(r) )
template <typename Operation>
void FloatUnary(Interpreter& in, Operation operation) {
  in.PushFloat(operation(in.PopFloat()));
}

// F:( r1 r2 -- f(r1, r2) )
template <typename Operation>
void FloatBinary(Interpreter& in, Operation operation) {
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushFloat(operation(r1, r2));
}

// F:( r1 r2 -- ) ( -- flag )
template <typename Test>
void Compare(Interpreter& in, Test test) {
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushData(test(r1, r2) ? 1 : 0);
}

bool Unordered(double r1, double r2) { return std::isnan(r1) || std::isnan(r2); }

// A float-stack position popped from the data stack; false (after error 17) when no
// float lies there.
bool PopPosition(Interpreter& in, std::size_t& position) {
  Cell n = in.PopData();
  if (!ValidPosition(in, n, in.floats.Size())) return false;
  position = static_cast<std::size_t>(n);
  return true;
}

// The low 32 bits of r truncated toward zero; 0 when the truncation has no 64-bit value
// (a NaN, an infinity, a magnitude of 2^63 or more).
Cell TruncateToCell(double r) {
  double t = std::trunc(r);
  if (!(t >= -0x1p63 && t < 0x1p63)) return 0;
  return LowCell(static_cast<DCell>(t));
}

}  // namespace

// clang-format off
void FPlus(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return r1 + r2; }); }
void FMinus(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return r1 - r2; }); }
void FStar(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return r1 * r2; }); }
void FStarStar(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return std::pow(r1, r2); }); }
void FATan2(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return std::atan2(r1, r2); }); }
void FMin(Interpreter& in) {
  FloatBinary(in, [](double r1, double r2) { return r1 < r2 || Unordered(r1, r2) ? r1 : r2; });
}
void FMax(Interpreter& in) { FloatBinary(in, [](double r1, double r2) { return r1 > r2 ? r1 : r2; }); }

// F:( r1 r2 -- r3 ) a zero or NaN divisor is error 14; both operands are gone, nothing is pushed.
void FSlash(Interpreter& in) {
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  if (r2 == 0.0 || std::isnan(r2)) {
    in.ReportErrorCtx(kDivideByZero);
    return;
  }
  in.PushFloat(r1 / r2);
}

void FNegate(Interpreter& in) { FloatUnary(in, [](double r) { return -r; }); }
void FAbs(Interpreter& in) { FloatUnary(in, [](double r) { return std::fabs(r); }); }
void FSqrt(Interpreter& in) { FloatUnary(in, [](double r) { return std::sqrt(r); }); }
void FExp(Interpreter& in) { FloatUnary(in, [](double r) { return std::exp(r); }); }
void FLn(Interpreter& in) { FloatUnary(in, [](double r) { return std::log(r); }); }
void FLog(Interpreter& in) { FloatUnary(in, [](double r) { return std::log10(r); }); }
void FSin(Interpreter& in) { FloatUnary(in, [](double r) { return std::sin(r); }); }
void FCos(Interpreter& in) { FloatUnary(in, [](double r) { return std::cos(r); }); }
void FTan(Interpreter& in) { FloatUnary(in, [](double r) { return std::tan(r); }); }
void FASin(Interpreter& in) { FloatUnary(in, [](double r) { return std::asin(r); }); }
void FACos(Interpreter& in) { FloatUnary(in, [](double r) { return std::acos(r); }); }
void FATan(Interpreter& in) { FloatUnary(in, [](double r) { return std::atan(r); }); }
void FSinh(Interpreter& in) { FloatUnary(in, [](double r) { return std::sinh(r); }); }
void FCosh(Interpreter& in) { FloatUnary(in, [](double r) { return std::cosh(r); }); }
void FTanh(Interpreter& in) { FloatUnary(in, [](double r) { return std::tanh(r); }); }
// clang-format on

// F:( r -- cos sin ) the sine on top.
void FSinCos(Interpreter& in) {
  double r = in.PopFloat();
  in.PushFloat(std::cos(r));
  in.PushFloat(std::sin(r));
}

// ( n -- ) F:( -- r )
void DToF(Interpreter& in) { in.PushFloat(static_cast<double>(in.PopData())); }

// F:( r -- ) ( -- n )
void FToD(Interpreter& in) { in.PushData(TruncateToCell(in.PopFloat())); }

// F:( r -- ) writes " %f ".
void FDot(Interpreter& in) {
  double r = in.PopFloat();
  int length = std::snprintf(nullptr, 0, " %f ", r);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, " %f ", r);
  in.message += text;
  in.EmitMessage();
}

// Comparisons: a NaN counts as negative and as zero; unordered operands count as less.
void FZeroLess(Interpreter& in) {
  double r = in.PopFloat();
  in.PushData(r < 0.0 || std::isnan(r) ? 1 : 0);
}
void FZeroEquals(Interpreter& in) {
  double r = in.PopFloat();
  in.PushData(r == 0.0 || std::isnan(r) ? 1 : 0);
}
// clang-format off
void FLess(Interpreter& in) { Compare(in, [](double r1, double r2) { return !(r1 >= r2); }); }
void FLessEquals(Interpreter& in) { Compare(in, [](double r1, double r2) { return !(r1 > r2); }); }
void FGreater(Interpreter& in) { Compare(in, [](double r1, double r2) { return r1 > r2; }); }
void FGreaterEquals(Interpreter& in) { Compare(in, [](double r1, double r2) { return r1 >= r2; }); }
// clang-format on

// Stack words.

// F:( r -- )
void FDrop(Interpreter& in) { in.PopFloat(); }

// F:( r -- r r )
void FDup(Interpreter& in) {
  double r = in.PopFloat();
  in.PushFloat(r);
  in.PushFloat(r);
}

// F:( r1 r2 -- r2 )
void FNip(Interpreter& in) {
  double r2 = in.PopFloat();
  in.PopFloat();
  in.PushFloat(r2);
}

// F:( r1 r2 -- r1 r2 r1 )
void FOver(Interpreter& in) {
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushFloat(r1);
  in.PushFloat(r2);
  in.PushFloat(r1);
}

// F:( r1 r2 -- r2 r1 r2 )
void FTuck(Interpreter& in) {
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushFloat(r2);
  in.PushFloat(r1);
  in.PushFloat(r2);
}

// F:( r1 r2 r3 -- r2 r3 r1 )
void FRot(Interpreter& in) {
  double r3 = in.PopFloat();
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushFloat(r2);
  in.PushFloat(r3);
  in.PushFloat(r1);
}

// F:( r1 r2 r3 -- r3 r1 r2 )
void MinusFRot(Interpreter& in) {
  double r3 = in.PopFloat();
  double r2 = in.PopFloat();
  double r1 = in.PopFloat();
  in.PushFloat(r3);
  in.PushFloat(r1);
  in.PushFloat(r2);
}

// ( n -- ) F:( ... -- ... rn ) a bad position pushes 0.0.
void FPick(Interpreter& in) {
  std::size_t position;
  in.PushFloat(PopPosition(in, position) ? in.floats.At(position) : 0.0);
}

// ( n -- ) F:( ... rn ... -- ... rn ) a bad position moves nothing.
void FRoll(Interpreter& in) {
  std::size_t position;
  if (!PopPosition(in, position)) return;
  double r = in.floats.At(position);
  in.floats.Erase(position);
  in.PushFloat(r);
}

}  // namespace forth::words
