// The class-definition words. Each works on the innermost open class of the registry;
// the defining ones work only while interpreting.
#include "objects/class_words.h"

#include "core/interpreter.h"
#include "objects/class_registry.h"
#include "objects/instances.h"
#include "objects/object_trace.h"

namespace forth {

namespace {

// What a member word takes from the stack besides its name.
enum class Operands { kNone, kCount, kSizeAndCount };

struct MemberWord {
  Cell element_size;  // unless taken from the stack
  Operands operands;
  const char* looking;  // trace before the open class is looked up, if any
  const char* missing;  // trace when no class is open, if any
};

void DeclareMember(Interpreter& in, const MemberWord& word) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  if (word.looking) Trace(in, "%s", word.looking);
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (cd == nullptr) {
    if (word.missing) Trace(in, "%s", word.missing);
    in.ReportErrorCtx(kNoClass);
    return;
  }
  Cell count = 1;
  Cell element_size = word.element_size;
  if (word.operands != Operands::kNone) count = in.PopData();
  if (word.operands == Operands::kSizeAndCount) element_size = in.PopData();
  if (!cd->AddData(DataDescription(name, element_size, *cd, count, nullptr))) in.ReportErrorCtx(kMemberExists);
}

// [class] and [classes]: an embedded object (or array of objects) of a named class.
void DeclareObject(Interpreter& in, Operands operands) {
  if (in.RefuseWhileCompiling()) return;
  ClassDescriptions& registry = Registry(in);
  std::string type_name;
  if (!in.ReadName(type_name)) return;
  ClassDescription* type = registry.Find(type_name);
  if (type == nullptr) {
    Trace(in, "Found class type in [class]");
    in.ReportError(kNoClass, type_name);
    return;
  }
  ClassDescription* cd = registry.CompilingWhat();
  // A class cannot hold itself.
  if (type == cd) {
    in.ReportErrorCtx(kDefiningWhileCompiling);
    return;
  }
  Trace(in, "Found compiling class type in [class]");
  std::string name;
  if (!in.ReadNewName(name)) return;
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  Cell count = operands == Operands::kCount ? in.PopData() : 1;
  if (!cd->AddData(DataDescription(name, type->size, *cd, count, type))) in.ReportErrorCtx(kMemberExists);
  Trace(in, "added [class] %s in %s [%lx] of %s [%lx]", name.c_str(), cd->name.c_str(), Hex(cd->handle),
        type->name.c_str(), Hex(type->handle));
  DataDescription* member = cd->DataDesc(name);
  if (!in.trace_on) return;
  if (member == nullptr) {
    Trace(in, "NO object from  cd->DataDesc(awrd)");
  } else if (member->IsObject()) {
    Trace(in, "found [class] %s [%lx]", name.c_str(), Hex(registry.TraceHandle(member)));
  } else {
    Trace(in, "OBECT NOT CLASS %s [%lx]", name.c_str(), Hex(registry.TraceHandle(member)));
  }
}

void SetSection(Interpreter& in, UCell access, const char* trace) {
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  Trace(in, "%s", trace);
  cd->SetSection(access);
}

}  // namespace

}  // namespace forth

namespace forth::words {

void ClassColon(Interpreter& in) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  ClassDescriptions& registry = Registry(in);
  if (registry.Find(name)) {
    in.ReportErrorCtx(kClassExists);
    return;
  }
  registry.AddDescription(name);
  ClassDescription* cd = registry.CompilingWhat();
  Trace(in, ">>>Non-NULL returned from idat.ClassDSCR()->CompilingWhat() in class:");
  // The class word: pushes the class and defines an instance when run.
  in.BeginWord(name);
  in.CompileLiteral(cd->handle);
  in.CompileElement(Element::Primitive(RunClassWord));
  in.compiling_word()->flags |= kImmediateFlag;
  in.FinishWord();
}

void ClassSemicolon(Interpreter& in) { Registry(in).Compiled(); }

void BracketByte(Interpreter& in) { DeclareMember(in, {1, Operands::kNone, nullptr, nullptr}); }
void BracketBytes(Interpreter& in) { DeclareMember(in, {1, Operands::kCount, nullptr, nullptr}); }
void BracketWord(Interpreter& in) {
  DeclareMember(in, {2, Operands::kNone, nullptr, " >>>NULL returned from idat.ClassDSCR()->CompilingWhat()"});
}
void BracketWords(Interpreter& in) { DeclareMember(in, {2, Operands::kCount, nullptr, nullptr}); }
void BracketDword(Interpreter& in) {
  DeclareMember(in, {4, Operands::kNone, " >>>Getting idat.ClassDSCR()->CompilingWhat() in [dword]",
                     " >>>NULL from idat.ClassDSCR()->CompilingWhat() in [dword]"});
}
void BracketDwords(Interpreter& in) { DeclareMember(in, {4, Operands::kCount, nullptr, nullptr}); }
void BracketPointer(Interpreter& in) { DeclareMember(in, {4, Operands::kNone, nullptr, nullptr}); }
void BracketPointers(Interpreter& in) { DeclareMember(in, {4, Operands::kCount, nullptr, nullptr}); }
void BracketArrays(Interpreter& in) { DeclareMember(in, {0, Operands::kSizeAndCount, nullptr, nullptr}); }
void BracketClass(Interpreter& in) { DeclareObject(in, Operands::kNone); }
void BracketClasses(Interpreter& in) { DeclareObject(in, Operands::kCount); }

// There is no section word for protected: `protected:` is this same word, so protected
// members arise only from inheritance.
void PublicColon(Interpreter& in) { SetSection(in, kAccessPublic, "set class compile to public:"); }
void PrivateColon(Interpreter& in) { SetSection(in, kAccessPrivate, "set class compile to private:"); }

void MethodColon(Interpreter& in) {
  if (in.RefuseWhileCompiling()) return;
  std::string name;
  if (!in.ReadName(name)) return;
  // A method may share its name with a word; only number-like names are refused.
  if (Interpreter::NumberLike(name)) {
    in.ReportErrorCtx(kNameIsNumber);
    return;
  }
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  if (cd->flags & kMethodOpen) {
    in.ReportErrorCtx(kMethodStillOpen);
    return;
  }
  Trace(in, "Starting method");
  cd->flags |= kMethodOpen;
  in.BeginWord(name);
  in.SetCompileState(1);
}

void MethodSemicolon(Interpreter& in) {
  if (!in.CompileState()) {
    in.ReportErrorCtx(kSyntaxError);
    return;
  }
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (cd == nullptr || !(cd->flags & kMethodOpen)) {
    in.ReportErrorCtx(kNoMethodOpen);
    return;
  }
  // The body is gone only when the method's own text dropped it (`;` then `]`); then
  // there is nothing to add.
  if (std::unique_ptr<Word> body = in.TakeCompilingWord()) {
    MethodDescription method(body->name);
    method.elements = std::move(body->elements);
    method.flags = (body->flags & ~kAccessMask) | cd->SectionAccess();
    method.owner = cd;
    cd->AddMethod(std::move(method));
  }
  cd->flags &= ~kMethodOpen;
  in.SetCompileState(0);
}

void ColonEquals(Interpreter& in) {
  if (in.RefuseWhileCompiling()) return;
  std::string base;
  if (!in.ReadName(base)) return;
  if (in.dictionary.Lookup(base) < 0) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  ClassDescription* cd = Registry(in).CompilingWhat();
  if (cd == nullptr) {
    in.ReportErrorCtx(kNoClass);
    return;
  }
  cd->Inherit(base, cd->SectionAccess());
}

}  // namespace forth::words
