// How the memory words read and write the bytes of an access, each written once for their
// handlers and the engines: cells and 16-bit values are little-endian, `c@` sign-extends
// and `w@` zero-extends, a store keeps the low bytes of the cell, `+!` wraps, `2@` and `2!`
// keep x2 at the address and x1 in the cell after it. Each caller checks the access
// first in its own way: a handler takes the bytes from Memory::Bytes, which faults on an
// invalid address; an engine tests Memory::Valid (ValidCell, ValidByte) and leaves an
// invalid access to the word's handler.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/cell_arithmetic.h"

namespace forth {

// `@` and `!`: 4 bytes.
inline Cell ReadCell(const char* at) {
  Cell x;
  std::memcpy(&x, at, 4);
  return x;
}
inline void WriteCell(char* at, Cell x) { std::memcpy(at, &x, 4); }
// `c@` and `c!`: 1 byte.
inline Cell ReadChar(const char* at) { return static_cast<std::int8_t>(*at); }
inline void WriteChar(char* at, Cell c) { *at = static_cast<char>(c); }
// `w@` and `w!`: 2 bytes.
inline Cell ReadHalf(const char* at) {
  std::uint16_t half;
  std::memcpy(&half, at, 2);
  return half;
}
inline void WriteHalf(char* at, Cell x) {
  std::uint16_t half = static_cast<std::uint16_t>(x);
  std::memcpy(at, &half, 2);
}
// `+!`: 4 bytes.
inline void AddToCell(char* at, Cell n) { WriteCell(at, WrapAdd(ReadCell(at), n)); }
// `2@` and `2!`: 8 bytes.
inline void ReadPair(const char* at, Cell& x1, Cell& x2) {
  x2 = ReadCell(at);
  x1 = ReadCell(at + 4);
}
inline void WritePair(char* at, Cell x1, Cell x2) {
  WriteCell(at, x2);
  WriteCell(at + 4, x1);
}

}  // namespace forth
