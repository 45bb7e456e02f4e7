// Integer arithmetic and data-stack words. Single cells wrap modulo 2^32 (computed on
// unsigned values); only `/` tests its divisor, the other divisions fault on a zero
// divisor or an overflowing quotient (error 31) after consuming their operands.
#include "words/compiler/arithmetic.h"

#include <cstring>

#include "core/interpreter.h"

namespace forth {

namespace {

Cell Wrap(UCell value) { return static_cast<Cell>(value); }
UCell U(Cell value) { return static_cast<UCell>(value); }

// Division faults are raised before dividing: a real division by zero would kill the
// process.
void CheckDivision(DCell dividend, DCell divisor, bool single) {
  if (divisor == 0) throw Fault("Integer division by zero");
  if (divisor == -1 && dividend == (single ? DCell{INT32_MIN} : INT64_MIN)) {
    throw Fault("Integer overflow in division");
  }
}

}  // namespace

// ( x -- )
void Drop(Interpreter& in) {
  if (in.data.Empty()) {
    in.ReportError(kStackUnderflow, in.CurrentWordName());
    return;
  }
  in.data.Pop();
}

// ( x1 x2 -- x1 x2 x1 )
void Over(Interpreter& in) {
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x1);
  in.PushData(x2);
  in.PushData(x1);
}

// ( x1 x2 -- x2 x1 )
void Swap(Interpreter& in) {
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x2);
  in.PushData(x1);
}

// ( x -- x x )
void Dup(Interpreter& in) {
  Cell x = in.PopData();
  in.PushData(x);
  in.PushData(x);
}

// ( x -- x x ) or ( 0 -- 0 )
void QuestionDup(Interpreter& in) {
  Cell x = in.PopData();
  in.PushData(x);
  if (x != 0) in.PushData(x);
}

// ( x1 x2 x3 -- x2 x3 x1 )
void Rot(Interpreter& in) {
  Cell x3 = in.PopData();
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x2);
  in.PushData(x3);
  in.PushData(x1);
}

// ( x1 x2 x3 -- x3 x1 x2 )
void MinusRot(Interpreter& in) {
  Cell x3 = in.PopData();
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  in.PushData(x3);
  in.PushData(x1);
  in.PushData(x2);
}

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
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(product / c))));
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
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(remainder))));
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(quotient))));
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

// ( -- a-addr )
void BaseAddress(Interpreter& in) { in.PushData(in.BaseAddress()); }
// ( -- )
void Hex(Interpreter& in) { in.SetBase(16); }
void Decimal(Interpreter& in) { in.SetBase(10); }
void Octal(Interpreter& in) { in.SetBase(8); }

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
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(remainder))));
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(quotient))));
}

// ( d n -- rem quot ) symmetric division.
void SmSlashRem(Interpreter& in) {
  Cell n = in.PopData();
  DCell d = in.PopDouble();
  CheckDivision(d, n, false);
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(d % n))));
  in.PushData(Wrap(static_cast<UCell>(static_cast<UDCell>(d / n))));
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

// ( ud1 c-addr1 u1 -- ud2 c-addr2 u2 )
void ToNumber(Interpreter& in) {
  UCell length = U(in.PopData());
  Cell address = in.PopData();
  UDCell value = static_cast<UDCell>(in.PopDouble());
  UDCell radix = static_cast<UDCell>(U(in.Base()));
  UCell n = 0;
  while (n < length) {
    char c = static_cast<char>(in.memory.FetchByte(Wrap(U(address) + n)));
    UDCell digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<UDCell>(c - '0');
    } else if (c >= 'a' && c <= 'z') {
      digit = static_cast<UDCell>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'Z') {
      digit = static_cast<UDCell>(c - 'A' + 10);
    } else {
      break;
    }
    if (digit >= radix) break;
    value = value * radix + digit;
    ++n;
  }
  in.PushDouble(static_cast<DCell>(value));
  in.PushData(Wrap(U(address) + n));
  in.PushData(Wrap(length - n));
}

// ( d1 d2 -- d1+d2 )
void DPlus(Interpreter& in) {
  UDCell d2 = static_cast<UDCell>(in.PopDouble());
  UDCell d1 = static_cast<UDCell>(in.PopDouble());
  in.PushDouble(static_cast<DCell>(d1 + d2));
}

// ( d1 d2 -- d1-d2 )
void DMinus(Interpreter& in) {
  UDCell d2 = static_cast<UDCell>(in.PopDouble());
  UDCell d1 = static_cast<UDCell>(in.PopDouble());
  in.PushDouble(static_cast<DCell>(d1 - d2));
}

// ( d -- -d )
void DNegate(Interpreter& in) { in.PushDouble(static_cast<DCell>(0 - static_cast<UDCell>(in.PopDouble()))); }

// ( d -- flag ) looks at the high cell only.
void DZeroLess(Interpreter& in) {
  Cell high = in.PopData();
  in.PopData();
  in.PushData(high < 0 ? -1 : 0);
}

// ( d -- flag )
void DZeroEquals(Interpreter& in) { in.PushData(in.PopDouble() == 0 ? -1 : 0); }

// ( d -- d*2 )
void DTwoStar(Interpreter& in) { in.PushDouble(static_cast<DCell>(static_cast<UDCell>(in.PopDouble()) << 1)); }

// ( d -- d/2 ) arithmetic shift.
void DTwoSlash(Interpreter& in) { in.PushDouble(in.PopDouble() >> 1); }

// ( d1 d2 -- d3 )
void DMax(Interpreter& in) {
  DCell d2 = in.PopDouble();
  DCell d1 = in.PopDouble();
  in.PushDouble(d1 > d2 ? d1 : d2);
}

void DMin(Interpreter& in) {
  DCell d2 = in.PopDouble();
  DCell d1 = in.PopDouble();
  in.PushDouble(d1 < d2 ? d1 : d2);
}

}  // namespace forth
