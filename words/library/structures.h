// Structures: record layouts whose structure word pushes the size and whose field words
// add a field's offset to an address. `structure;` is `auxdrop` (aux_stack.h).
#pragma once

#include "core/forward.h"

namespace forth::words {

void StructureColon(Interpreter&);
void NewStructure(Interpreter&);
void PlusChar(Interpreter&);
void PlusShort(Interpreter&);
void PlusLong(Interpreter&);
void PlusLongArray(Interpreter&);
void PlusShortArray(Interpreter&);
void PlusObjectArray(Interpreter&);

}  // namespace forth::words
