// Methods and inheritance: adding a method, `:=` embedding the copy of a base, the stacks
// of current instances that give each base part its address, constructors and
// destructors, and running a method on an instance.
#include <unordered_set>

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "objects/class_description.h"
#include "objects/class_registry.h"
#include "objects/object_trace.h"

namespace forth {

namespace {

// Whether a walk down the base parts named by names reaches target. Inheritance keeps
// this graph free of cycles; a cycle would make every search through base parts endless.
bool Reaches(ClassDescriptions& registry, const std::vector<std::string>& names, const ClassDescription* target) {
  std::vector<const std::vector<std::string>*> pending{&names};
  std::unordered_set<const ClassDescription*> seen;
  while (!pending.empty()) {
    const std::vector<std::string>* list = pending.back();
    pending.pop_back();
    for (const std::string& part_name : *list) {
      ClassDescription* part = registry.Registered(part_name);
      if (part == nullptr || !seen.insert(part).second) continue;
      if (part == target) return true;
      pending.push_back(&part->inherited_order);
    }
  }
  return false;
}

}  // namespace

ClassDescription* ClassDescription::InheritedClassDescription(const std::string& class_name) {
  return Registry(*interpreter).Find(class_name);
}

void ClassDescription::AddMethod(MethodDescription&& method) {
  Interpreter& in = *interpreter;
  if (methods.count(method.name) != 0) {
    // The first definition stays; the new body and what it owns are dropped.
    for (const Element& element : method.elements) in.ReleaseElement(element);
    return;
  }
  std::string key = method.name;
  methods.emplace(key, std::move(method));
  Trace(in, "Added method %s in ClassDescription::AddMethod()", key.c_str());
}

void ClassDescription::RenameMethod(const std::string& old_key, const std::string& new_key) {
  auto node = methods.extract(old_key);
  if (node.empty()) return;
  node.key() = new_key;
  node.mapped().name = new_key;
  methods.insert(std::move(node));
}

// The copy of a base is named after the deriving class; its constructor and destructor
// follow the new name, so that they are told apart from the deriving class's own.
void ClassDescription::RenameInherited(const std::string& base_name, const std::string& new_name) {
  std::string destructor = "~" + new_name;
  Trace(*interpreter, "Inherited %s becomes %s with constr name %s and destr name %s", base_name.c_str(),
        new_name.c_str(), new_name.c_str(), destructor.c_str());
  RenameMethod(base_name, new_name);
  RenameMethod("~" + base_name, destructor);
  name = new_name;
}

void ClassDescription::Inherit(const std::string& base_name, UCell access) {
  Interpreter& in = *interpreter;
  ClassDescriptions& registry = Registry(in);
  ClassDescription* base = registry.Find(base_name);
  std::string part_name = name + "::" + base_name;
  // A part registered before (the same base inherited twice) is used again; either way
  // the new part must not lead back to this class through its own bases.
  ClassDescription* earlier = registry.Registered(part_name);
  if (base == nullptr || base == this || earlier == this ||
      Reaches(registry, earlier ? earlier->inherited_order : base->inherited_order, this)) {
    in.ReportError(kNoClass, base_name);
    return;
  }
  ClassDescription copy = base->CopyForInheritance();
  copy.RenameInherited(base_name, part_name);
  Trace(in, "%s := ' %i %s' as %s", name.c_str(), base->handle, base_name.c_str(), part_name.c_str());
  for (auto& [member_name, member] : copy.data) {
    UCell& member_flags = member.flags;
    if (access == kAccessPrivate) {
      member_flags = (member_flags & ~kAccessMask) | kAccessPrivate;
    } else if (access == kAccessProtected && (member_flags & kAccessPublic)) {
      member_flags = (member_flags & ~kAccessMask) | kAccessProtected;
    }
  }
  Cell part_size = copy.size;
  registry.AddInheritedDescription(std::move(copy));
  ClassDescription* part = registry.Find(part_name);
  Trace(in, "%s new object description inherited %s = %lx", name.c_str(), part->name.c_str(), Hex(part->handle));
  AddData(DataDescription(part_name, part_size, *this, 1, part));
  inherited_order.push_back(part_name);
}

// Each base part of an instance lies at the offset of the member that holds it; its
// address goes on the instance stack of the base's copy, and so on down.
void ClassDescription::PushInstance(Cell address) {
  for (const std::string& part_name : inherited_order) {
    ClassDescription* part = InheritedClassDescription(part_name);
    DataDescription* holder = DataDesc(part_name);
    if (holder == nullptr) {
      interpreter->ReportErrorCtx(kAmbiguousMember);
      return;
    }
    if (part == nullptr) continue;
    Cell part_address = WrapAdd(address, holder->offset);
    part->instances.push_back(part_address);
    part->PushInstance(part_address);
  }
}

void ClassDescription::PopInstance() {
  for (const std::string& part_name : inherited_order) {
    ClassDescription* part = InheritedClassDescription(part_name);
    if (DataDesc(part_name) == nullptr) {
      interpreter->ReportErrorCtx(kAmbiguousMember);
      return;
    }
    if (part == nullptr) continue;
    if (!part->instances.empty()) part->instances.pop_back();
    part->PopInstance();
  }
}

const std::vector<InstancePart>* ClassDescription::FlatScope() {
  if (flat_scope_made_) return &flat_scope_;
  // Finding a part by name writes trace lines: the scope is made while not tracing.
  std::vector<InstancePart> parts;
  if (interpreter->trace_on || !Flatten(0, 0, parts)) return nullptr;
  flat_scope_ = std::move(parts);
  flat_scope_made_ = true;
  return &flat_scope_;
}

bool ClassDescription::Flatten(Cell offset, int depth, std::vector<InstancePart>& parts) {
  constexpr int kMostDepth = 64;
  if (Open() || depth > kMostDepth) return false;
  parts.push_back({&instances, offset});
  for (const std::string& part_name : inherited_order) {
    const DataDescription* holder = OwnMember(MemberKind::kData, part_name).data;
    ClassDescription* part = InheritedClassDescription(part_name);
    if (holder == nullptr || part == nullptr || !part->Flatten(WrapAdd(offset, holder->offset), depth + 1, parts)) {
      return false;
    }
  }
  return true;
}

// Constructors and destructors run user code while the list of bases is walked (code that
// could even add a base to a class still open), so these walks go by index.
void ClassDescription::CallConstructors(Cell address) {
  Interpreter& in = *interpreter;
  Trace(in, "%s Calling constructors for instance %lx", name.c_str(), Hex(address));
  if (address == 0) return;
  {
    InstanceScope scope(*this, address);
    for (std::size_t i = inherited_order.size(); i-- > 0;) {
      ClassDescription* part = InheritedClassDescription(inherited_order[i]);
      if (part == nullptr) continue;
      Cell part_address = part->CurrentInstance();
      Trace(in, "%s inherited a constructor for %s at %lx", name.c_str(), part->name.c_str(), Hex(part_address));
      part->CallConstructors(part_address);
    }
  }
  auto constructor = methods.find(name);
  if (constructor == methods.end()) {
    Trace(in, "%s instance NULL constructor", name.c_str());
    return;
  }
  in.PushData(address);
  Trace(in, " %s instance %lx executing method %s", name.c_str(), Hex(address), constructor->second.name.c_str());
  ExecuteMethod(in, constructor->second, RunMode::kObeyState);
}

void ClassDescription::CallDestructors() {
  Interpreter& in = *interpreter;
  Cell address;
  if (!in.PopOperand(address) || address == 0) return;
  {
    InstanceScope scope(*this, address);
    for (std::size_t i = inherited_order.size(); i-- > 0;) {
      ClassDescription* part = InheritedClassDescription(inherited_order[i]);
      if (part == nullptr) continue;
      in.PushData(part->CurrentInstance());
      part->CallDestructors();
    }
  }
  // A destructor found in a base part runs on that part.
  FoundMember destructor = FindMember(MemberKind::kMethod, "~" + name, SearchFrom::kOwn);
  if (destructor.method) {
    in.PushData(WrapAdd(address, destructor.part_offset));
    ExecuteMethod(in, *destructor.method, RunMode::kObeyState);
  }
}

void ExecuteMethod(Interpreter& in, MethodDescription& method, RunMode mode) {
  // A method reached through a base part runs its target's body on the part's address;
  // a call compiled now keeps going through the part.
  MethodDescription& body = method.target ? *method.target : method;
  if (in.trace_on) in.TraceEntered(Traced::kMethod, body.name);
  Cell instance = WrapAdd(in.PopData(), method.part_offset);
  {
    InstanceScope scope(*body.owner, instance);
    if (in.CompileState() == 0 || mode == RunMode::kRunWhileCompiling || body.Immediate()) {
      in.RunBody(&body, 0, ModeInside(body, mode));
    } else {
      in.CompileMethodCall(&method);
    }
  }
  if (in.trace_on) in.TraceExited(Traced::kMethod, body.name);
}

}  // namespace forth
