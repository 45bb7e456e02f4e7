// The class registry: lookups by name and by handle, registration of new classes and of
// inherited copies, and the class-compile stack that `class:` and `class;` move.
#include "objects/class_registry.h"

#include "core/interpreter.h"
#include "objects/object_trace.h"

namespace forth {

ClassDescriptions& Registry(Interpreter& in) { return static_cast<ClassDescriptions&>(*in.class_registry); }

ClassDescription* ClassDescriptions::Registered(const std::string& name) {
  auto it = descriptions_.find(name);
  return it == descriptions_.end() ? nullptr : &it->second;
}

ClassDescription* ClassDescriptions::Find(const std::string& name) {
  ClassDescription* cd = Registered(name);
  if (cd) {
    Trace(interpreter_, "Address in ClassDescription * cd = %lx in ClassDescriptions::Find(%s) (found)",
          Hex(cd->handle), name.c_str());
  } else {
    Trace(interpreter_, "NULL Address in ClassDescription * cd = %lx in ClassDescriptions::Find(%s) (not found)", 0ul,
          name.c_str());
  }
  return cd;
}

ClassDescription* ClassDescriptions::CompilingWhat() {
  if (compile_stack_.empty()) return nullptr;
  ClassDescription* cd = Registered(compile_stack_.back());
  if (cd) Trace(interpreter_, "Address in pcd = %lx in ClassDescriptions::CompilingWhat(void)", Hex(cd->handle));
  return cd;
}

ClassDescription& ClassDescriptions::Store(ClassDescription&& description) {
  std::string name = description.name;
  auto stored = descriptions_.emplace(name, std::move(description)).first;
  try {
    stored->second.handle = interpreter_.handles.Add(HandleKind::kClass, &stored->second);
  } catch (...) {
    // No handle, no class: a failed host allocation leaves the registry as it was.
    descriptions_.erase(stored);
    throw;
  }
  return stored->second;
}

void ClassDescriptions::AddDescription(const std::string& name) {
  ClassDescription description(name, interpreter_);
  Trace(interpreter_, "In AddDescription first find should fail");
  if (Find(name)) return;
  // Room on the compile stack first, so that the class is stored only when it can be opened.
  std::string open_name = name;
  compile_stack_.reserve(compile_stack_.size() + 1);
  Store(std::move(description));
  compile_stack_.push_back(std::move(open_name));
}

bool ClassDescriptions::AddInheritedDescription(ClassDescription&& copy) {
  if (Registered(copy.name)) {
    Trace(interpreter_, "AddInheritedDescription FAILED");
    return false;
  }
  Store(std::move(copy));
  Trace(interpreter_, "AddInheritedDescription OK");
  return true;
}

void ClassDescriptions::Compiled() {
  ClassDescription* cd = CompilingWhat();
  if (cd == nullptr) {
    interpreter_.ReportErrorCtx(kNoClass);
    return;
  }
  cd->flags &= ~kClassOpen;
  cd->LayOut();
  compile_stack_.pop_back();
  Trace(interpreter_, "in ClassDescriptions::Compiled() pop done");
}

ClassDescription* ClassDescriptions::FromHandle(Cell handle) const {
  return static_cast<ClassDescription*>(interpreter_.handles.Get(handle, HandleKind::kClass));
}

namespace {

// The record in records of member reached at part_offset, made by make the first time; the
// member itself at offset 0.
template <typename Member, typename Make>
Member* Reached(std::map<std::pair<const Member*, Cell>, Member>& records, Member* member, Cell part_offset,
                Make make) {
  if (member == nullptr || part_offset == 0) return member;
  auto key = std::make_pair(static_cast<const Member*>(member), part_offset);
  auto it = records.find(key);
  if (it == records.end()) it = records.emplace(key, make()).first;
  return &it->second;
}

}  // namespace

DataDescription* ClassDescriptions::ReachData(const FoundMember& found) {
  return Reached(reached_data_, found.data, found.part_offset, [&found] {
    DataDescription record = *found.data;
    record.part_offset = found.part_offset;
    return record;
  });
}

MethodDescription* ClassDescriptions::ReachMethod(const FoundMember& found) {
  return Reached(reached_methods_, found.method, found.part_offset, [&found] {
    MethodDescription record(found.method->name);
    record.flags = found.method->flags;
    record.owner = found.method->owner;
    record.target = found.method;
    record.part_offset = found.part_offset;
    return record;
  });
}

Cell ClassDescriptions::TraceHandle(const void* member) {
  if (member == nullptr) return 0;
  auto [it, added] = trace_handles_.try_emplace(member, 0);
  if (added) it->second = interpreter_.handles.Add(HandleKind::kMember, const_cast<void*>(member));
  return it->second;
}

}  // namespace forth
