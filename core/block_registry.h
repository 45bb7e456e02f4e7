// The registry of heap blocks that words allocate for the program (byte buffers, class
// instances, saved return records), in registration order, looked up by exact start
// address. The blocks themselves live in the address space.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "core/forward.h"
#include "core/return_record.h"

namespace forth {

enum BlockKind : std::uint32_t {
  kBlockBytes = 1,         // allot, s", c", char[]:, new-structure, ReadEntireFile
  kBlockInstance = 7,      // class instances; extra = the class description
  kBlockReturnRecord = 8,  // a saved return record of r> and r@
};

struct BlockRecord {
  Cell start = 0;
  std::uint32_t kind = 0;
  std::uint32_t size = 0;
  Cell extra = 0;
  ReturnRecord saved;  // the record a kind-8 block holds
};

class BlockRegistry {
 public:
  explicit BlockRegistry(Memory& memory) : memory_(memory) {}
  ~BlockRegistry();
  BlockRegistry(const BlockRegistry&) = delete;
  BlockRegistry& operator=(const BlockRegistry&) = delete;

  // Allocates n bytes and registers them; throws a Fault when memory is exhausted.
  Cell Allocate(std::uint32_t kind, std::uint32_t n, Cell extra);
  // The record of the block starting exactly at address, or none.
  BlockRecord* Find(Cell address);
  // Frees the block and drops its record when its kind matches: 1. A block of another
  // kind is left registered and allocated: 0, as for an address that starts no block.
  int Release(Cell address, std::uint32_t kind);
  // Frees every block, first registered to last.
  void ReleaseAll();
  std::size_t Count() const { return records_.size(); }

 private:
  Memory& memory_;
  std::uint64_t next_sequence_ = 0;
  std::map<std::uint64_t, BlockRecord> records_;  // registration order
  std::unordered_map<std::uint32_t, std::uint64_t> by_start_;
};

}  // namespace forth
