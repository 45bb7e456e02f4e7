// The interpreter's stacks: a growable array with a cap. Pushing beyond the cap throws a
// Fault (error 31) instead of exhausting the host. Popping an empty stack is the caller's
// business (the missing-operand rule lives in the Interpreter's pop helpers).
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "core/fault.h"

namespace forth {

template <typename T>
class Stack {
 public:
  Stack(std::size_t room, std::size_t cap, const char* name) : cap_(cap), name_(name) { Reserve(room); }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;

  bool Empty() const { return top_ == base_; }
  std::size_t Size() const { return static_cast<std::size_t>(top_ - base_); }
  void Push(const T& value) {
    if (top_ == end_) Grow();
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
  void Reserve(std::size_t room) {
    std::size_t size = Size();
    std::unique_ptr<T[]> bigger(new T[room]);
    if (size) std::memcpy(static_cast<void*>(bigger.get()), base_, size * sizeof(T));
    storage_ = std::move(bigger);
    base_ = storage_.get();
    top_ = base_ + size;
    end_ = base_ + room;
  }
  void Grow() {
    std::size_t room = static_cast<std::size_t>(end_ - base_);
    if (room >= cap_) throw Fault(std::string("The ") + name_ + " is full (" + std::to_string(cap_) + " entries)");
    std::size_t bigger = room * 2 < 64 ? 64 : room * 2;
    Reserve(bigger > cap_ ? cap_ : bigger);
  }

  std::unique_ptr<T[]> storage_;
  T* base_ = nullptr;
  T* top_ = nullptr;
  T* end_ = nullptr;
  std::size_t cap_;
  const char* name_;
};

}  // namespace forth
