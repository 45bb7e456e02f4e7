// Branching at run time: the run-time words of the control structures rewrite their
// caller's return record and read and patch the operands of its elements.
#include "core/interpreter.h"

namespace forth {

namespace {

Element* ElementAt(Word* word, Cell index) {
  if (word == nullptr || index < 0 || static_cast<UCell>(index) >= word->elements.size()) return nullptr;
  return &word->elements[static_cast<std::size_t>(index)];
}

}  // namespace

void Interpreter::JumpTo(Cell target) {
  ReturnRecord caller = PeekReturn(0);
  caller.index = target;
  PokeReturn(0, caller);
}

Cell Interpreter::OperandAt(Word* word, Cell index) {
  Element* element = ElementAt(word, index);
  return element ? OperandOf(*element, kNoOperand) : kNoOperand;
}

void Interpreter::StoreOperandAt(Word* word, Cell index, Cell value) {
  Element* element = ElementAt(word, index);
  if (element == nullptr || !SetOperand(*element, value)) return;
  // A finished word's literal changed: the code built on it goes.
  if (element->kind == ElementKind::kLiteral && word != compiling_word()) ElementsChanged(*word);
}

}  // namespace forth
