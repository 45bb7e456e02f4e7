// The instance scope of a method the fast engine calls, entered and left as the object
// system does it. Kept out of the engine's file, whose label alignment would pad their loops.
#pragma once

#include <vector>

#include "core/engine/fast_code.h"

namespace forth {

// For a class with bases, the instance goes onto each part's list at the part's offset.
// False when a list has no room (what was pushed is taken off again).
bool EnterScope(const std::vector<InstancePart>& scope, Cell instance);
// Leaves the instance scope a method call op entered.
void LeaveScope(const FastOp& call);

}  // namespace forth
