// Instances and member access: `new` and `delete`, class and instance words, `->` and
// `-:`, `this`, the run-time of a class data reference, and the member names that a
// method body compiles as accesses to its own instance.
#include "objects/instances.h"

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"
#include "objects/class_registry.h"
#include "objects/member_access.h"
#include "objects/object_trace.h"

namespace forth {

namespace {

// An instance is a kind-7 block whose extra word is its class's handle. Its bytes are not
// cleared: the constructors are its only initialisation.
Cell NewInstance(Interpreter& in, const ClassDescription& cd) {
  return in.AllocateBlock(kBlockInstance, static_cast<UCell>(cd.size), cd.handle);
}

// The method and the data member of a name, each with the offset of the base part that
// holds it.
struct Members {
  FoundMember method;
  FoundMember data;
};

// Runs the method, or pushes the address of the data member, of the instance at address;
// a member of a base part is used at the address of that part, as a compiled access
// uses it.
void UseMember(Interpreter& in, Cell address, const Members& found) {
  if (found.method.method) {
    in.PushData(address);
    ExecuteMethod(in, *Registry(in).ReachMethod(found.method), RunMode::kObeyState);
  } else if (found.data.data) {
    in.PushData(address);
    ResolveClassData(in, Registry(in).ReachData(found.data));
  } else {
    in.ReportErrorCtx(kNoSuchMember);
  }
}

// Compiles an access to a member found from outside its class: refused for private and
// protected members.
void CompileMemberAccess(Interpreter& in, const Members& found) {
  MethodDescription* method = found.method.method;
  DataDescription* member = found.data.data;
  if (method) {
    if (method->Hidden()) {
      in.ReportErrorCtx(kPrivateMethod);
    } else {
      in.CompileMethodCall(Registry(in).ReachMethod(found.method));
    }
  } else if (member == nullptr) {
    in.ReportErrorCtx(kNoSuchMember);
  } else if (member->Hidden()) {
    in.ReportErrorCtx(kPrivateMember);
  } else {
    in.CompileDataRef(Registry(in).ReachData(found.data));
  }
}

// The method and the data member of that name, with the trace line of the asking word.
Members FindMembers(Interpreter& in, ClassDescription& cd, const std::string& member_name, const char* trace_format) {
  Members found{cd.FindMember(MemberKind::kMethod, member_name, SearchFrom::kOwn),
                cd.FindMember(MemberKind::kData, member_name, SearchFrom::kOwn)};
  if (in.trace_on) {
    ClassDescriptions& registry = Registry(in);
    Trace(in, trace_format, Hex(cd.handle), Hex(registry.TraceHandle(found.method.method)),
          Hex(registry.TraceHandle(found.data.data)));
  }
  return found;
}

// After an embedded object inside a method body: "-:" and a member of its class, as long
// as the member is itself an embedded object.
void ParseMemberChain(Interpreter& in, ClassDescription* cd) {
  while (true) {
    if (cd == nullptr) {
      in.ReportErrorCtx(kNoClass);
      return;
    }
    std::string token;
    if (!in.ReadName(token)) return;
    Trace(in, "%s == %s", token.c_str(), "-:");
    if (token != "-:") {
      in.ReportError(kSyntaxError, token);
      return;
    }
    std::string member_name;
    if (!in.ReadToken(member_name)) return;
    ClassDescriptions& registry = Registry(in);
    if (FoundMember method = cd->FindMember(MemberKind::kMethod, member_name, SearchFrom::kOwn); method.method) {
      if (method.method->Hidden()) {
        in.ReportError(kPrivateMethod, member_name);
      } else {
        in.CompileMethodCall(registry.ReachMethod(method));
      }
      return;
    }
    FoundMember found = cd->FindMember(MemberKind::kData, member_name, SearchFrom::kOwn);
    DataDescription* member = found.data;
    if (member == nullptr) {
      in.ReportError(kNoSuchMember, member_name);
      return;
    }
    if (member->Hidden()) {
      in.ReportError(kPrivateMember, member_name);
      return;
    }
    in.CompileDataRef(registry.ReachData(found));
    if (!member->IsObject()) return;
    cd = member->class_type;
  }
}

}  // namespace

}  // namespace forth

