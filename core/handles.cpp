// The handle table: a vector of entries with a free list; handles are the entry index
// offset by kHandleBase.
#include "core/handles.h"

#include "core/fault.h"

namespace forth {

Handles::~Handles() {
  for (Entry& entry : entries_) {
    if (entry.kind == HandleKind::kString) delete static_cast<std::string*>(entry.object);
  }
}

Cell Handles::Add(HandleKind kind, void* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    entries_[index] = {kind, object};
  } else {
    if (entries_.size() >= kMaxHandles) throw Fault("Too many objects: the handle table is full");
    // The free list has room for every entry, so Remove never needs host memory.
    if (free_.capacity() <= entries_.size()) free_.reserve(2 * entries_.size() + 16);
    index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({kind, object});
  }
  return static_cast<Cell>(kHandleBase + index);
}

void Handles::Remove(Cell handle) {
  std::uint32_t index = static_cast<std::uint32_t>(handle) - kHandleBase;
  if (index >= entries_.size() || entries_[index].kind == HandleKind::kFree) return;
  entries_[index] = {HandleKind::kFree, nullptr};
  free_.push_back(index);
}

Cell Handles::NewString(std::string text) {
  auto* object = new std::string(std::move(text));
  try {
    return Add(HandleKind::kString, object);
  } catch (...) {
    delete object;
    throw;
  }
}

void Handles::FreeString(Cell handle) {
  std::string* object = String(handle);
  if (object == nullptr) return;
  Remove(handle);
  delete object;
}

Cell Handles::CopyString(Cell handle) {
  const std::string* source = String(handle);
  return NewString(source ? *source : std::string());
}

}  // namespace forth
