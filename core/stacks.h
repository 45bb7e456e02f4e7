// The interpreter's stacks: a growable array with a cap. Pushing beyond the cap throws a
// Fault (error 31) instead of exhausting the host. Popping an empty stack is the caller's
// business (the missing-operand rule lives in the Interpreter's pop helpers).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/fault.h"

namespace forth {

// Storage for the whole cap is reserved at construction: the host commits pages only as
// they are touched, and entries never move, so the inner interpreter may keep pointers
// to them. The storage is mapped directly, between two inaccessible guard pages: a stray
// access just past either end faults at once, and nothing (not even a sanitizer's
// allocator) touches the reserved pages before they are used. Spare entries lie just
// below the bottom (one at least): the fast engine, which keeps the top entry in a
// register, writes it back there when the stack is empty, and the data stack keeps more
// (kFastSlack) so that no stretch of fast code can reach past them.
template <typename T>
class Stack {
 public:
  Stack(std::size_t cap, const char* name, std::size_t spare = 1) : cap_(cap), name_(name) {
    // Entries are plain values (implicit-lifetime types), so raw storage holds them.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t bytes = ((cap + spare) * sizeof(T) + page - 1) / page * page;
    mapping_size_ = bytes + 2 * page;
    void* mapping = mmap(nullptr, mapping_size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) CannotReserve();
    mapping_ = static_cast<char*>(mapping);
    if (mprotect(mapping_ + page, bytes, PROT_READ | PROT_WRITE) != 0) {
      munmap(mapping_, mapping_size_);
      CannotReserve();
    }
    base_ = top_ = reinterpret_cast<T*>(mapping_ + page) + spare;
    end_ = base_ + cap;
  }
  ~Stack() { munmap(mapping_, mapping_size_); }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;

  bool Empty() const { return top_ == base_; }
  std::size_t Size() const { return static_cast<std::size_t>(top_ - base_); }
  void Push(const T& value) {
    if (top_ == end_) [[unlikely]]
      Full();
    *top_++ = value;
  }
  // Removes and returns the top entry; the stack must not be empty.
  T Pop() { return *--top_; }
  // The entry at depth from the top (0 is the top); the depth must be below Size().
  T& At(std::size_t depth) { return top_[-1 - static_cast<std::ptrdiff_t>(depth)]; }
  const T& At(std::size_t depth) const { return top_[-1 - static_cast<std::ptrdiff_t>(depth)]; }
  T& Top() { return top_[-1]; }
  // Removes the entry at depth from the top, moving the ones above it down.
  void Erase(std::size_t depth) {
    T* place = top_ - 1 - depth;
    std::memmove(static_cast<void*>(place), place + 1, depth * sizeof(T));
    --top_;
  }
  void Clear() { top_ = base_; }
  T* begin() { return base_; }
  T* end() { return top_; }
  // Raw access for the fast engine, which keeps the top pointer in a register while it
  // runs and stores it back before anything else can look at the stack.
  T* Bottom() const { return base_; }
  T* Limit() const { return end_; }
  T* TopPointer() const { return top_; }
  void SetTopPointer(T* top) { top_ = top; }

 private:
  // Too little address space for the stack: the interpreter cannot be built.
  [[noreturn]] void CannotReserve() const {
    throw std::runtime_error(std::string("cannot reserve the ") + name_ + " (" + std::to_string(mapping_size_ >> 20) +
                             " MB)");
  }
  [[noreturn]] void Full() const {
    throw Fault(std::string("The ") + name_ + " is full (" + std::to_string(cap_) + " entries)");
  }

  char* mapping_;
  std::size_t mapping_size_;
  T* base_;
  T* top_;
  T* end_;
  std::size_t cap_;
  const char* name_;
};

}  // namespace forth
