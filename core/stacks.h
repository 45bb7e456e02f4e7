// The interpreter's stacks: a growable array with a cap. Pushing beyond the cap throws a
// Fault (error 31) instead of exhausting the host. Popping an empty stack is the caller's
// business (the missing-operand rule lives in the Interpreter's pop helpers).
#pragma once

#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <string>

#include "core/fault.h"

namespace forth {

// Storage for the whole cap is reserved at construction: the host commits pages only as
// they are touched, and entries never move, so the inner interpreter may keep pointers
// to them.
template <typename T>
class Stack {
 public:
  Stack(std::size_t cap, const char* name) : cap_(cap), name_(name) {
    // Entries are plain values (implicit-lifetime types), so raw storage holds them; it
    // is not touched, so it costs no resident memory until used.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    base_ = top_ = static_cast<T*>(std::malloc(cap * sizeof(T)));
    if (base_ == nullptr) throw std::bad_alloc();
    end_ = base_ + cap;
  }
  ~Stack() { std::free(base_); }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;

  bool Empty() const { return top_ == base_; }
  std::size_t Size() const { return static_cast<std::size_t>(top_ - base_); }
  void Push(const T& value) {
    if (top_ == end_) [[unlikely]] Full();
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

 private:
  [[noreturn]] void Full() const {
    throw Fault(std::string("The ") + name_ + " is full (" + std::to_string(cap_) + " entries)");
  }

  T* base_;
  T* top_;
  T* end_;
  std::size_t cap_;
  const char* name_;
};

}  // namespace forth
