// Building words: the word being compiled (compiling_word_) and the operations that append to it, copying and
// releasing what elements own, and adding finished words to the dictionary.
#include "core/interpreter.h"

namespace forth {

void Interpreter::BeginWord(std::string name) {
  DiscardCompilingWord();
  compiling_word_ = std::make_unique<Word>(std::move(name));
  compiling_word_->elements.reserve(60);
}

void Interpreter::CompileElement(const Element& element) {
  if (compiling_word_) AppendOwned(CopyElement(element));
}

void Interpreter::CompileValueSet(Cell value) {
  if (compiling_word_) AppendOwned(Element::ValueSet(NewValueCell(value)));
}

void Interpreter::CompileString(Cell handle) {
  if (compiling_word_) {
    AppendOwned(Element::String(handle));
  } else {
    handles.FreeString(handle);
  }
}

// When the host has no room for the element, what it owns is released with it.
void Interpreter::AppendOwned(const Element& element) {
  try {
    compiling_word_->AddElement(element);
  } catch (...) {
    ReleaseElement(element);
    throw;
  }
}

Word* Interpreter::FinishWord() {
  if (!compiling_word_) return nullptr;
  Word* added = AddWord(std::move(*compiling_word_));
  compiling_word_.reset();
  return added;
}

void Interpreter::DiscardCompilingWord() {
  if (!compiling_word_) return;
  for (const Element& element : compiling_word_->elements) ReleaseElement(element);
  compiling_word_.reset();
}

Element Interpreter::CopyElement(const Element& element) {
  switch (element.kind) {
    case ElementKind::kStringLiteral:
      return Element::String(handles.CopyString(element.value));
    case ElementKind::kValueSet:
      return Element::ValueSet(NewValueCell(memory.FetchCell(element.value)));
    default:
      return element;
  }
}

void Interpreter::ReleaseElement(const Element& element) {
  if (element.kind == ElementKind::kStringLiteral) handles.FreeString(element.value);
  if (element.kind == ElementKind::kValueSet) memory.Release(element.value, 4);
}

Word* Interpreter::AddWord(Word&& word) {
  Word* added = dictionary.Add(std::move(word));
  // Word records never move, so a handle issued before the move must follow the word.
  if (added->xt != 0) handles.Remove(added->xt), added->xt = 0;
  return added;
}

void Interpreter::Patch(Cell index, Cell value) {
  if (!compiling_word_ || index < 0) return;
  auto& body = compiling_word_->elements;
  if (static_cast<std::size_t>(index) < body.size()) SetOperand(body[static_cast<std::size_t>(index)], value);
}

int Interpreter::FindMarker(Cell m1, Cell m2, int n) const {
  // From the top cell down to the second from the bottom: a marker needs a value below.
  for (std::size_t depth = 0; depth + 1 < aux.Size(); ++depth) {
    Cell cell = aux.At(depth);
    if ((cell == m1 || cell == m2) && --n == 0) return static_cast<int>(depth);
  }
  return -1;
}

Cell Interpreter::FindControlPair(Cell m1, Cell m2, int n) const {
  int depth = FindMarker(m1, m2, n);
  return depth < 0 ? -1 : aux.At(static_cast<std::size_t>(depth) + 1);
}

Cell Interpreter::RemoveControlPair(Cell m, int n) {
  int depth = FindMarker(m, m, n);
  if (depth < 0) return -1;
  Cell value = aux.At(static_cast<std::size_t>(depth) + 1);
  aux.Erase(static_cast<std::size_t>(depth) + 1);
  aux.Erase(static_cast<std::size_t>(depth));
  return value;
}

bool Interpreter::ReadName(std::string& name) {
  if (ReadToken(name)) return true;
  ReportErrorCtx(kBufferEnd);
  return false;
}

bool Interpreter::CheckNewName(const std::string& name) {
  if (dictionary.Lookup(name) >= 0) {
    ReportError(kWordExists, name);
    return false;
  }
  if (NumberLike(name)) {
    ReportErrorCtx(kNameIsNumber);
    return false;
  }
  return true;
}

bool Interpreter::RefuseWhileCompiling() {
  if (!CompileState()) return false;
  ReportErrorCtx(kDefiningWhileCompiling);
  return true;
}

bool Interpreter::NumberLike(std::string_view name) {
  if (name.empty()) return false;
  char first = name[0];
  if (!(first >= '0' && first <= '9') && first != '-') return false;
  if (name == "-") return false;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  return true;
}

}  // namespace forth
