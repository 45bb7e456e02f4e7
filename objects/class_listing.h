// The class listing: a class's own data members and methods, as `(decompile)-class`
// prints them.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

class ClassDescription;
struct MethodDescription;

// ( -- ) class name: prints the listing of the class; an unknown class prints nothing.
void DecompileClass(Interpreter&);

// Appends the listing of a class, of one of its data members, of one of its methods.
void ListClass(Interpreter& in, ClassDescription& cd, std::string& text);
void ListDataMember(const DataDescription& member, std::string& text);
void ListMethod(Interpreter& in, const MethodDescription& method, std::string& text);

}  // namespace forth
