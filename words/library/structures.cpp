// Structures. The open structure is the execution token of its structure word on top of
// the aux stack; the word's one Literal element is the size so far, and each field word
// appends a field at that offset and raises it. Fields are packed without alignment.
#include "words/library/structures.h"

#include "core/handler_toolkit.h"

namespace forth::words {

namespace {

// A scalar field adds its offset to an address; an array field also adds an index times
// the element size.
enum class FieldShape { kScalar, kArray };

// A structure word: a defined word whose body is one Literal, its size.
bool IsStructureWord(const Word* word) {
  return word != nullptr && word->elements.size() == 1 && word->elements[0].kind == ElementKind::kLiteral;
}

// The start of a field word: its name and the open structure. An empty aux stack (error
// 7) or an aux top that names no structure word (error 18) abandons the field and
// leaves both stacks as they were.
Word* OpenField(Interpreter& in, std::string& name) {
  if (!in.ReadDefiningName(name)) return nullptr;
  if (in.aux.Empty()) {
    in.PopAux();
    return nullptr;
  }
  Word* structure = in.WordFromXt(in.aux.Top());
  if (!IsStructureWord(structure)) {
    in.ReportErrorCtx(kNotValidPointer);
    return nullptr;
  }
  return structure;
}

// Defines the field word at the structure's current size and grows the structure by
// count elements of element_size bytes, wrapping in 32 bits.
void CloseField(Interpreter& in, const std::string& name, Word* structure, FieldShape shape, UCell element_size,
                UCell count) {
  Element& size = structure->elements[0];
  Cell offset = size.value;
  in.BeginWord(name);
  if (shape == FieldShape::kArray) {
    in.CompileLiteral(static_cast<Cell>(element_size));
    in.CompileRunTime(in.run_time.star);
  }
  in.CompileLiteral(offset);
  in.CompileRunTime(in.run_time.plus);
  if (shape == FieldShape::kArray) in.CompileRunTime(in.run_time.plus);
  in.FinishWord();
  size.value = Wrap(U(offset) + element_size * count);
  in.ElementsChanged(*structure);
}

}  // namespace

// ( -- ) name, A:( -- w ): a structure word of size 0, left open on the aux stack.
void StructureColon(Interpreter& in) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  in.BeginWord(name);
  in.CompileLiteral(0);
  Word* structure = in.FinishWord();
  in.PushAux(in.XtOf(*structure));
}

// ( n -- addr ) a zeroed instance of n+1 bytes.
void NewStructure(Interpreter& in) {
  UCell size = static_cast<UCell>(in.PopData()) + 1;
  Cell instance = AllocateZeroedBlock(in, size);
  in.PushData(instance);
}

// ( n -- ) name: a field of n bytes.
void PlusChar(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) {
    UCell n = static_cast<UCell>(in.PopData());
    CloseField(in, name, structure, FieldShape::kScalar, n, 1);
  }
}

// ( -- ) name
void PlusShort(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) CloseField(in, name, structure, FieldShape::kScalar, 2, 1);
}

// ( -- ) name
void PlusLong(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) CloseField(in, name, structure, FieldShape::kScalar, 4, 1);
}

// ( n -- ) name: n cells; the field word takes ( addr i -- addr' ).
void PlusLongArray(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) {
    UCell n = static_cast<UCell>(in.PopData());
    CloseField(in, name, structure, FieldShape::kArray, 4, n);
  }
}

// ( n -- ) name: n 16-bit elements.
void PlusShortArray(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) {
    UCell n = static_cast<UCell>(in.PopData());
    CloseField(in, name, structure, FieldShape::kArray, 2, n);
  }
}

// ( n size -- ) name: n elements of size bytes.
void PlusObjectArray(Interpreter& in) {
  std::string name;
  if (Word* structure = OpenField(in, name)) {
    UCell size = static_cast<UCell>(in.PopData());
    UCell n = static_cast<UCell>(in.PopData());
    CloseField(in, name, structure, FieldShape::kArray, size, n);
  }
}

}  // namespace forth::words
