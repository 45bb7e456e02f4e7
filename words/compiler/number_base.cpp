// The number base (`base` `hex` `decimal` `octal`) and `>number`, which converts text
// in it.
#include "words/compiler/number_base.h"

#include "core/digits.h"
#include "core/handler_toolkit.h"

namespace forth::words {

// ( -- a-addr )
void BaseAddress(Interpreter& in) { in.PushData(in.BaseAddress()); }
// ( -- )
void Hex(Interpreter& in) { in.SetBase(16); }
void Decimal(Interpreter& in) { in.SetBase(10); }
void Octal(Interpreter& in) { in.SetBase(8); }

// ( ud1 c-addr1 u1 -- ud2 c-addr2 u2 )
void ToNumber(Interpreter& in) {
  UCell length = U(in.PopData());
  Cell address = in.PopData();
  UDCell value = static_cast<UDCell>(in.PopDouble());
  UDCell radix = static_cast<UDCell>(U(in.Base()));
  UCell n = 0;
  while (n < length) {
    UDCell digit = DigitValue(static_cast<char>(in.memory.FetchByte(Wrap(U(address) + n))));
    if (digit >= radix) break;
    value = value * radix + digit;
    ++n;
  }
  in.PushDouble(static_cast<DCell>(value));
  in.PushData(Wrap(U(address) + n));
  in.PushData(Wrap(length - n));
}

}  // namespace forth::words
