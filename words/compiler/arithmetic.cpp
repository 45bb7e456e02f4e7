// Integer arithmetic on single cells: the four operations, the divisions and the mixed
// single and double words, one-cell increments, `abs` `negate` `max` `min`. Single cells
// wrap modulo 2^32; only `/` tests its divisor, the other divisions fault on a zero
// divisor or an overflowing quotient (error 31) after consuming their operands.
#include "words/compiler/arithmetic.h"

#include "core/handler_toolkit.h"

namespace forth::words {

namespace {

// Division faults are raised before dividing: a real division by zero would kill the
// process.
void CheckDivision(DCell dividend, DCell divisor, bool single) {
  if (divisor == 0) throw Fault("Integer division by zero");
  if (divisor == -1 && dividend == (single ? DCell{INT32_MIN} : INT64_MIN)) {
    throw Fault("Integer overflow in division");
  }
}

}  // namespace

// ( a b -- a+b )
void Plus(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(Wrap(U(a) + U(b)));
}

// ( a b -- a-b )
void Minus(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(Wrap(U(a) - U(b)));
}

// ( a b -- a*b )
void Star(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushData(Wrap(U(a) * U(b)));
}

// ( a b c -- a*b/c ) with a 64-bit intermediate product.
void StarSlash(Interpreter& in) {
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  DCell product = DCell{a} * DCell{b};
  CheckDivision(product, c, false);
  in.PushData(LowCell(product / c));
}

// ( a b c -- r q )
void StarSlashMod(Interpreter& in) {
  Cell c = in.PopData();
  Cell b = in.PopData();
  Cell a = in.PopData();
  DCell product = DCell{a} * DCell{b};
  CheckDivision(product, c, false);
  DCell quotient = product / c;
  DCell remainder = product % c;
  in.PushData(LowCell(remainder));
  in.PushData(LowCell(quotient));
}

// ( a b -- a/b ) truncated; a zero divisor is error 14 and pushes nothing.
void Slash(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  if (b == 0) {
    in.ReportErrorCtx(kDivideByZero);
    return;
  }
  CheckDivision(a, b, true);
  in.PushData(a / b);
}

// ( a b -- a mod b ) with the sign of a.
void Mod(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  CheckDivision(a, b, true);
  in.PushData(a % b);
}

// ( a b -- r q )
void SlashMod(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  CheckDivision(a, b, true);
  Cell quotient = a / b;
  in.PushData(a % b);
  in.PushData(quotient);
}

// ( d n -- rem quot ) floored division.
void FmSlashMod(Interpreter& in) {
  Cell n = in.PopData();
  DCell d = in.PopDouble();
  CheckDivision(d, n, false);
  DCell quotient = d / n;
  DCell remainder = d % n;
  if (remainder != 0 && ((d < 0 && n > 0) || (d > 0 && n < 0))) {
    quotient -= 1;
    remainder += n;
  }
  in.PushData(LowCell(remainder));
  in.PushData(LowCell(quotient));
}

// ( d n -- rem quot ) symmetric division.
void SmSlashRem(Interpreter& in) {
  Cell n = in.PopData();
  DCell d = in.PopDouble();
  CheckDivision(d, n, false);
  in.PushData(LowCell(d % n));
  in.PushData(LowCell(d / n));
}

// ( n -- d )
void SToD(Interpreter& in) { in.PushDouble(in.PopData()); }

// ( a b -- d )
void MStar(Interpreter& in) {
  Cell b = in.PopData();
  Cell a = in.PopData();
  in.PushDouble(DCell{a} * DCell{b});
}

// ( u w -- ud )
void UmStar(Interpreter& in) {
  UDCell w = U(in.PopData());
  UDCell u = U(in.PopData());
  in.PushDouble(static_cast<DCell>(u * w));
}

// ( ud u -- urem uquot )
void UmSlashMod(Interpreter& in) {
  UDCell u = U(in.PopData());
  UDCell ud = static_cast<UDCell>(in.PopDouble());
  if (u == 0) throw Fault("Integer division by zero");
  in.PushData(Wrap(static_cast<UCell>(ud % u)));
  in.PushData(Wrap(static_cast<UCell>(ud / u)));
}

// clang-format off
void OnePlus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) + 1); }); }
void OneMinus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) - 1); }); }
void TwoPlus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) + 2); }); }
void TwoMinus(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) - 2); }); }
void TwoStar(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(U(x) << 1); }); }
void TwoSlash(Interpreter& in) { Unary(in, [](Cell x) { return x >> 1; }); }
void Abs(Interpreter& in) { Unary(in, [](Cell x) { return x < 0 ? Wrap(0u - U(x)) : x; }); }
void Negate(Interpreter& in) { Unary(in, [](Cell x) { return Wrap(0u - U(x)); }); }
void Max(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x > y ? x : y; }); }
void Min(Interpreter& in) { Binary(in, [](Cell x, Cell y) { return x < y ? x : y; }); }
// clang-format on

}  // namespace forth::words
