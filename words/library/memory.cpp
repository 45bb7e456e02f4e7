// Memory words. Addresses are checked by the address space: an invalid one faults
// (error 31) before anything is read or written. Cells and 16-bit values are
// little-endian; `c@` sign-extends, `w@` zero-extends.
#include "words/library/memory.h"

#include <cstring>

#include "core/handler_toolkit.h"
#include "core/interpreter.h"

namespace forth::words {

// ( addr -- x )
void Fetch(Interpreter& in) {
  Cell address;
  in.PushData(in.PopOperand(address) ? in.memory.FetchCell(address) : 0);
}

// ( x addr -- )
void Store(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell x = in.PopData();
  if (present) in.memory.StoreCell(address, x);
}

// ( c addr -- )
void CStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell c = in.PopData();
  if (present) in.memory.StoreByte(address, static_cast<std::uint8_t>(c));
}

// ( addr -- c ) sign-extended.
void CFetch(Interpreter& in) {
  Cell address;
  in.PushData(in.PopOperand(address) ? static_cast<std::int8_t>(in.memory.FetchByte(address)) : 0);
}

// ( x addr -- )
void WStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  std::uint16_t x = static_cast<std::uint16_t>(in.PopData());
  if (present) std::memcpy(in.memory.Bytes(address, 2), &x, 2);
}

// ( addr -- u ) zero-extended.
void WFetch(Interpreter& in) {
  Cell address;
  std::uint16_t x = 0;
  if (in.PopOperand(address)) std::memcpy(&x, in.memory.Bytes(address, 2), 2);
  in.PushData(x);
}

// ( n addr -- )
void PlusStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell n = in.PopData();
  if (present) in.memory.StoreCell(address, WrapAdd(in.memory.FetchCell(address), n));
}

// ( x1 x2 addr -- ) x2 at addr, x1 at addr+4.
void TwoStore(Interpreter& in) {
  Cell address;
  bool present = in.PopOperand(address);
  Cell x2 = in.PopData();
  Cell x1 = in.PopData();
  if (!present) return;
  in.memory.Bytes(address, 8);
  in.memory.StoreCell(address, x2);
  in.memory.StoreCell(Wrap(static_cast<UCell>(address) + 4), x1);
}

// ( addr -- x1 x2 )
void TwoFetch(Interpreter& in) {
  Cell address;
  if (!in.PopOperand(address)) {
    in.PushData(0);
    in.PushData(0);
    return;
  }
  in.memory.Bytes(address, 8);
  Cell x2 = in.memory.FetchCell(address);
  Cell x1 = in.memory.FetchCell(Wrap(static_cast<UCell>(address) + 4));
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
