// A class description as a whole: a new one, the copy that inheritance embeds, and its
// current section.
#include "objects/class_description.h"

#include "core/interpreter.h"

namespace forth {

ClassDescription::ClassDescription(std::string class_name, Interpreter& in)
    : name(std::move(class_name)), interpreter(&in) {}

ClassDescription ClassDescription::CopyForInheritance() const {
  ClassDescription copy(name, *interpreter);
  copy.size = size;
  copy.data = data;
  for (const auto& [key, method] : methods) {
    MethodDescription& copied = copy.methods.emplace(key, MethodDescription(method.name)).first->second;
    copied.flags = method.flags;
    copied.owner = method.owner;
    copied.elements.reserve(method.elements.size());
    // A copied body owns its own string objects and variable cells.
    for (const Element& element : method.elements) copied.elements.push_back(interpreter->CopyElement(element));
  }
  copy.data_order = data_order;
  copy.inherited_order = inherited_order;
  copy.flags = flags;
  return copy;
}

UCell ClassDescription::SectionAccess() const {
  if (flags & kAccessPrivate) return kAccessPrivate;
  if (flags & kAccessProtected) return kAccessProtected;
  return kAccessPublic;
}

}  // namespace forth
