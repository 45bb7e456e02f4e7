// The interpreter's own 32-bit address space. Every byte a program can address lives in
// one region reserved once (lazily committed), so a cell never holds a host pointer and
// no fetch or store can reach the interpreter's own data. Every access is range-checked
// against what has been handed out; an invalid one throws a Fault.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "core/config.h"
#include "core/fault.h"
#include "core/forward.h"

namespace forth {

class Memory {
 public:
  Memory();
  ~Memory();
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  // Hands out n bytes (at least 8, aligned to 8) and returns their address. Released
  // ranges are reused. Throws a Fault when the space is exhausted.
  Cell Allocate(std::uint32_t n);
  // Gives back a range that Allocate returned; other addresses are ignored.
  void Release(Cell address);
  // The size Allocate was asked for, or 0 for an address it did not return.
  std::uint32_t AllocatedSize(Cell address) const;

  // Whether [address, address + n) lies inside what has been handed out.
  bool Valid(Cell address, std::uint32_t n) const {
    std::uint32_t offset = static_cast<std::uint32_t>(address) - kAddressBase;
    return offset <= used_ && n <= used_ - offset;
  }
  // The host bytes behind a valid range; throws a Fault for an invalid one.
  char* Bytes(Cell address, std::uint32_t n) {
    if (!Valid(address, n)) ThrowBadAccess(address, n);
    return region_ + (static_cast<std::uint32_t>(address) - kAddressBase);
  }
  const char* Bytes(Cell address, std::uint32_t n) const {
    if (!Valid(address, n)) ThrowBadAccess(address, n);
    return region_ + (static_cast<std::uint32_t>(address) - kAddressBase);
  }

  // The host bytes behind an address already found Valid (the fast engine's accesses).
  char* Unchecked(Cell address) { return region_ + (static_cast<std::uint32_t>(address) - kAddressBase); }

  Cell FetchCell(Cell address) const {
    Cell value;
    std::memcpy(&value, Bytes(address, 4), 4);
    return value;
  }
  void StoreCell(Cell address, Cell value) { std::memcpy(Bytes(address, 4), &value, 4); }
  std::uint8_t FetchByte(Cell address) const { return static_cast<std::uint8_t>(*Bytes(address, 1)); }
  void StoreByte(Cell address, std::uint8_t value) { *Bytes(address, 1) = static_cast<char>(value); }

  // The NUL-terminated text at address, read up to its NUL or the end of the space
  // handed out (which faults: a text must end inside valid memory).
  std::string CString(Cell address) const;
  // Length of the NUL-terminated text at address; faults like CString.
  std::uint32_t CStringLength(Cell address) const;
  // The same, reading at most limit bytes: a text cut at limit need not end in a NUL, and
  // a limit of 0 reads nothing.
  std::uint32_t CStringLength(Cell address, std::uint32_t limit) const;

  // A host pointer to an interpreter cell kept in the space (Base, >in, state ...); the
  // region never moves, so the pointer stays valid for the life of the Memory.
  Cell* HostCell(Cell address) { return reinterpret_cast<Cell*>(Bytes(address, 4)); }

 private:
  [[noreturn]] static void ThrowBadAccess(Cell address, std::uint32_t n);

  char* region_ = nullptr;
  std::uint32_t used_ = 0;  // bytes handed out from the start of the region
  std::unordered_map<std::uint32_t, std::uint32_t> live_;  // address -> requested size
  std::unordered_map<std::uint32_t, std::uint32_t> rounded_;  // address -> rounded size
  std::multimap<std::uint32_t, std::uint32_t> free_;  // rounded size -> address
};

}  // namespace forth
