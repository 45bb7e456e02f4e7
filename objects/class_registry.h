// The class registry: every class ever defined, by name, and the stack of classes whose
// definition is open. Descriptions live in a node-based map and never move, so elements
// and other descriptions keep pointers to them; cells name them by handle.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/object_hooks.h"
#include "objects/class_description.h"

namespace forth {

class ClassDescriptions : public Extension {
 public:
  explicit ClassDescriptions(Interpreter& in) : interpreter_(in) {}

  // The registered class of that name, or nullptr (traced either way).
  ClassDescription* Find(const std::string& name);
  // The same without the trace, for internal walks.
  ClassDescription* Registered(const std::string& name);
  // The class whose definition is innermost open, or nullptr.
  ClassDescription* CompilingWhat();
  // Registers a new open class and makes it the innermost open one; a name already
  // registered changes nothing.
  void AddDescription(const std::string& name);
  // Registers the copy of an inherited class under its name; false (nothing stored)
  // when that name is taken.
  bool AddInheritedDescription(ClassDescription&& copy);
  // Closes the innermost open class (the run-time of class;): lays it out and pops it.
  void Compiled();

  // What an access to a found member runs through: the member itself when the base part
  // holding it lies at offset 0 (or it is the class's own), else the record of that member
  // reached at that offset (made once, kept for the interpreter's life).
  DataDescription* ReachData(const FoundMember& found);
  MethodDescription* ReachMethod(const FoundMember& found);

  // The class a cell names, or nullptr for any cell that is no class handle.
  ClassDescription* FromHandle(Cell handle) const;
  // The number trace lines show for a data member or method: a handle issued the first
  // time a trace names it.
  Cell TraceHandle(const void* member);

 private:
  // Issues the class's handle once it sits at its final place in the map.
  ClassDescription& Store(ClassDescription&& description);

  Interpreter& interpreter_;
  std::map<std::string, ClassDescription> descriptions_;
  std::vector<std::string> compile_stack_;
  std::unordered_map<const void*, Cell> trace_handles_;
  // The records of members reached through base parts, by member and part offset; the
  // maps are node-based, so elements keep pointers to them.
  std::map<std::pair<const DataDescription*, Cell>, DataDescription> reached_data_;
  std::map<std::pair<const MethodDescription*, Cell>, MethodDescription> reached_methods_;
};

// The registry of an interpreter with the object system installed.
ClassDescriptions& Registry(Interpreter& in);

}  // namespace forth
