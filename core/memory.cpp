// The address space: one reserved region, a simple allocator over it that keeps all of
// its bookkeeping on the host side (so a program overwriting its own memory can never
// corrupt the allocator), and the checked accessors.
#include "core/memory.h"

#include <sys/mman.h>

#include <cstdio>

namespace forth {

Memory::Memory() {
  void* p = mmap(nullptr, kAddressSpaceSize, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::runtime_error("cannot reserve the address space");
  region_ = static_cast<char*>(p);
}

Memory::~Memory() { munmap(region_, kAddressSpaceSize); }

Cell Memory::Allocate(std::uint32_t n) {
  std::uint64_t rounded = (static_cast<std::uint64_t>(n) + 7) & ~std::uint64_t{7};
  if (rounded == 0) rounded = 8;
  std::uint32_t address = 0;
  // Best fit among released ranges, as long as it wastes at most half of the range.
  auto it = free_.lower_bound(static_cast<std::uint32_t>(std::min<std::uint64_t>(rounded, UINT32_MAX)));
  if (rounded <= UINT32_MAX && it != free_.end() && it->first <= rounded * 2 + 64) {
    address = it->second;
    rounded = it->first;
    free_.erase(it);
  } else {
    if (rounded > kAddressSpaceSize - used_) {
      throw Fault("Not enough memory for a block of " + std::to_string(n) + " bytes");
    }
    address = kAddressBase + used_;
    used_ += static_cast<std::uint32_t>(rounded);
  }
  live_[address] = n;
  rounded_[address] = static_cast<std::uint32_t>(rounded);
  return static_cast<Cell>(address);
}

void Memory::Release(Cell address) {
  std::uint32_t a = static_cast<std::uint32_t>(address);
  auto it = rounded_.find(a);
  if (it == rounded_.end()) return;
  std::uint32_t size = it->second;
  rounded_.erase(it);
  live_.erase(a);
  // Large ranges give their pages back to the host.
  if (size >= (64u << 10)) {
    std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(region_ + (a - kAddressBase));
    std::uintptr_t end = begin + size;
    begin = (begin + 4095) & ~std::uintptr_t{4095};
    end &= ~std::uintptr_t{4095};
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
  }
  free_.emplace(size, a);
}

std::uint32_t Memory::AllocatedSize(Cell address) const {
  auto it = live_.find(static_cast<std::uint32_t>(address));
  return it == live_.end() ? 0 : it->second;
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
  std::snprintf(text, sizeof text, "Access violation: %u bytes at address 0x%08X are not valid memory",
                n, static_cast<unsigned>(address));
  throw Fault(text);
}

}  // namespace forth
