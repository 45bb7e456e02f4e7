// The instance scopes of methods that the fast engine calls.
#include "core/engine/instance_scopes.h"

#include "core/cell_arithmetic.h"

namespace forth {

namespace {

// The pushes when some list must grow first.
[[gnu::noinline]] bool EnterScopeGrowing(const std::vector<InstancePart>& scope, Cell instance) {
  const InstancePart* part = scope.data();
  const InstancePart* const end = part + scope.size();
  try {
    for (; part != end; ++part) part->instances->push_back(WrapAdd(instance, part->offset));
  } catch (const std::exception&) {
    while (part-- != scope.data()) part->instances->pop_back();
    return false;
  }
  return true;
}

}  // namespace

bool EnterInstanceGrowing(std::vector<Cell>& list, Cell instance) {
  try {
    list.push_back(instance);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool EnterScope(const std::vector<InstancePart>& scope, Cell instance) {
  if (!PartsHaveRoom(scope)) return EnterScopeGrowing(scope, instance);
  // Every list has room: no push reallocates.
  for (const InstancePart& part : scope) {
    std::vector<Cell>& list = *part.instances;
    if (list.size() == list.capacity()) __builtin_unreachable();
    list.push_back(WrapAdd(instance, part.offset));
  }
  return true;
}

void EnterKeptScope(const FastOp& call, Cell instance) {
  // With the room found, neither push fails.
  static_cast<void>(call.code == FastOpCode::kMethodCall ? EnterInstance(*call.b.instances, instance)
                                                         : EnterScope(*call.b.scope, instance));
}

bool ScopeOffset(const FastOp& call, const std::vector<Cell>* list, Cell& offset) {
  if (call.code == FastOpCode::kMethodCall) {
    offset = 0;
    return list == call.b.instances;
  }
  // The last push onto the list is what its current instance is.
  bool found = false;
  for (const InstancePart& part : *call.b.scope) {
    if (part.instances == list) {
      offset = part.offset;
      found = true;
    }
  }
  return found;
}

void LeaveScope(const FastOp& call) {
  if (call.code == FastOpCode::kMethodCall) {
    if (!call.b.instances->empty()) call.b.instances->pop_back();
    return;
  }
  for (const InstancePart& part : *call.b.scope) {
    if (!part.instances->empty()) part.instances->pop_back();
  }
}

}  // namespace forth
