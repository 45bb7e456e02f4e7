// The records of the object system: a class (ClassDescription) with its data members
// (DataDescription) and methods (MethodDescription). The operations on a class are
// defined by concern: layout in members.cpp, finding a member by name in
// member_search.cpp, methods, inheritance and the instance stacks in
// methods_and_inheritance.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/forward.h"
#include "core/object_hooks.h"
#include "core/word.h"

namespace forth {

class ClassDescription;

// Access values, shared by a class's current section, its data members and its methods.
inline constexpr UCell kAccessPrivate = 4;
inline constexpr UCell kAccessProtected = 8;
inline constexpr UCell kAccessPublic = 16;
inline constexpr UCell kAccessMask = kAccessPrivate | kAccessProtected | kAccessPublic;
// Class flags beside the section.
inline constexpr UCell kClassOpen = 32;   // between class: and class;
inline constexpr UCell kMethodOpen = 64;  // between m: and m;
// Data member flags beside the access.
inline constexpr UCell kIsArray = 32;
inline constexpr UCell kIsObject = 64;

// One data member: a single value, an array, an embedded object (or array of them), or
// the embedded part that holds an inherited class.
struct DataDescription {
  // A member of owner at owner's running offset. A count of 0 or 1 (taken unsigned)
  // makes a single member, a larger one an array; a class type makes an object member.
  DataDescription(std::string member_name, Cell element_bytes, ClassDescription& member_owner, Cell elements,
                  ClassDescription* type);

  bool IsArray() const { return (flags & kIsArray) != 0; }
  bool IsObject() const { return (flags & kIsObject) != 0; }
  // Private or protected: compiled accesses from outside are refused.
  bool Hidden() const { return (flags & (kAccessPrivate | kAccessProtected)) != 0; }

  Cell total_size = 0;
  UCell flags = 0;
  Cell element_size = 0;
  UCell count = 1;
  std::string name;
  Cell offset = 0;  // from the start of an instance of owner
  ClassDescription* owner = nullptr;
  ClassDescription* class_type = nullptr;
  // Where the member was reached through a base part at a non-zero offset, the record the
  // access holds (ClassDescriptions::ReachData) carries that part's offset from the
  // address the access is given; 0 in the class's own records.
  Cell part_offset = 0;
};

// A method is a Word (so return records and current_position hold it like any word) that
// belongs to a class. Its flags carry the word flags and one access value.
struct MethodDescription : Word {
  MethodDescription() = default;
  explicit MethodDescription(std::string method_name) : Word(std::move(method_name)) {}

  bool Hidden() const { return (flags & (kAccessPrivate | kAccessProtected)) != 0; }

  ClassDescription* owner = nullptr;
  // A method reached through a base part at a non-zero offset is called through a record
  // of its own (ClassDescriptions::ReachMethod), with no body: it runs target on the address
  // given plus part_offset, the address of the part.
  MethodDescription* target = nullptr;
  Cell part_offset = 0;
};

// The two kinds of member that a class finds by name.
enum class MemberKind { kData, kMethod };
// Where a search by name starts: at the class's own members, or at its base parts.
enum class SearchFrom { kOwn, kBases };

// What a search by name found: the member of the kind searched, or nothing, and the
// offset of the base part holding it from the start of the class searched (0 for the
// class's own members).
struct FoundMember {
  DataDescription* data = nullptr;
  MethodDescription* method = nullptr;
  Cell part_offset = 0;

  bool Found() const { return data != nullptr || method != nullptr; }
  const void* Member() const { return data ? static_cast<const void*>(data) : method; }
  const std::string& Name() const { return data ? data->name : method->name; }
};

class ClassDescription {
 public:
  // A new class: open, in the private section, without members.
  ClassDescription(std::string class_name, Interpreter& in);
  ClassDescription(ClassDescription&&) = default;

  // The copy that inheritance embeds: members and methods copied (each method body with
  // its own string objects and variable cells), pointers to other classes unchanged,
  // no current instance.
  ClassDescription CopyForInheritance() const;

  // Sets the current section (one of the access values).
  void SetSection(UCell access) { flags = (flags & ~kAccessMask) | access; }
  // The access that a member declared now gets.
  UCell SectionAccess() const;
  bool Open() const { return (flags & kClassOpen) != 0; }

  // ---- Data members (members.cpp).
  // Adds a copy of member with the current section's access; false when a data member
  // of that name exists here or in an inherited class.
  bool AddData(DataDescription member);
  // Fixes the offsets of the own members in declaration order and the instance size.
  void LayOut();

