// The address space: one reserved region, a simple allocator over it that keeps all of
// its bookkeeping on the host side (so a program overwriting its own memory can never
// corrupt the allocator), and the checked accessors.
#include "core/memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>

namespace forth {

Memory::Memory() {
  void* p =
      mmap(nullptr, kAddressSpaceSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) {
    throw std::runtime_error("cannot reserve the address space (" + std::to_string(kAddressSpaceSize >> 20) + " MB)");
  }
  region_ = static_cast<char*>(p);
}

Memory::~Memory() { munmap(region_, kAddressSpaceSize); }

namespace {

constexpr std::uint64_t kPage = 4096;
// A released range fits a request closely when it is at most twice its size and this.
constexpr std::uint64_t kCloseFitSlack = 64;
// A released range that fits a request loosely is split when it is at least this large;
// a smaller one is kept for a closer fit while the top has room.
constexpr std::uint64_t kSplitMinimum = 64u << 10;
// A release that frees at least this many whole pages gives them back at once; smaller
// ones are given back together once this many bytes of them have been released.
constexpr std::uint64_t kDiscardAtOnce = 64u << 10;
constexpr std::uint64_t kDiscardBatch = 64u << 20;

// The bytes a range of n takes: n rounded up to a multiple of 8, at least 8.
std::uint64_t Rounded(std::uint32_t n) {
  std::uint64_t rounded = (std::uint64_t{n} + 7) & ~std::uint64_t{7};
  return rounded == 0 ? 8 : rounded;
}

std::uint64_t SizeKey(std::uint64_t size, std::uint32_t offset) { return size << 32 | offset; }

std::uint64_t PageUp(std::uint64_t offset) { return (offset + kPage - 1) & ~(kPage - 1); }
std::uint64_t PageDown(std::uint64_t offset) { return offset & ~(kPage - 1); }

}  // namespace

// Three choices, in order: the smallest released range that holds the request, taken
// whole when it fits closely (at most about twice the request; the block keeps the rest
// until it is released) and split when it is large; fresh space from the top; then a
// small released range, split.
Cell Memory::Allocate(std::uint32_t n) {
  std::uint64_t rounded = Rounded(n);
  auto fit = rounded <= kAddressSpaceSize ? free_by_size_.lower_bound(SizeKey(rounded, 0)) : free_by_size_.end();
  bool top_has_room = rounded <= kAddressSpaceSize - used_;
  if (fit == free_by_size_.end()) {
    if (!top_has_room) throw Fault("Not enough memory for a block of " + std::to_string(n) + " bytes");
  } else {
    std::uint64_t size = *fit >> 32;
    std::uint32_t offset = static_cast<std::uint32_t>(*fit);
    if (size <= rounded * 2 + kCloseFitSlack) {
      if (size > rounded) oversized_.emplace(offset, static_cast<std::uint32_t>(size));
      RemoveFree(free_by_offset_.find(offset));
      return static_cast<Cell>(kAddressBase + offset);
    }
    if (size >= kSplitMinimum || !top_has_room) {
      // The rest of the range keeps its nodes: splitting needs no host memory.
      std::uint32_t rest_offset = offset + static_cast<std::uint32_t>(rounded);
      std::uint32_t rest = static_cast<std::uint32_t>(size - rounded);
      auto size_node = free_by_size_.extract(fit);
      size_node.value() = SizeKey(rest, rest_offset);
      free_by_size_.insert(std::move(size_node));
      auto offset_node = free_by_offset_.extract(offset);
      offset_node.key() = rest_offset;
      offset_node.mapped() = rest;
      free_by_offset_.insert(std::move(offset_node));
      return static_cast<Cell>(kAddressBase + offset);
    }
  }
  std::uint32_t offset = used_;
  used_ += static_cast<std::uint32_t>(rounded);
  return static_cast<Cell>(kAddressBase + offset);
}

void Memory::Release(Cell address, std::uint32_t n) {
  std::uint32_t offset = static_cast<std::uint32_t>(address) - kAddressBase;
  std::uint64_t size = Rounded(n);
  if (!oversized_.empty()) {
    auto whole = oversized_.find(offset);
    if (whole != oversized_.end()) {
      size = whole->second;
      oversized_.erase(whole);
    }
  }
  if (offset >= used_ || size > used_ - offset) return;
  std::uint64_t end = offset + size;
  auto next = free_by_offset_.lower_bound(offset);
  auto prev = next == free_by_offset_.begin() ? free_by_offset_.end() : std::prev(next);
  bool has_prev = prev != free_by_offset_.end();
  // A range that overlaps a released one was not handed out: nothing to give back.
  if (next != free_by_offset_.end() && next->first < end) return;
  if (has_prev && static_cast<std::uint64_t>(prev->first) + prev->second > offset) return;

  bool merge_next = next != free_by_offset_.end() && next->first == end;
  bool merge_prev = has_prev && static_cast<std::uint64_t>(prev->first) + prev->second == offset;
  std::uint32_t begin = merge_prev ? prev->first : offset;
  std::uint64_t merged_end = merge_next ? end + next->second : end;
  if (merge_prev || merge_next) {
    // The merged range takes over a neighbour's nodes: merging needs no host memory.
    auto keep = merge_prev ? prev : next;
    if (merge_prev && merge_next) RemoveFree(next);
    auto size_node = free_by_size_.extract(SizeKey(keep->second, keep->first));
    auto offset_node = free_by_offset_.extract(keep);
    offset_node.key() = begin;
    offset_node.mapped() = static_cast<std::uint32_t>(merged_end - begin);
    size_node.value() = SizeKey(merged_end - begin, begin);
    free_by_offset_.insert(std::move(offset_node));
    free_by_size_.insert(std::move(size_node));
  } else {
    try {
      AddFree(offset, static_cast<std::uint32_t>(size));
    } catch (const std::bad_alloc&) {
      // The host cannot record the range: it stays out of use, which costs address
      // space but nothing else.
      return;
    }
  }

  // The whole pages inside the merged range that this release has freed.
  std::uint64_t page_begin = std::max(PageUp(begin), PageDown(offset));
  std::uint64_t page_end = std::min(PageDown(merged_end), PageUp(end));
  if (page_end >= page_begin + kDiscardAtOnce) {
    Discard(page_begin, page_end);
  } else {
    undiscarded_ += size;
    if (undiscarded_ >= kDiscardBatch) DiscardAllFree();
  }
}

void Memory::AddFree(std::uint32_t offset, std::uint32_t size) {
  auto sized = free_by_size_.insert(SizeKey(size, offset)).first;
  try {
    free_by_offset_.emplace(offset, size);
  } catch (...) {
    free_by_size_.erase(sized);
    throw;
  }
}

void Memory::RemoveFree(std::map<std::uint32_t, std::uint32_t>::iterator range) {
  free_by_size_.erase(SizeKey(range->second, range->first));
  free_by_offset_.erase(range);
}

void Memory::Discard(std::uint64_t begin, std::uint64_t end) {
  if (end > begin) madvise(region_ + begin, end - begin, MADV_DONTNEED);
}

void Memory::DiscardAllFree() {
  for (const auto& [offset, size] : free_by_offset_) {
    Discard(PageUp(offset), PageDown(static_cast<std::uint64_t>(offset) + size));
  }
  undiscarded_ = 0;
}

std::uint32_t Memory::CStringLength(Cell address) const {
  const char* start = Bytes(address, 1);
  std::uint32_t available = used_ - (static_cast<std::uint32_t>(address) - kAddressBase);
  const void* nul = std::memchr(start, 0, available);
  if (nul == nullptr) ThrowBadAccess(address, available + 1);
  return static_cast<std::uint32_t>(static_cast<const char*>(nul) - start);
}

std::uint32_t Memory::CStringLength(Cell address, std::uint32_t limit) const {
  if (limit == 0) return 0;
  const char* start = Bytes(address, 1);
  std::uint32_t available = used_ - (static_cast<std::uint32_t>(address) - kAddressBase);
  std::uint32_t n = available < limit ? available : limit;
  const void* nul = std::memchr(start, 0, n);
  if (nul != nullptr) return static_cast<std::uint32_t>(static_cast<const char*>(nul) - start);
  if (n == limit) return limit;
  ThrowBadAccess(address, available + 1);
}

std::string Memory::CString(Cell address) const {
  std::uint32_t length = CStringLength(address);
  return std::string(Bytes(address, length + 1), length);
}

void Memory::ThrowBadAccess(Cell address, std::uint32_t n) {
  char text[120];
  std::snprintf(text, sizeof text, "Access violation: %u bytes at address 0x%08X are not valid memory", n,
                static_cast<unsigned>(address));
  throw Fault(text);
}

}  // namespace forth