namespace forth::words {

void New(Interpreter& in) {
  Trace(in, "In 'new'  L_NewClass");
  std::string name;
  if (!in.ReadName(name)) return;
  ClassDescription* cd = Registry(in).Find(name);
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  Cell address = NewInstance(in, *cd);
  cd->CallConstructors(address);
  in.PushData(address);
}

// Only instances are released: another block (a buffer, a saved return record) named
// by mistake stays as it is.
void Delete(Interpreter& in) {
  Cell address = in.PopData();
  const BlockRecord* block = in.FindBlock(address);
  if (block == nullptr || block->kind != kBlockInstance) return;
  if (ClassDescription* cd = Registry(in).FromHandle(block->extra)) {
    in.PushData(address);
    cd->CallDestructors();
  }
  in.ReleaseBlock(address, kBlockInstance);
}

void Arrow(Interpreter& in) {
  bool compiling = in.CompileState() != 0;
  std::string class_name;
  std::string member_name;
  // Without a class name no member name is left either.
  if (!in.ReadToken(class_name)) {
    if (compiling) in.ReportErrorCtx(kBufferEnd);
    return;
  }
  ClassDescription* cd = Registry(in).Find(class_name);
  if (cd == nullptr) {
    in.ReportErrorCtx(kSyntaxError);
    return;
  }
  if (!in.ReadToken(member_name)) {
    if (compiling) in.ReportErrorCtx(kBufferEnd);
    return;
  }
  const char* trace = " class description in '->' = %lx, method = %lx, data = %lx";
  if (compiling) {
    CompileMemberAccess(in, FindMembers(in, *cd, member_name, trace));
    return;
  }
  Cell address = in.PopData();
  UseMember(in, address, FindMembers(in, *cd, member_name, trace));
}

void MinusColon(Interpreter& in) {
  std::string member_name;
  bool compiling = in.CompileState() != 0;
  if (!in.ReadToken(member_name)) {
    if (compiling) in.ReportErrorCtx(kBufferEnd);
    return;
  }
  Cell address = compiling ? 0 : in.PopData();
  // A cell that is no class description (a missing one is 0) names no class.
  ClassDescription* cd = Registry(in).FromHandle(in.PopData());
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  Members found = FindMembers(in, *cd, member_name, " class description in L_DashDot = %lx, method = %lx, data = %lx");
  if (compiling) {
    CompileMemberAccess(in, found);
  } else {
    UseMember(in, address, found);
  }
}

// Outside a method there is no current instance: the result is then 0, as it is for a
// cell that is no class description (which is also reported).
void This(Interpreter& in) {
  ClassDescription* cd = Registry(in).FromHandle(in.PopData());
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    in.PushData(0);
    return;
  }
  in.PushData(cd->CurrentInstance());
}

void RunClassWord(Interpreter& in) {
  // The trace says why before the refusal does.
  if (in.CompileState()) Trace(in, "Still compiling word type??");
  if (in.RefuseWhileCompiling()) return;
  Trace(in, "In L_MakeClass");
  std::string name;
  if (!in.ReadNewName(name)) return;
  Cell cd_cell = in.PopData();
  Trace(in, "cd = %lx in L_MakeClass", Hex(cd_cell));
  ClassDescription* cd = Registry(in).FromHandle(cd_cell);
  if (cd == nullptr) return;
  if (cd->Open()) {
    Trace(in, "Still compiling class type??");
    in.ReportErrorCtx(kDefiningWhileCompiling);
    return;
  }
  in.BeginWord(name);
  in.CompileLiteral(cd_cell);
  Trace(in, "class descriptor added");
  Cell address = NewInstance(in, *cd);
  in.CompileLiteral(address);
  Trace(in, "%s instance created at %lx", cd->name.c_str(), Hex(address));
  // The constructors run now, when the instance word is defined.
  cd->CallConstructors(address);
  in.CompileElement(Element::Primitive(RunInstanceWord));
  if (Word* word = in.compiling_word()) word->flags |= kImmediateFlag;
  in.FinishWord();
}

void RunInstanceWord(Interpreter& in) {
  if (!in.CompileState()) return;
  Cell address = in.PopData();
  Cell cd_cell = in.PopData();
  in.CompileLiteral(address);
  in.PushData(cd_cell);
}

}  // namespace forth::words

namespace forth {

void ResolveClassData(Interpreter& in, DataDescription* member) {
  if (in.trace_on) in.TraceEntered(Traced::kClassData, member->name);
  // A member reached through a base part lies in that part.
  Cell address = WrapAdd(in.PopData(), member->part_offset);
  ClassDescription& owner = *member->owner;
  {
    InstanceScope scope(owner, address);
    UCell offset = U(member->offset);
    Cell result;
    if (member->IsArray()) {
      // No check of the index against the count: the address space checks the access.
      Cell index = in.PopData();
      UCell element = U(member->element_size) * U(index);
      result = Wrap(U(address) + element + offset);
      if (in.trace_on) {
        Trace(in, "Class Data %s array[index %li], element size %li, offset %li, class address %li, total %li",
              member->name.c_str(), Signed(index), Signed(member->element_size), Signed(member->offset),
              Signed(address), Signed(result));
      }
    } else {
      result = Wrap(U(address) + offset);
      if (in.trace_on) {
        Trace(in, "Class Data %s offset %li, class address %li, total %li", member->name.c_str(),
              Signed(member->offset), Signed(address), Signed(result));
      }
    }
    in.PushData(result);
  }
  if (in.trace_on) in.TraceExited(Traced::kClassData, member->name);
}

bool ParseMemberName(Interpreter& in, const std::string& token) {
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (!in.CompileState() || cd == nullptr || !(cd->flags & kMethodOpen)) return false;
  // Inside its own methods a class reaches every member, whatever its access.
  ClassDescriptions& registry = Registry(in);
  if (FoundMember method = cd->FindMember(MemberKind::kMethod, token, SearchFrom::kOwn); method.method) {
    in.CompileLiteral(cd->handle);
    in.CompileRunTime(in.run_time.this_word);
    in.CompileMethodCall(registry.ReachMethod(method));
    return true;
  }
  FoundMember found = cd->FindMember(MemberKind::kData, token, SearchFrom::kOwn);
  DataDescription* member = found.data;
  if (member == nullptr) return false;
  Trace(in, "Found data object in method %s, (Language parse)", member->name.c_str());
  in.CompileLiteral(cd->handle);
  in.CompileRunTime(in.run_time.this_word);
  in.CompileDataRef(registry.ReachData(found));
  if (member->IsObject()) {
    Trace(in, "Class object found (Language parse)");
    ParseMemberChain(in, member->class_type);
  } else {
    Trace(in, "data object was not class (Language parse)");
  }
  return true;
}

}  // namespace forth
