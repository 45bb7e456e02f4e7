// The handle table: a vector of entries with a free list; handles are the entry index
// offset by kHandleBase.
#include "core/handles.h"

#include "core/fault.h"

namespace forth {

Cell Handles::Insert(Entry entry) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    entries_[index] = std::move(entry);
  } else {
    if (entries_.size() >= kMaxHandles) throw Fault("Too many objects: the handle table is full");
    // The free list has room for every entry, so Remove never needs host memory.
    if (free_.capacity() <= entries_.size()) free_.reserve(2 * entries_.size() + 16);
    index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(std::move(entry));
  }
  return static_cast<Cell>(kHandleBase + index);
}

Cell Handles::Add(HandleKind kind, void* object) { return Insert({kind, object, nullptr}); }

void Handles::Remove(Cell handle) {
  std::uint32_t index = static_cast<std::uint32_t>(handle) - kHandleBase;
  if (index >= entries_.size() || entries_[index].kind == HandleKind::kFree) return;
  entries_[index] = Entry{};
  free_.push_back(index);
}

Cell Handles::NewString(std::string text) {
  auto object = std::make_unique<std::string>(std::move(text));
  void* address = object.get();
  return Insert({HandleKind::kString, address, std::move(object)});
}

void Handles::FreeString(Cell handle) {
  if (String(handle) != nullptr) Remove(handle);
}

Cell Handles::CopyString(Cell handle) {
  const std::string* source = String(handle);
  return NewString(source ? *source : std::string());
}

}  // namespace forth
