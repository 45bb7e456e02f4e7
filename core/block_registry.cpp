// Block registry: a hash table of block records by start address, kept small because a
// program may hold millions of blocks. A host allocation that fails while a block is made
// leaves both the address space and the table as they were.
#include "core/block_registry.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/fault.h"
#include "core/memory.h"

namespace forth {

namespace {

constexpr int kInitialSlotBits = 9;  // room for 384 records before the first growth
// A saved return record's block: that many bytes, all 0, in the address space; the record
// itself is kept beside them in saved_.
constexpr std::uint32_t kReturnRecordBlockSize = 12;

[[noreturn]] void ThrowHostExhausted() { throw Fault("Not enough host memory to register a block"); }

}  // namespace

BlockRegistry::BlockRegistry(Memory& memory)
    : memory_(memory), slots_(std::size_t{1} << kInitialSlotBits), shift_(64 - kInitialSlotBits) {}

BlockRegistry::~BlockRegistry() { ReleaseAll(); }

std::size_t BlockRegistry::Home(std::uint32_t start) const {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(start) * 0x9E3779B97F4A7C15u) >> shift_);
}

std::size_t BlockRegistry::SlotOf(std::uint32_t start) const {
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = Home(start);
  while (slots_[slot].start != 0 && static_cast<std::uint32_t>(slots_[slot].start) != start) slot = (slot + 1) & mask;
  return slot;
}

void BlockRegistry::Grow() {
  std::vector<BlockRecord> larger;
  try {
    larger.resize(slots_.size() * 2);
  } catch (const std::bad_alloc&) {
    ThrowHostExhausted();
  }
  larger.swap(slots_);
  --shift_;
  for (const BlockRecord& record : larger) {
    if (record.start != 0) slots_[SlotOf(static_cast<std::uint32_t>(record.start))] = record;
  }
}

void BlockRegistry::EraseSlot(std::size_t hole) {
  std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = (hole + 1) & mask; slots_[slot].start != 0; slot = (slot + 1) & mask) {
    // A record may fill the hole when the hole lies between its home and its slot.
    std::size_t home = Home(static_cast<std::uint32_t>(slots_[slot].start));
    if (((slot - home) & mask) >= ((slot - hole) & mask)) {
      slots_[hole] = slots_[slot];
      hole = slot;
    }
  }
  slots_[hole] = BlockRecord{};
}

Cell BlockRegistry::Allocate(std::uint32_t kind, std::uint32_t n, Cell extra) {
  if (kind == kBlockReturnRecord) n = kReturnRecordBlockSize;
  if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
  Cell address = memory_.Allocate(n);
  std::uint32_t key = static_cast<std::uint32_t>(address);
  if (kind == kBlockReturnRecord) {
    std::memset(memory_.Bytes(address, kReturnRecordBlockSize), 0, kReturnRecordBlockSize);
    try {
      saved_[key] = ReturnRecord{};
    } catch (const std::bad_alloc&) {
      memory_.Release(address, n);
      ThrowHostExhausted();
    }
  }
  std::size_t slot = SlotOf(key);
  if (slots_[slot].start == 0) {
    slots_[slot] = BlockRecord{address, kind, n, extra};
    ++count_;
  }
  return address;
}

const BlockRecord* BlockRegistry::Find(Cell address) const {
  if (address == 0) return nullptr;
  const BlockRecord& record = slots_[SlotOf(static_cast<std::uint32_t>(address))];
  return record.start == 0 ? nullptr : &record;
}

ReturnRecord* BlockRegistry::Saved(Cell address) {
  auto it = saved_.find(static_cast<std::uint32_t>(address));
  return it == saved_.end() ? nullptr : &it->second;
}

int BlockRegistry::Release(Cell address, std::uint32_t kind) {
  if (address == 0) return 0;
  std::size_t slot = SlotOf(static_cast<std::uint32_t>(address));
  BlockRecord record = slots_[slot];
  if (record.start == 0 || record.kind != kind) return 0;
  EraseSlot(slot);
  --count_;
  if (kind == kBlockReturnRecord) saved_.erase(static_cast<std::uint32_t>(address));
  memory_.Release(address, record.size);
  return 1;
}

// In address order, so that each block's range merges with the one released before it:
// quick even for millions of blocks. The table is sorted in place, needing no host memory.
void BlockRegistry::ReleaseAll() {
  std::sort(slots_.begin(), slots_.end(), [](const BlockRecord& a, const BlockRecord& b) {
    return static_cast<std::uint32_t>(a.start) < static_cast<std::uint32_t>(b.start);
  });
  for (BlockRecord& record : slots_) {
    if (record.start != 0) memory_.Release(record.start, record.size);
    record = BlockRecord{};
  }
  count_ = 0;
  saved_.clear();
}

}  // namespace forth
