// Double-cell arithmetic: a double cell is two cells, the low one pushed first; it wraps
// modulo 2^64.
#include "words/compiler/double_arithmetic.h"

#include "core/interpreter.h"

namespace forth::words {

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

}  // namespace forth::words
