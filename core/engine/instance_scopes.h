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

}  // namespace forth
