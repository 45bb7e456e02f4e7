// The address space, its allocator and the block registry.
#include "core/memory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/block_registry.h"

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

TEST(Memory, ReleasedRangesAreReusedAndMerged) {
  Memory memory;
  Cell a = memory.Allocate(100);
  Cell b = memory.Allocate(8);
  Cell c = memory.Allocate(24);
  Cell guard = memory.Allocate(8);
  memory.Release(a, 100);
  // A close fit is handed out whole: the 8 bytes the request leaves stay with the block.
  EXPECT_EQ(memory.Allocate(90), a);
  EXPECT_GT(memory.Allocate(8), guard);
  memory.Release(a, 90);  // all 104 bytes
  memory.Release(c, 24);
  memory.Release(b, 8);  // joins the ranges on both sides
  EXPECT_EQ(memory.Allocate(136), a);
  EXPECT_NO_THROW(memory.FetchCell(guard));
}

TEST(Memory, WithTheTopFullALargeRangeIsSplit) {
  Memory memory;
  Cell a = memory.Allocate(1000);
  memory.Allocate(8);
  memory.Allocate(kAddressSpaceSize - 1008);
  memory.Release(a, 1000);
  EXPECT_EQ(memory.Allocate(100), a);
  EXPECT_EQ(memory.Allocate(100), a + 104);
  EXPECT_EQ(memory.Allocate(792), a + 208);
  EXPECT_THROW(memory.Allocate(8), Fault);
}

TEST(Memory, ReleasedPagesReadAsZerosWhenReused) {
  Memory memory;
  Cell a = memory.Allocate(4096 * 40);
  memory.Allocate(8);
  memory.StoreCell(a + 4096 * 30, 5);
  memory.Release(a, 4096 * 40);
  EXPECT_EQ(memory.Allocate(4096 * 40), a);
  EXPECT_EQ(memory.FetchCell(a + 4096 * 30), 0);
}

TEST(Memory, ARangeReleasedTwiceIsHandedOutOnce) {
  Memory memory;
  Cell a = memory.Allocate(32);
  memory.Allocate(8);
  memory.Release(a, 32);
  memory.Release(a, 32);
  memory.Release(a + 8, 8);  // inside a released range
  EXPECT_EQ(memory.Allocate(32), a);
  EXPECT_NE(memory.Allocate(32), a);
}

// The whole space, filled with blocks of mixed sizes and released in a scrambled order,
// merges back into one range that holds a block of all of it.
TEST(Memory, EverythingReleasedMergesIntoOneRange) {
  Memory memory;
  std::vector<std::pair<Cell, std::uint32_t>> blocks;
  std::uint32_t sizes[] = {1, 4000, 8, 123457, 64, 3000000, 17};
  try {
    for (std::size_t i = 0;; ++i) {
      std::uint32_t n = sizes[i % 7];
      blocks.emplace_back(memory.Allocate(n), n);
    }
  } catch (const Fault&) {
  }
  try {
    for (;;) blocks.emplace_back(memory.Allocate(8), 8);
  } catch (const Fault&) {
  }
  ASSERT_GT(blocks.size(), 1000u);
  Cell first = blocks.front().first;
  for (std::size_t step = 0; step < 7; ++step) {
    for (std::size_t i = (step * 3) % 7; i < blocks.size(); i += 7) memory.Release(blocks[i].first, blocks[i].second);
  }
  EXPECT_EQ(memory.Allocate(kAddressSpaceSize), first);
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
  ASSERT_NE(blocks.Saved(r), nullptr);
  EXPECT_EQ(*blocks.Saved(r), ReturnRecord{});
  EXPECT_EQ(blocks.Saved(b), nullptr);
  EXPECT_EQ(blocks.Release(r, kBlockReturnRecord), 1);
  EXPECT_EQ(blocks.Saved(r), nullptr);
}

// Many blocks: the table grows, and releasing some moves others within it; every block
// stays findable until released, and its range is reused after.
TEST(BlockRegistry, ManyBlocksStayFindableWhileOthersAreReleased) {
  Memory memory;
  BlockRegistry blocks(memory);
  std::vector<Cell> starts;
  for (std::uint32_t i = 0; i < 20000; ++i)
    starts.push_back(blocks.Allocate(kBlockBytes, i % 40, static_cast<Cell>(i)));
  for (std::size_t i = 0; i < starts.size(); i += 3) EXPECT_EQ(blocks.Release(starts[i], kBlockBytes), 1);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const BlockRecord* record = blocks.Find(starts[i]);
    if (i % 3 == 0) {
      EXPECT_EQ(record, nullptr);
    } else {
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->extra, static_cast<Cell>(i));
      EXPECT_EQ(record->size, i % 40);
    }
  }
  // Small blocks in the released ranges take them whole; tear-down must give back all.
  for (int i = 0; i < 1000; ++i) blocks.Allocate(kBlockBytes, 1, 0);
  blocks.ReleaseAll();
  for (Cell start : starts) EXPECT_EQ(blocks.Find(start), nullptr);
  EXPECT_EQ(blocks.Allocate(kBlockBytes, 400000, 0), starts[0]);
}

}  // namespace
}  // namespace forth
