// The common case of the hottest built-in words, carried out by the inner interpreter
// without calling their handlers. Each operation does exactly what its handler does when
// all its operands are there, its addresses are valid and the stack has room; in every
// other case it returns false and the handler runs (and reports). A branching word's
// target becomes the caller's next index, as if the caller's return record had been
// rewritten and popped.
#pragma once

#include <climits>

#include "core/cell_arithmetic.h"
#include "core/interpreter.h"

namespace forth {

namespace inline_ops {

// The storage of element index of word when it is a ValueSet (a loop cell), or nullptr.
inline Cell* LoopCell(Memory& memory, const Word* word, Cell index) {
  if (static_cast<UCell>(index) >= word->elements.size()) return nullptr;
  const Element& e = word->elements[static_cast<std::size_t>(index)];
  if (e.kind != ElementKind::kValueSet || !memory.Valid(e.value, 4)) return nullptr;
  return reinterpret_cast<Cell*>(memory.Bytes(e.value, 4));
}

}  // namespace inline_ops

// Runs op for a call from the word caller; a branch sets index to its target. False when
// the handler must run instead.
[[gnu::always_inline]] inline bool RunInline(Interpreter& in, InlineOp op, const Word* caller, UCell& index) {
  using namespace inline_ops;
  Stack<Cell>& s = in.data;
  const std::size_t depth = s.Size();
  // Words that leave more cells than they take need room for them.
  constexpr std::size_t kRoom = kDataStackCap - 2;
  switch (op) {
    case InlineOp::kNop:
      return true;
    case InlineOp::kDup:
      if (depth < 1 || depth >= kRoom) return false;
      s.Push(s.Top());
      return true;
    case InlineOp::kDrop:
      if (depth < 1) return false;
      s.Pop();
      return true;
    case InlineOp::kSwap: {
      if (depth < 2) return false;
      Cell top = s.At(0);
      s.At(0) = s.At(1);
      s.At(1) = top;
      return true;
    }
    case InlineOp::kOver:
      if (depth < 2 || depth >= kRoom) return false;
      s.Push(s.At(1));
      return true;
    case InlineOp::kRot: {
      if (depth < 3) return false;
      Cell x1 = s.At(2);
      s.At(2) = s.At(1);
      s.At(1) = s.At(0);
      s.At(0) = x1;
      return true;
    }
    case InlineOp::kNip: {
      if (depth < 2) return false;
      Cell top = s.Pop();
      s.Top() = top;
      return true;
    }
    case InlineOp::kTuck: {
      if (depth < 2 || depth >= kRoom) return false;
      Cell y = s.At(0);
      Cell x = s.At(1);
      s.At(1) = y;
      s.At(0) = x;
      s.Push(y);
      return true;
    }
    case InlineOp::kTwoDup:
      if (depth < 2 || depth >= kRoom) return false;
      s.Push(s.At(1));
      s.Push(s.At(1));
      return true;
    case InlineOp::kTwoDrop:
      if (depth < 2) return false;
      s.Pop();
      s.Pop();
      return true;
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
      if (depth < 1 || !in.memory.Valid(s.Top(), 4)) return false;
      s.Top() = in.memory.FetchCell(s.Top());
      return true;
    case InlineOp::kCFetch:
      if (depth < 1 || !in.memory.Valid(s.Top(), 1)) return false;
      s.Top() = static_cast<std::int8_t>(in.memory.FetchByte(s.Top()));
      return true;
    case InlineOp::kStore: {
      if (depth < 2 || !in.memory.Valid(s.At(0), 4)) return false;
      Cell address = s.Pop();
      in.memory.StoreCell(address, s.Pop());
      return true;
    }
    case InlineOp::kPlusStore: {
      if (depth < 2 || !in.memory.Valid(s.At(0), 4)) return false;
      Cell address = s.Pop();
      Cell n = s.Pop();
      in.memory.StoreCell(address, Wrap(U(in.memory.FetchCell(address)) + U(n)));
      return true;
    }
    case InlineOp::kCStore: {
      if (depth < 2 || !in.memory.Valid(s.At(0), 1)) return false;
      Cell address = s.Pop();
      in.memory.StoreByte(address, static_cast<std::uint8_t>(s.Pop()));
      return true;
    }
    case InlineOp::kRunIf: {
      // ( flag Y X -- ) a false flag branches to Y when 0 < Y < X, else to X when X > 0.
      if (depth < 3) return false;
      Cell x = s.Pop();
      Cell y = s.Pop();
      if (s.Pop() != 0) return true;
      if (0 < y && y < x) {
        index = U(y);
      } else if (x > 0) {
        index = U(x);
      }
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
      if (depth < 1) return false;
      Cell* cell = LoopCell(in.memory, caller, Wrap(U(s.Top()) - 1));
      if (cell == nullptr) return false;
      s.Top() = *cell;
      return true;
    }
    case InlineOp::kRunLoop: {
      // ( d -- ) the index steps by one; the body runs again while it stays below the limit.
      if (depth < 1) return false;
      Cell d = s.Top();
      Cell* index_cell = LoopCell(in.memory, caller, Wrap(U(d) - 1));
      Cell* limit_cell = LoopCell(in.memory, caller, Wrap(U(d) - 2));
      if (index_cell == nullptr || limit_cell == nullptr) return false;
      s.Pop();
      Cell next = Wrap(U(*index_cell) + 1);
      if (next < *limit_cell) {
        *index_cell = next;
        index = U(d);
      } else {
        *index_cell = *limit_cell = kLoopIdle;
      }
      return true;
    }
    case InlineOp::kPlusRunLoop: {
      // ( n d -- ) the index steps by n; the loop ends when it crosses the limit. An index
      // at the limit ends the loop without taking n.
      if (depth < 2) return false;
      Cell d = s.Top();
      Cell* index_cell = LoopCell(in.memory, caller, Wrap(U(d) - 1));
      Cell* limit_cell = LoopCell(in.memory, caller, Wrap(U(d) - 2));
      if (index_cell == nullptr || limit_cell == nullptr) return false;
      s.Pop();
      Cell current = *index_cell;
      Cell limit = *limit_cell;
      if (current == limit) {
        *index_cell = *limit_cell = kLoopIdle;
        return true;
      }
      Cell next = Wrap(U(current) + U(s.Pop()));
      if (PlusLoopGoesOn(current, limit, next)) {
        *index_cell = next;
        index = U(d);
      } else {
        *index_cell = *limit_cell = kLoopIdle;
      }
      return true;
    }
    default:
      // kRecurse enters a word: the inner loop does it itself. rundo and this keep their
      // handlers here (and their call records, which a full return stack refuses).
      return false;
  }
}

}  // namespace forth
