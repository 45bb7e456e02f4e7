// The registry of heap blocks that words allocate for the program (byte buffers, class
// instances, saved return records), looked up by exact start address. The blocks
// themselves live in the address space; the registry keeps one 16-byte record per block.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/forward.h"
#include "core/return_record.h"

namespace forth {

enum BlockKind : std::uint32_t {
  kBlockBytes = 1,         // allot, s", c", char[]:, new-structure, ReadEntireFile
  kBlockInstance = 7,      // class instances; extra = the class description
  kBlockReturnRecord = 8,  // a saved return record of r> and r@
};

struct BlockRecord {
  Cell start = 0;  // 0 marks an empty slot: no block starts there
  std::uint32_t kind = 0;
  std::uint32_t size = 0;
  Cell extra = 0;
};

class BlockRegistry {
 public:
  explicit BlockRegistry(Memory& memory);
  ~BlockRegistry();
  BlockRegistry(const BlockRegistry&) = delete;
  BlockRegistry& operator=(const BlockRegistry&) = delete;

  // Allocates n bytes and registers them. Throws a Fault when the space or the host's
  // memory is exhausted; nothing is allocated or registered then.
  Cell Allocate(std::uint32_t kind, std::uint32_t n, Cell extra);
  // The record of the block starting exactly at address, or none. The pointer is valid
  // until the next Allocate or Release.
  const BlockRecord* Find(Cell address) const;
  // The return record a kind-8 block saves, or none for any other address.
  ReturnRecord* Saved(Cell address);
  // Frees the block and drops its record when its kind matches: 1. A block of another
  // kind is left registered and allocated: 0, as for an address that starts no block.
  int Release(Cell address, std::uint32_t kind);
  // Frees every block.
  void ReleaseAll();

 private:
  // The slot holding the record of start, or the empty slot where it belongs.
  std::size_t SlotOf(std::uint32_t start) const;
  std::size_t Home(std::uint32_t start) const;
  // Doubles the table; throws a Fault when the host has no room for it.
  void Grow();
  // Empties a slot, moving later records of its probe run up so that none is lost.
  void EraseSlot(std::size_t slot);

  Memory& memory_;
  // Open addressing with linear probing; the size is a power of two, at most 3/4 full.
  std::vector<BlockRecord> slots_;
  int shift_ = 0;  // 64 - log2(slot count), for the multiplicative hash
  std::size_t count_ = 0;
  std::unordered_map<std::uint32_t, ReturnRecord> saved_;  // kind-8 blocks only
};

}  // namespace forth
