// The instance scope of a method the fast engine calls, entered and left as the object
// system does it. Kept out of the engine's file, whose label alignment would pad their loops.
#pragma once

#include <vector>

#include "core/engine/fast_code.h"

namespace forth {

// For a class with bases, the instance goes onto each part's list at the part's offset.
// False when a list has no room (what was pushed is taken off again).
bool EnterScope(const std::vector<InstancePart>& scope, Cell instance);
// For a class without bases: the instance goes onto the class's list. False when the list
// has no room. Inline while the list has room (no exception can leave it then).
bool EnterInstanceGrowing(std::vector<Cell>& list, Cell instance);
inline bool EnterInstance(std::vector<Cell>& list, Cell instance) {
  if (list.size() == list.capacity()) [[unlikely]]
    return EnterInstanceGrowing(list, instance);
  list.push_back(instance);
  return true;
}
// Leaves the instance scope a method call op entered.
void LeaveScope(const FastOp& call);

// A method call laid out as a copy of its method's code makes its scope only when a hand-over
// inside the copy needs it: the call first finds room in each list for the push, which then
// cannot fail (nothing in the copy pushes onto a list).
inline bool PartsHaveRoom(const std::vector<InstancePart>& scope) {
  for (const InstancePart& part : scope) {
    if (part.instances->size() == part.instances->capacity()) return false;
  }
  return true;
}
inline bool ScopeHasRoom(const FastOp& call) {
  if (call.code == FastOpCode::kMethodCall) return call.b.instances->size() < call.b.instances->capacity();
  return PartsHaveRoom(*call.b.scope);
}
// The scope of such a call, made with the room its call found.
void EnterKeptScope(const FastOp& call, Cell instance);
// Where, past the instance, the call's scope puts list's current instance (its last push
// there): false when the scope does not push onto list.
bool ScopeOffset(const FastOp& call, const std::vector<Cell>* list, Cell& offset);

}  // namespace forth