  // ---- Finding members by name (member_search.cpp).
  // The member of that kind and name: the class's own (unless the search is from the
  // bases), else the one found in the base parts, each searched the same way, in the
  // order they were inherited. Two or more hits among the bases are reported as
  // ambiguous, and the first is taken. Nothing found: an empty result. A member found in
  // a base part comes with the sum of the offsets of the parts on the way to it.
  FoundMember FindMember(MemberKind kind, const std::string& member_name, SearchFrom from);
  // The data member (method) of that name, own first, then inherited; nullptr when none.
  DataDescription* DataDesc(const std::string& member_name) {
    return FindMember(MemberKind::kData, member_name, SearchFrom::kOwn).data;
  }
  MethodDescription* MethodDesc(const std::string& method_name) {
    return FindMember(MemberKind::kMethod, method_name, SearchFrom::kOwn).method;
  }

  // ---- Methods and inheritance (methods_and_inheritance.cpp).
  // Stores a finished method unless one of that name exists (then it is dropped).
  void AddMethod(MethodDescription&& method);
  // The registered class of that name, found as the registry finds it (with its trace
  // line); the copy of a base is registered under the name of its part.
  ClassDescription* InheritedClassDescription(const std::string& class_name);
  // Embeds a copy of the base class base_name (the work of `:=`) with the access value.
  void Inherit(const std::string& base_name, UCell access);
  // Pushes (pops) the address of every base part of the instance at address on the
  // copy of that base, down through the bases of bases.
  void PushInstance(Cell address);
  void PopInstance();
  // The lists that an instance scope of this class pushes onto, in that order (its own,
  // then each base part's, down through the bases of bases), each with its part's offset;
  // nullptr while the walk could change or report (an open class, a part whose class or
  // holding member is not its own). Made once, when it can be.
  const std::vector<InstancePart>* FlatScope();
  // The top of the current instances, or 0 when there is none.
  Cell CurrentInstance() const { return instances.empty() ? 0 : instances.back(); }
  // Runs the constructors of the instance at address: bases first, last declared base
  // first, then the class's own.
  void CallConstructors(Cell address);
  // Runs the destructors of the instance popped from the data stack, in the same order.
  void CallDestructors();

  Cell size = 0;
  std::map<std::string, DataDescription> data;
  std::map<std::string, MethodDescription> methods;
  std::vector<std::string> data_order;
  std::vector<std::string> inherited_order;
  std::string name;
  std::vector<Cell> instances;
  Cell next_offset = 0;
  Interpreter* interpreter;
  UCell flags = kClassOpen | kAccessPrivate;
  // The handle that names this class in cells (0 until it is registered).
  Cell handle = 0;

 private:
  // The own member of that kind and name, without a trace.
  FoundMember OwnMember(MemberKind kind, const std::string& member_name);
  // The offset of the base part part_name: that of the member holding it, found as the
  // instance walk (PushInstance) finds it, without the trace lines; 0 when none holds it.
  Cell PartOffset(const std::string& part_name);
  // The data member of that name, own first, then in the bases, without the trace lines.
  const DataDescription* QuietData(const std::string& member_name);
  void RenameInherited(const std::string& base_name, const std::string& new_name);
  bool Flatten(Cell offset, int depth, std::vector<InstancePart>& parts);
  std::vector<InstancePart> flat_scope_;
  bool flat_scope_made_ = false;
  void RenameMethod(const std::string& old_key, const std::string& new_key);
};

// Makes an address the current instance of a class and of its base parts while the
// scope lives; the pushes are undone also when a fault unwinds through the scope.
class InstanceScope {
 public:
  InstanceScope(ClassDescription& cd, Cell address) : cd_(cd) {
    cd.instances.push_back(address);
    cd.PushInstance(address);
  }
  ~InstanceScope() {
    if (!cd_.instances.empty()) cd_.instances.pop_back();
    cd_.PopInstance();
  }
  InstanceScope(const InstanceScope&) = delete;
  InstanceScope& operator=(const InstanceScope&) = delete;

 private:
  ClassDescription& cd_;
};

// Runs a method on the instance popped from the data stack, its body's calls in the mode
// passed on to it; or, while compiling and when the mode obeys the compile state,
// compiles a call to it unless it is immediate.
void ExecuteMethod(Interpreter& in, MethodDescription& method, RunMode mode);

}  // namespace forth
