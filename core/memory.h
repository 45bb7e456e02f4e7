// The interpreter's own 32-bit address space. Every byte a program can address lives in
// one region reserved once (lazily committed), so a cell never holds a host pointer and
// no fetch or store can reach the interpreter's own data. Every access is range-checked
// against what has been handed out; an invalid one throws a Fault.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "core/config.h"
#include "core/fault.h"
#include "core/forward.h"

namespace forth {

// A counted string is a length cell followed by its characters.
inline constexpr Cell kCountCellSize = 4;
// `count` gives at most this length (a counted string's length cell may hold anything).
inline constexpr Cell kCountLimit = 64000;

class Memory {
 public:
  Memory();
  ~Memory();
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  // Hands out n bytes (at least 8, aligned to 8) and returns their address, reusing
  // released ranges. Throws a Fault when no range fits.
  Cell Allocate(std::uint32_t n);
  // Gives back a range: address and n exactly as Allocate returned and was asked. The
  // range merges with released neighbours; whole pages go back to the host.
  void Release(Cell address, std::uint32_t n);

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

  // Valid(address, 4) and Valid(address, 1), in one comparison each.
  bool ValidCell(Cell address) const {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(address) - kAddressBase) + 4 <= used_;
  }
  bool ValidByte(Cell address) const { return static_cast<std::uint32_t>(address) - kAddressBase < used_; }
  // The host bytes behind an address already found Valid (the fast engine's accesses).
  char* Unchecked(Cell address) { return region_ + (static_cast<std::uint32_t>(address) - kAddressBase); }
  // The same two for an address given as its offset from kAddressBase (the fast engine's
  // addresses known when code is compiled).
  bool ValidCellAt(std::uint32_t offset) const { return static_cast<std::uint64_t>(offset) + 4 <= used_; }
  char* UncheckedAt(std::uint32_t offset) { return region_ + offset; }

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
  // Records a released range [offset, offset + size) that touches no other one.
  void AddFree(std::uint32_t offset, std::uint32_t size);
  void RemoveFree(std::map<std::uint32_t, std::uint32_t>::iterator range);
  // Gives the whole pages inside [begin, end) back to the host.
  void Discard(std::uint64_t begin, std::uint64_t end);
  // Gives back the pages of every released range, after many small releases.
  void DiscardAllFree();

  char* region_ = nullptr;
  // Offsets below used_ have been handed out (some are released since); the space above
  // it has never been touched.
  std::uint32_t used_ = 0;
  // Bytes released in ranges too small to be given back at once.
  std::uint64_t undiscarded_ = 0;
  // Released ranges, by offset (to merge neighbours) and by size then offset (best fit).
  // All bookkeeping is on the host side, so a program writing anywhere in its space can
  // never corrupt the allocator.
  std::map<std::uint32_t, std::uint32_t> free_by_offset_;
  std::set<std::uint64_t> free_by_size_;  // size << 32 | offset
  // Ranges handed out whole for a smaller request: offset -> the range's size.
  std::unordered_map<std::uint32_t, std::uint32_t> oversized_;
};

}  // namespace forth
