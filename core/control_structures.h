// The run-time rules of the control structures, written once for the run-time words'
// handlers (words/compiler/control.cpp, loops.cpp) and the engines: where `runif` branches,
// and the counted loops' cells (their place in the word's body, their lookup, the steps
// of `loop` and `+loop`).
#pragma once

#include "core/cell_arithmetic.h"
#include "core/memory.h"
#include "core/word.h"

namespace forth {

// The element after which `runif` ( flag Y X -- ) goes on when its flag is false: the
// false part after `else` (Y) when 0 < Y < X, else `then` (X) when X > 0; -1 when it
// does not branch.
inline Cell RunIfTarget(Cell y, Cell x) {
  if (0 < y && y < x) return y;
  return x > 0 ? x : -1;
}

// A counted loop in its word's body, seen from the index d of its entry call:
//
//   d-3 Literal(e)   the end test's index
//   d-2 ValueSet     limit cell
//   d-1 ValueSet     index cell
//   d   rundo / ?rundo
//   ... body
//   e-1 Literal(d)
//   e   runloop / +runloop
inline Cell LoopIndexAt(Cell d) { return WrapSub(d, 1); }
inline Cell LoopLimitAt(Cell d) { return WrapSub(d, 2); }
inline Cell LoopEndAt(Cell d) { return WrapSub(d, 3); }
// Where `leave` and an empty `?do` go on, after element e-2: the end test finds the index
// at the limit and ends the loop.
inline Cell LoopExitAfter(Cell end) { return WrapSub(end, 2); }

// A loop's two cells in host memory, as the engines find them.
struct HostLoopCells {
  Cell* index = nullptr;
  Cell* limit = nullptr;
  bool Found() const { return index != nullptr && limit != nullptr; }
  Cell Index() const { return *index; }
  Cell Limit() const { return *limit; }
  void SetIndex(Cell value) { *index = value; }
  void MakeIdle() { *limit = *index = kLoopIdle; }
};

// The host storage of a loop cell (a ValueSet element whose cell is valid), or nullptr.
inline Cell* LoopCellOf(Memory& memory, const Element& e) {
  if (e.kind != ElementKind::kValueSet || !memory.ValidCell(e.value)) return nullptr;
  return reinterpret_cast<Cell*>(memory.Unchecked(e.value));
}
// The index cell of the loop entered at element d of word, or nullptr.
inline Cell* FindLoopIndex(Memory& memory, const Word* word, Cell d) {
  std::size_t k = U(LoopIndexAt(d));
  if (word == nullptr || k >= word->elements.size()) return nullptr;
  return LoopCellOf(memory, word->elements[k]);
}
// Both cells of the loop entered at element d of word; not Found() when either is no loop
// cell.
inline HostLoopCells FindLoopCells(Memory& memory, const Word* word, Cell d) {
  std::size_t k = U(LoopLimitAt(d));  // the index cell follows
  if (word == nullptr || k + 1 >= word->elements.size()) return {};
  return {LoopCellOf(memory, word->elements[k + 1]), LoopCellOf(memory, word->elements[k])};
}

// The steps of the end tests on a loop's cells (HostLoopCells, or the handlers' view of
// them): true when the body runs again with the new index; else the loop ends, idle.
// `loop`: the index steps by one and stays below the limit.
template <typename Cells>
bool StepLoop(Cells& cells) {
  Cell next = WrapAdd(cells.Index(), 1);
  if (next < cells.Limit()) {
    cells.SetIndex(next);
    return true;
  }
  cells.MakeIdle();
  return false;
}
// `+loop`: the index steps by n, which take_step() gives, without crossing the limit. An
// index already at the limit (after `leave`, or `?do` with start = limit) ends the loop
// without taking n.
template <typename Cells, typename TakeStep>
bool StepPlusLoop(Cells& cells, TakeStep take_step) {
  Cell index = cells.Index();
  Cell limit = cells.Limit();
  if (index != limit) {
    Cell next = WrapAdd(index, take_step());
    if (PlusLoopGoesOn(index, limit, next)) {
      cells.SetIndex(next);
      return true;
    }
  }
  cells.MakeIdle();
  return false;
}

}  // namespace forth
