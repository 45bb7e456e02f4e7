// The common case of the hottest built-in words, carried out by the inner interpreter
// without calling their handlers. Each operation does exactly what its handler does when
// all its operands are there, its addresses are valid and the stack has room; in every
// other case it returns false and the handler runs (and reports). A branching word's
// target becomes the caller's next index, as if the caller's return record had been
// rewritten and popped.
#pragma once

#include <climits>

#include "core/cell_access.h"
#include "core/cell_arithmetic.h"
#include "core/control_structures.h"
#include "core/interpreter.h"
#include "core/stack_permutations.h"

namespace forth {

namespace inline_ops {

// Words that leave more cells than they take need room for them.
constexpr std::size_t kRoom = kDataStackCap - 2;

// A permutation of the top cells, when the stack holds the cells it takes and has room for
// those it adds.
template <typename P>
bool Permute(Stack<Cell>& s, std::size_t depth) {
  if (depth < P::kTaken || (P::kLeft > P::kTaken && depth >= kRoom)) return false;
  PermuteTop<P>(s);
  return true;
}

}  // namespace inline_ops

// Runs op for a call from the word caller; a branch sets index to its target. False when
// the handler must run instead.
[[gnu::always_inline]] inline bool RunInline(Interpreter& in, InlineOp op, const Word* caller, UCell& index) {
  using namespace inline_ops;
  Stack<Cell>& s = in.data;
  Memory& memory = in.memory;
  const std::size_t depth = s.Size();
  switch (op) {
    case InlineOp::kNop:
      return true;
    // clang-format off
    case InlineOp::kDup: return Permute<permutations::Dup>(s, depth);
    case InlineOp::kDrop: return Permute<permutations::Drop>(s, depth);
    case InlineOp::kSwap: return Permute<permutations::Swap>(s, depth);
    case InlineOp::kOver: return Permute<permutations::Over>(s, depth);
    case InlineOp::kRot: return Permute<permutations::Rot>(s, depth);
    case InlineOp::kNip: return Permute<permutations::Nip>(s, depth);
    case InlineOp::kTuck: return Permute<permutations::Tuck>(s, depth);
    case InlineOp::kTwoDup: return Permute<permutations::TwoDup>(s, depth);
    case InlineOp::kTwoDrop: return Permute<permutations::TwoDrop>(s, depth);
    // clang-format on
    case InlineOp::kPick: {
      // ( ... n -- ... xn ) n counts from the cell below it.
      if (depth < 2) return false;
      Cell n = s.Top();
      if (n < 0 || static_cast<std::size_t>(n) >= depth - 1) return false;
      s.Top() = s.At(static_cast<std::size_t>(n) + 1);
      return true;
    }
#define FORTH_BINARY(name, expression) \
  case InlineOp::k##name: {            \
    if (depth < 2) return false;       \
    Cell b = s.Pop();                  \
    Cell& a = s.Top();                 \
    a = (expression);                  \
    return true;                       \
  }
      FORTH_CELL_BINARY_OPS(FORTH_BINARY)
#undef FORTH_BINARY
    case InlineOp::kMod: {
      // A division fault is the handler's to raise.
      if (depth < 2 || s.At(0) == 0 || (s.At(0) == -1 && s.At(1) == INT32_MIN)) return false;
      Cell b = s.Pop();
      s.Top() = s.Top() % b;
      return true;
    }
#define FORTH_UNARY(name, expression) \
  case InlineOp::k##name: {           \
    if (depth < 1) return false;      \
    Cell& a = s.Top();                \
    a = (expression);                 \
    return true;                      \
  }
      FORTH_CELL_UNARY_OPS(FORTH_UNARY)
#undef FORTH_UNARY
    case InlineOp::kFetch:
      if (depth < 1 || !memory.ValidCell(s.Top())) return false;
      s.Top() = ReadCell(memory.Unchecked(s.Top()));
      return true;
    case InlineOp::kCFetch:
      if (depth < 1 || !memory.ValidByte(s.Top())) return false;
      s.Top() = ReadChar(memory.Unchecked(s.Top()));
      return true;
    case InlineOp::kStore:
      if (depth < 2 || !memory.ValidCell(s.At(0))) return false;
      WriteCell(memory.Unchecked(s.At(0)), s.At(1));
      s.SetTopPointer(s.TopPointer() - 2);
      return true;
    case InlineOp::kPlusStore:
      if (depth < 2 || !memory.ValidCell(s.At(0))) return false;
      AddToCell(memory.Unchecked(s.At(0)), s.At(1));
      s.SetTopPointer(s.TopPointer() - 2);
      return true;
    case InlineOp::kCStore:
      if (depth < 2 || !memory.ValidByte(s.At(0))) return false;
      WriteChar(memory.Unchecked(s.At(0)), s.At(1));
      s.SetTopPointer(s.TopPointer() - 2);
      return true;
    case InlineOp::kRunIf: {
      // ( flag Y X -- )
      if (depth < 3) return false;
      Cell x = s.Pop();
      Cell y = s.Pop();
      if (s.Pop() != 0) return true;
      if (Cell target = RunIfTarget(y, x); target >= 0) index = U(target);
      return true;
    }
    case InlineOp::kRunElse:
      if (depth < 1) return false;
      index = U(s.Pop());
      return true;
    case InlineOp::kRunUntil: {
      if (depth < 2) return false;
      Cell target = s.Pop();
      if (s.Pop() == 0) index = U(target);
      return true;
    }
    case InlineOp::kRunI: {
      // ( d -- index )
      Cell* cell = depth < 1 ? nullptr : FindLoopIndex(memory, caller, s.Top());
      if (cell == nullptr) return false;
      s.Top() = *cell;
      return true;
    }
    case InlineOp::kRunLoop: {
      // ( d -- )
      HostLoopCells cells = depth < 1 ? HostLoopCells{} : FindLoopCells(memory, caller, s.Top());
      if (!cells.Found()) return false;
      Cell d = s.Pop();
      if (StepLoop(cells)) index = U(d);
      return true;
    }
    case InlineOp::kPlusRunLoop: {
      // ( n d -- )
      HostLoopCells cells = depth < 2 ? HostLoopCells{} : FindLoopCells(memory, caller, s.Top());
      if (!cells.Found()) return false;
      Cell d = s.Pop();
      if (StepPlusLoop(cells, [&s] { return s.Pop(); })) index = U(d);
      return true;
    }
    default:
      // kRecurse enters a word: the inner loop does it itself. rundo and this keep their
      // handlers here (and their call records, which a full return stack refuses).
      return false;
  }
}

}  // namespace forth
