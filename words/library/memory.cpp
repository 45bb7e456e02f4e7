// Memory words. Addresses are checked by the address space: an invalid one faults
// (error 31) before anything is read or written. Cells and 16-bit values are
// little-endian; `c@` sign-extends, `w@` zero-extends.
#include "words/library/memory.h"

#include <cstring>

#include "core/cell_access.h"
#include "core/handler_toolkit.h"
#include "core/interpreter.h"

namespace forth::words {

// ( addr -- x )
void Fetch(Interpreter& in) {
  Cell address;
  in.PushData(in.PopOperand(address) ? ReadCell(in.memory.Bytes(address, 4)) : 0);
}

// ( x addr -- )
void Store(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell x = in.PopData();
  if (present) WriteCell(in.memory.Bytes(address, 4), x);
}

// ( c addr -- )
void CStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell c = in.PopData();
  if (present) WriteChar(in.memory.Bytes(address, 1), c);
}

// ( addr -- c ) sign-extended.
void CFetch(Interpreter& in) {
  Cell address;
  in.PushData(in.PopOperand(address) ? ReadChar(in.memory.Bytes(address, 1)) : 0);
}

// ( x addr -- )
void WStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell x = in.PopData();
  if (present) WriteHalf(in.memory.Bytes(address, 2), x);
}

// ( addr -- u ) zero-extended.
void WFetch(Interpreter& in) {
  Cell address;
  in.PushData(in.PopOperand(address) ? ReadHalf(in.memory.Bytes(address, 2)) : 0);
}

// ( n addr -- )
void PlusStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell n = in.PopData();
  if (present) AddToCell(in.memory.Bytes(address, 4), n);
}

// ( x1 x2 addr -- ) x2 at addr, x1 at addr+4.
void TwoStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  if (present) WritePair(in.memory.Bytes(address, 8), x1, x2);
}

// ( addr -- x1 x2 )
void TwoFetch(Interpreter& in) {
  Cell address;
  Cell x1 = 0;
  Cell x2 = 0;
  if (in.PopOperand(address)) ReadPair(in.memory.Bytes(address, 8), x1, x2);
  in.PushData(x1);
  in.PushData(x2);
}

// ( addr -- u ) the size of the block starting exactly at addr, or 0.
void MSize(Interpreter& in) {
  const BlockRecord* block = in.FindBlock(in.PopData());
  in.PushData(block ? static_cast<Cell>(block->size) : 0);
}

// ( addr u char -- )
void Fill(Interpreter& in) {
  Cell c = in.PopData();
  UCell count = static_cast<UCell>(in.PopData());
  Cell address;
  if (!in.PopOperand(address) || count == 0) return;
  std::memset(in.memory.Bytes(address, count), c & 0xFF, count);
}

// ( src dst u -- ) as if through a temporary buffer.
void Move(Interpreter& in) {
  UCell count = static_cast<UCell>(in.PopData());
  Cell destination;
  Cell source;
  bool present = in.PopOperands(source, destination);
  if (!present || count == 0) return;
  const char* from = in.memory.Bytes(source, count);
  std::memmove(in.memory.Bytes(destination, count), from, count);
}

void CellConstant(Interpreter& in) { in.PushData(4); }
void CellPlus(Interpreter& in) { in.PushData(Wrap(static_cast<UCell>(in.PopData()) + 4)); }
void Cells(Interpreter& in) { in.PushData(Wrap(static_cast<UCell>(in.PopData()) * 4)); }
void Chars(Interpreter& in) { in.PushData(in.PopData()); }

}  // namespace forth::words
