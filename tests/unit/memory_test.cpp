// The address space, its allocator and the block registry.
#include <gtest/gtest.h>

#include "core/block_registry.h"
#include "core/memory.h"

namespace forth {
namespace {

TEST(Memory, SmallAndUnallocatedAddressesFault) {
  Memory memory;
  EXPECT_THROW(memory.FetchCell(0), Fault);
  EXPECT_THROW(memory.FetchCell(static_cast<Cell>(kAddressBase)), Fault);  // nothing handed out yet
  Cell a = memory.Allocate(10);
  EXPECT_NO_THROW(memory.StoreCell(a, 7));
  EXPECT_EQ(memory.FetchCell(a), 7);
  EXPECT_THROW(memory.Bytes(a, 0x7FFFFFFF), Fault);
  EXPECT_THROW(memory.FetchCell(-4), Fault);
}

TEST(Memory, ReleasedRangesAreReused) {
  Memory memory;
  Cell a = memory.Allocate(100);
  memory.Allocate(8);
  memory.Release(a);
  EXPECT_EQ(memory.Allocate(90), a);
  EXPECT_EQ(memory.AllocatedSize(a), 90u);
}

TEST(Memory, ExhaustionIsAFault) {
  Memory memory;
  EXPECT_THROW(memory.Allocate(0xFFFFFFFFu), Fault);
  // With a few bytes in use, a block of the whole space no longer fits.
  memory.Allocate(16);
  EXPECT_THROW(memory.Allocate(kAddressSpaceSize), Fault);
  EXPECT_NO_THROW(memory.Allocate(16));
}

TEST(Memory, CStringMustEndInsideValidMemory) {
  Memory memory;
  Cell a = memory.Allocate(8);
  std::memcpy(memory.Bytes(a, 8), "abc\0defg", 8);
  EXPECT_EQ(memory.CString(a), "abc");
  std::memset(memory.Bytes(a, 8), 'x', 8);
  EXPECT_THROW(memory.CString(a), Fault);
}

TEST(Memory, BoundedCStringLengthReadsAtMostItsLimit) {
  Memory memory;
  Cell a = memory.Allocate(8);
  std::memcpy(memory.Bytes(a, 8), "abc\0xxxx", 8);
  EXPECT_EQ(memory.CStringLength(a, 100), 3u);
  EXPECT_EQ(memory.CStringLength(a, 2), 2u);
  EXPECT_EQ(memory.CStringLength(0, 0), 0u);
  EXPECT_THROW(memory.CStringLength(0, 1), Fault);
  // A text without a NUL may end at the limit, but not at the end of valid memory.
  EXPECT_EQ(memory.CStringLength(a + 4, 4), 4u);
  EXPECT_THROW(memory.CStringLength(a + 4, 5), Fault);
}

TEST(BlockRegistry, FindsExactStartsAndReleasesByKind) {
  Memory memory;
  BlockRegistry blocks(memory);
  Cell a = blocks.Allocate(kBlockBytes, 11, 0);
  Cell b = blocks.Allocate(kBlockInstance, 0, 42);
  ASSERT_NE(blocks.Find(a), nullptr);
  EXPECT_EQ(blocks.Find(a)->size, 11u);
  EXPECT_EQ(blocks.Find(a + 1), nullptr);
  EXPECT_EQ(blocks.Find(b)->extra, 42);
  EXPECT_NE(a, b);
  EXPECT_EQ(blocks.Release(a, kBlockInstance), 0);  // wrong kind: kept
  EXPECT_NE(blocks.Find(a), nullptr);
  EXPECT_EQ(blocks.Release(a, kBlockBytes), 1);
  EXPECT_EQ(blocks.Find(a), nullptr);
  EXPECT_EQ(blocks.Release(a, kBlockBytes), 0);
  Cell r = blocks.Allocate(kBlockReturnRecord, 0, 0);
  EXPECT_EQ(blocks.Find(r)->size, 12u);
  EXPECT_EQ(memory.FetchCell(r), 0);
}

}  // namespace
}  // namespace forth
