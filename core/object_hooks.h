// The points where the interpreter core calls into the object system. The core knows
// only these function pointers; the registration of the word set fills them in, so
// core/ never includes objects/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/forward.h"

namespace forth {

// A list of current instances that entering a method's instance scope pushes onto: the
// instance's address plus the offset of the part the list belongs to.
struct InstancePart {
  std::vector<Cell>* instances;
  Cell offset;
};

struct ObjectHooks {
  // Offered every token first by the outer interpreter; true when it compiled the token
  // as a member access of the method being compiled.
  bool (*parse_member_name)(Interpreter&, const std::string& token) = nullptr;
  // Runs a MethodCall element's method on the instance popped from the data stack; mode:
  // that of the calls of the word holding the element. The object system alone compiles
  // MethodCall elements, so their word is always one of its methods.
  void (*execute_method)(Interpreter&, Word* method, RunMode mode) = nullptr;
  // Runs a ClassDataRef element: pushes the member's address in the current instance.
  void (*resolve_class_data)(Interpreter&, DataDescription* member) = nullptr;
  // The name a listing shows for a ClassDataRef element.
  std::string (*data_member_name)(const DataDescription* member) = nullptr;

  // For the fast engine, which runs the simple cases itself:
  // The current instances of a method's class, when entering and leaving the method only
  // pushes and pops there (a closed class without bases); nullptr otherwise.
  std::vector<Cell>* (*method_instances)(Word* method) = nullptr;
  // For a method of a class with bases: the lists its instance scope pushes onto and pops
  // again (its class's, then those of its base parts), when that is all entering and
  // leaving it does (closed classes whose parts are all found); nullptr otherwise.
  const std::vector<InstancePart>* (*method_scope)(Word* method) = nullptr;
  // The current instances of the class a handle names (what `this` reads), or nullptr.
  std::vector<Cell>* (*class_instances)(Interpreter&, Cell handle) = nullptr;
  // Where a data member lies in an instance, when resolving it only adds to the address
  // (a member of a class whose scope method_scope would give): its offset, and for an
  // array (which also takes an index) its element size. False otherwise.
  bool (*data_member_place)(const DataDescription* member, Cell& offset, Cell& element_size, bool& array) = nullptr;
};

// Base of state that a subsystem keeps inside the interpreter (the class registry):
// the interpreter owns it and destroys it at tear-down.
class Extension {
 public:
  virtual ~Extension() = default;
};

}  // namespace forth
