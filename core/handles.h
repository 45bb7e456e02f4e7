// Handles: 32-bit values that name host objects a program only passes around (execution
// tokens, string objects, class descriptions). A handle maps back to its object only when
// it was issued for an object of the kind asked for; any other cell maps to none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/forward.h"

namespace forth {

// kMember names class members (data and method descriptions) in trace lines only; such a
// handle is never looked up.
enum class HandleKind : std::uint8_t { kFree, kWord, kString, kClass, kMember };

class Handles {
 public:
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;

  // Issues a handle for an object the caller keeps alive. Throws a Fault when exhausted.
  Cell Add(HandleKind kind, void* object);
  // The object behind a handle of the given kind, or nullptr.
  void* Get(Cell handle, HandleKind kind) const {
    std::uint32_t index = static_cast<std::uint32_t>(handle) - kHandleBase;
    if (index >= entries_.size() || entries_[index].kind != kind) return nullptr;
    return entries_[index].object;
  }
  // Frees the handle for reuse (and destroys a string object it named).
  void Remove(Cell handle);

  // String objects are owned by the table: made here, destroyed by FreeString.
  Cell NewString(std::string text = {});
  std::string* String(Cell handle) const { return static_cast<std::string*>(Get(handle, HandleKind::kString)); }
  void FreeString(Cell handle);
  // A new string object holding a copy of the text of another one (or empty).
  Cell CopyString(Cell handle);

 private:
  struct Entry {
    HandleKind kind = HandleKind::kFree;
    void* object = nullptr;
    std::unique_ptr<std::string> string;  // a kString entry's object, owned by the table
  };
  // Puts an entry in a free slot or at the end. Throws a Fault when the table is full
  // (the entry, and what it owns, is then destroyed).
  Cell Insert(Entry entry);
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
};

}  // namespace forth
