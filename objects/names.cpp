// Reading and checking the names that class, member and instance definitions introduce.
#include "objects/names.h"

#include "core/interpreter.h"

namespace forth {

bool ReadName(Interpreter& in, std::string& name) {
  if (in.ReadToken(name)) return true;
  in.ReportErrorCtx(kBufferEnd);
  return false;
}

bool CheckNewName(Interpreter& in, const std::string& name) {
  if (in.dictionary.Lookup(name) >= 0) {
    in.ReportError(kWordExists, name);
    return false;
  }
  if (Interpreter::NumberLike(name)) {
    in.ReportErrorCtx(kNameIsNumber);
    return false;
  }
  return true;
}

}  // namespace forth
