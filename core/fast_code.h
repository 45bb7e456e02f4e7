// Threaded code of the fast engine: one op per element of a word, compiled lazily at the
// word's first run, with its handler, callee, branch target or loop cells resolved. An op
// may stand for a run of elements (a superinstruction); the elements inside the run keep
// ops of their own, so a branch may still land between them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/forward.h"
#include "core/return_record.h"

namespace forth {

// Every op of the fast engine. One list makes the enum and the dispatch table.
// clang-format off
#define FORTH_FAST_OPS(X)                                                                   \
  /* control */                                                                             \
  X(Handover)     /* the element runs in the reference engine */                            \
  X(End)          /* the word ends: back to the caller */                                   \
  X(EndBalanced)  /* the same, for a word that leaves no more cells than it took */         \
  X(Push)         /* a Literal, StringLiteral or ValueSet element */                        \
  X(Call)         /* a compiled word */                                                     \
  X(Recurse)      /* the running word again, as a call nested in recurse's */               \
  X(CallBuiltin)  /* any other built-in: its handler, with all the reference engine does */ \
  X(CallValue)    /* a word whose only element pushes a cell (constant, variable, create) */ \
  X(DoesPart)     /* Literal(s) Literal(D) and the does-part primitive: D runs from s */     \
  X(Pending)      /* a built-in's own element, through which it entered a word it asked for */ \
  X(Jump)         /* Literal(T) runelse/runrepeat/runagain, forward */                      \
  X(JumpBack)     /* the same, backward */                                                  \
  X(BranchZero)   /* Literal(Y) Literal(X) runif, Literal(T) rununtil/runwhile, forward */  \
  X(BranchZeroBack)                                                                         \
  X(DupBranchZero)   /* dup Literal(T) runwhile */                                          \
  X(DoEntry)         /* Literal(e) ValueSet ValueSet rundo, on idle loop cells */           \
  X(Loop)            /* Literal(d) runloop */                                               \
  X(PlusLoop)        /* Literal(d) +runloop */                                              \
  X(LoopIndex)       /* Literal(d) runi / runj */                                           \
  X(LoopIndexPlus)   /* Literal(d) runi + */                                                \
  /* objects */                                                                             \
  X(MethodCall)      /* a method of a class whose instance scope is a list push */          \
  X(MethodEnd)       /* a method ends: its instance scope is left */                        \
  X(MethodEndBalanced) /* the same, for a method that leaves no more cells than it took */  \
  X(MethodCallLit)   /* Literal(instance) and a method call */                              \
  X(ThisLit)         /* Literal(class) this */                                              \
  X(ThisData)        /* Literal(class) this and a data member */                            \
  X(ThisDataFetch)   /* the same and @ */                                                   \
  X(ThisDataStore)   /* the same and ! */                                                   \
  X(DataOffset)      /* a data member: the instance address plus its offset */             \
  X(DataArray)       /* an array member: the address plus index times size plus offset */   \
  /* data stack */                                                                          \
  X(Nop) X(Dup) X(Drop) X(Swap) X(Over) X(Rot) X(Nip) X(Tuck) X(TwoDup) X(TwoDrop)          \
  X(PickLit)   /* Literal(n) pick, n > 0 */                                                 \
  X(DropLit)   /* drop Literal(v) */                                                        \
  X(DropN)     /* drops in a row */                                                         \
  /* return stack */                                                                        \
  X(ToR) X(RFrom) X(RFetch)  /* data records above the running word's own */               \
  /* arithmetic and comparison */                                                           \
  X(Plus) X(Minus) X(Star) X(And) X(Or) X(Xor)                                              \
  X(Less) X(Greater) X(Equals) X(NotEquals)                                                 \
  X(ZeroEquals) X(ZeroLess) X(ZeroGreater) X(OnePlus) X(OneMinus) X(TwoStar) X(Negate)      \
  X(Cells) X(CellPlus)                                                                      \
  X(PlusLit) X(MinusLit) X(StarLit) X(AndLit) X(OrLit) X(XorLit)  /* Literal(v) op */       \
  X(ModLit)    /* Literal(v) mod, v neither 0 nor -1 */                                     \
  X(LessLit) X(GreaterLit) X(EqualsLit) X(NotEqualsLit)                                     \
  /* comparison followed by if */                                                           \
  X(LessBranch) X(GreaterBranch) X(EqualsBranch) X(NotEqualsBranch)                         \
  X(LessLitBranch) X(GreaterLitBranch) X(EqualsLitBranch) X(NotEqualsLitBranch)             \
  X(DupLessLitBranch) X(DupGreaterLitBranch) X(DupEqualsLitBranch) X(DupNotEqualsLitBranch) \
  X(TwoDupLessBranch) X(TwoDupGreaterBranch) X(TwoDupEqualsBranch) X(TwoDupNotEqualsBranch)  \
  /* memory */                                                                              \
  X(Fetch) X(Store) X(CFetch) X(CStore) X(PlusStore)
// clang-format on

enum class FastOpCode : std::uint8_t {
#define FORTH_FAST_ENUM(name) k##name,
  FORTH_FAST_OPS(FORTH_FAST_ENUM)
#undef FORTH_FAST_ENUM
      kCount
};

// The check an op makes before its body, when what comes before it does not prove it.
enum class FastCheck : std::uint8_t {
  kNone,
  kDepth,  // the data stack holds the cells the ops up to the next check take
  kFull,   // the same, and room for the cells they may push
};

struct FastOp {
  const void* label = nullptr;            // what the dispatch jumps to: the op's body or a check before it
  const struct FastOp* next = nullptr;    // the op after this one (past a superinstruction)
  const struct FastOp* target = nullptr;  // branch target: the op after the target element
  union {
    Cell value;
    Word* word;
    Cell* cell;
  } a{};
  union {
    Cell value;
    Cell* cell;
    std::vector<Cell>* instances;  // a class's current instances
  } b{};
  std::uint32_t index = 0;  // the element index
  // The return record a call from this op pushes: the word and the element index.
  ReturnRecord record;
  // A call's callee code, once found. Code is replaced only when all code is stale, so
  // while this op's code is current, so is the code it found.
  mutable const FastOp* callee_entry = nullptr;
  // The element whose call record was popped last when this op starts, or -1 when no
  // call element comes before it in the word (the caller's, or what was there before).
  std::int32_t last_call = -1;
  // Bytes of data cells that the check verifies: what the ops from here take.
  std::uint32_t need_bytes = 0;
  // The least data depth that the ops from here rely on (proved by the code before, or by
  // this op's check): the fast engine may start here only with as many cells. UINT32_MAX:
  // never (the op is not reached from the word's start).
  std::uint32_t bound = 0;
  FastOpCode code = FastOpCode::kHandover;
  FastCheck check = FastCheck::kNone;
};

// A word's threaded code: one op per element and an End op.
struct FastCode {
  std::uint64_t epoch = 0;  // Word::code_epoch when it was compiled
  // The same once the labels are filled in (0 before): what a call checks.
  std::uint64_t linked_epoch = 0;
  // The word's effect on the data depth when its run ends in the fast engine, when every
  // way through it has the same: it took at least `need` cells and changed the depth by
  // `delta`. A call of it then proves depths to the code after the call.
  bool has_effect = false;
  std::uint32_t need = 0;
  int delta = 0;
  std::vector<FastOp> ops;
};

// Frames made without a call of their own (a does-part, a word a built-in asked for): the
// reference engine has an activation for them that no return record ends.
inline bool EntersWithoutCall(FastOpCode code) { return code == FastOpCode::kDoesPart || code == FastOpCode::kPending; }

// Compiles the word's elements into threaded code (labels not yet filled in). The code
// of compiled callees is made first (through Interpreter::CurrentFastCode), for their
// effects.
std::unique_ptr<FastCode> CompileFastCode(Interpreter& in, Word& word);

// One call nested by the fast engine: the call op, whose return record must still be on
// the return stack when the callee returns.
struct FastFrame {
  const FastOp* call;
};

// Room on the data stack that checks keep free: straight-line code between two checks
// pushes fewer cells than this.
inline constexpr std::size_t kFastRoom = 1024;

}  // namespace forth
