// Connects the object system to a new interpreter: its class registry and the hooks the
// inner and outer interpreters call.
#include "objects/object_system.h"

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "objects/class_registry.h"
#include "objects/member_access.h"

namespace forth {

namespace {

// A MethodCall element holds its method as a Word. Only the object system compiles such
// elements, each with a MethodDescription (Interpreter::CompileMethodCall), and copies of
// elements keep their word: the element's word is always one.
void RunMethodCall(Interpreter& in, Word* method, RunMode mode) {
  ExecuteMethod(in, *static_cast<MethodDescription*>(method), mode);
}

std::string MemberName(const DataDescription* member) { return member->name; }

// A method reached through a base part at a non-zero offset first moves the instance
// address to the part: the object system runs its calls. The fast engine asks this of
// every word it compiles, methods or not, once per compilation: hence the checked cast.
ClassDescription* OwnerOf(Word* method) {
  auto* described = dynamic_cast<MethodDescription*>(method);
  return described == nullptr || described->target != nullptr ? nullptr : described->owner;
}

std::vector<Cell>* MethodInstances(Word* method) {
  ClassDescription* owner = OwnerOf(method);
  return owner && owner->inherited_order.empty() && owner->FlatScope() ? &owner->instances : nullptr;
}

const std::vector<InstancePart>* MethodScope(Word* method) {
  ClassDescription* owner = OwnerOf(method);
  return owner && !owner->inherited_order.empty() ? owner->FlatScope() : nullptr;
}

std::vector<Cell>* ClassInstances(Interpreter& in, Cell handle) {
  ClassDescription* cd = Registry(in).FromHandle(handle);
  return cd ? &cd->instances : nullptr;
}

// A member reached through a base part lies at the part's offset plus its own.
bool DataMemberPlace(const DataDescription* member, Cell& offset, Cell& element_size, bool& array) {
  if (member->owner == nullptr || member->owner->FlatScope() == nullptr) return false;
  offset = WrapAdd(member->part_offset, member->offset);
  element_size = member->element_size;
  array = member->IsArray();
  return true;
}

}  // namespace

void InstallObjectSystem(Interpreter& in) {
  in.class_registry = std::make_unique<ClassDescriptions>(in);
  in.hooks.parse_member_name = ParseMemberName;
  in.hooks.execute_method = RunMethodCall;
  in.hooks.resolve_class_data = ResolveClassData;
  in.hooks.data_member_name = MemberName;
  in.hooks.method_instances = MethodInstances;
  in.hooks.method_scope = MethodScope;
  in.hooks.class_instances = ClassInstances;
  in.hooks.data_member_place = DataMemberPlace;
}

}  // namespace forth
