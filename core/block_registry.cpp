// Block registry: records keyed by registration sequence (so tear-down and lookups keep
// registration order) with an index by start address for O(1) lookups.
#include "core/block_registry.h"

#include <cstring>

#include "core/memory.h"

namespace forth {

BlockRegistry::~BlockRegistry() { ReleaseAll(); }

Cell BlockRegistry::Allocate(std::uint32_t kind, std::uint32_t n, Cell extra) {
  if (kind == kBlockReturnRecord) n = 12;
  Cell address = memory_.Allocate(n);
  if (kind == kBlockReturnRecord) std::memset(memory_.Bytes(address, 12), 0, 12);
  std::uint32_t key = static_cast<std::uint32_t>(address);
  if (by_start_.count(key) == 0) {
    std::uint64_t sequence = next_sequence_++;
    BlockRecord record;
    record.start = address;
    record.kind = kind;
    record.size = n;
    record.extra = extra;
    records_.emplace(sequence, record);
    by_start_.emplace(key, sequence);
  }
  return address;
}

BlockRecord* BlockRegistry::Find(Cell address) {
  auto it = by_start_.find(static_cast<std::uint32_t>(address));
  if (it == by_start_.end()) return nullptr;
  return &records_.at(it->second);
}

int BlockRegistry::Release(Cell address, std::uint32_t kind) {
  auto it = by_start_.find(static_cast<std::uint32_t>(address));
  if (it == by_start_.end()) return 0;
  auto record = records_.find(it->second);
  if (record->second.kind != kind) return 0;
  records_.erase(record);
  by_start_.erase(it);
  memory_.Release(address);
  return 1;
}

void BlockRegistry::ReleaseAll() {
  for (auto& [sequence, record] : records_) memory_.Release(record.start);
  records_.clear();
  by_start_.clear();
}

}  // namespace forth
