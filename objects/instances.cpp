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

// Runs the method, or pushes the address of the data member, of the instance at address.
void UseMember(Interpreter& in, Cell address, MethodDescription* method, DataDescription* member) {
  if (method) {
    in.PushData(address);
    ExecuteMethod(in, *method, RunMode::kObeyState);
  } else if (member) {
    in.PushData(address);
    ResolveClassData(in, member);
  } else {
    in.ReportErrorCtx(kNoSuchMember);
  }
}

// Compiles an access to a member found from outside its class: refused for private and
// protected members.
void CompileMemberAccess(Interpreter& in, MethodDescription* method, DataDescription* member) {
  if (method) {
    if (method->Hidden()) {
      in.ReportErrorCtx(kPrivateMethod);
    } else {
      in.CompileMethodCall(method);
    }
  } else if (member == nullptr) {
    in.ReportErrorCtx(kNoSuchMember);
  } else if (member->Hidden()) {
    in.ReportErrorCtx(kPrivateMember);
  } else {
    in.CompileDataRef(member);
  }
}

// The method and the data member of that name, with the trace line of the asking word.
void FindMember(Interpreter& in, ClassDescription& cd, const std::string& member_name, const char* trace_format,
                MethodDescription*& method, DataDescription*& member) {
  method = cd.MethodDesc(member_name);
  member = cd.DataDesc(member_name);
  if (in.trace_on) {
    ClassDescriptions& registry = Registry(in);
    Trace(in, trace_format, Hex(cd.handle), Hex(registry.TraceHandle(method)), Hex(registry.TraceHandle(member)));
  }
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
    if (MethodDescription* method = cd->MethodDesc(member_name)) {
      if (method->Hidden()) {
        in.ReportError(kPrivateMethod, member_name);
      } else {
        in.CompileMethodCall(method);
      }
      return;
    }
    DataDescription* member = cd->DataDesc(member_name);
    if (member == nullptr) {
      in.ReportError(kNoSuchMember, member_name);
      return;
    }
    if (member->Hidden()) {
      in.ReportError(kPrivateMember, member_name);
      return;
    }
    in.CompileDataRef(member);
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
  MethodDescription* method;
  DataDescription* member;
  if (compiling) {
    FindMember(in, *cd, member_name, trace, method, member);
    CompileMemberAccess(in, method, member);
    return;
  }
  Cell address = in.PopData();
  FindMember(in, *cd, member_name, trace, method, member);
  UseMember(in, address, method, member);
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
  MethodDescription* method;
  DataDescription* member;
  FindMember(in, *cd, member_name, " class description in L_DashDot = %lx, method = %lx, data = %lx", method, member);
  if (compiling) {
    CompileMemberAccess(in, method, member);
  } else {
    UseMember(in, address, method, member);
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
  Cell address = in.PopData();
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
  if (MethodDescription* method = cd->MethodDesc(token)) {
    in.CompileLiteral(cd->handle);
    in.CompileRunTime(in.run_time.this_word);
    in.CompileMethodCall(method);
    return true;
  }
  DataDescription* member = cd->DataDesc(token);
  if (member == nullptr) return false;
  Trace(in, "Found data object in method %s, (Language parse)", member->name.c_str());
  in.CompileLiteral(cd->handle);
  in.CompileRunTime(in.run_time.this_word);
  in.CompileDataRef(member);
  if (member->IsObject()) {
    Trace(in, "Class object found (Language parse)");
    ParseMemberChain(in, member->class_type);
  } else {
    Trace(in, "data object was not class (Language parse)");
  }
  return true;
}

}  // namespace forth
