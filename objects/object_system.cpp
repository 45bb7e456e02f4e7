// Connects the object system to a new interpreter: its class registry and the hooks the
// inner and outer interpreters call.
#include "core/forth_interpreter.h"
#include "objects/class_registry.h"
#include "objects/member_access.h"

namespace forth {

namespace {

// A MethodCall element holds its method as a Word; only methods are run.
void RunMethodCall(Interpreter& in, Word* method, bool force) {
  if (auto* described = dynamic_cast<MethodDescription*>(method)) ExecuteMethod(in, *described, force);
}

std::string MemberName(const DataDescription* member) { return member->name; }

}  // namespace

void InstallObjectSystem(Interpreter& in) {
  in.class_registry = std::make_unique<ClassDescriptions>(in);
  in.hooks.parse_member_name = ParseMemberName;
  in.hooks.execute_method = RunMethodCall;
  in.hooks.resolve_class_data = ResolveClassData;
  in.hooks.data_member_name = MemberName;
}

}  // namespace forth
