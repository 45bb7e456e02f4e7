// Threaded code of the fast engine: one op per element of a word, compiled lazily at the
// word's first run, with its handler, callee, branch target or loop cells resolved. An op
// may stand for a run of elements (a superinstruction); the elements inside the run keep
// ops of their own, so a branch may still land between them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/config.h"
#include "core/engine/fast_engine.h"
#include "core/forward.h"
#include "core/object_hooks.h"
#include "core/return_record.h"
#include "core/stacks.h"
#include "core/word.h"

namespace forth {

// Every op of the fast engine, in one list that makes the enum, the dispatch table, the op
// of each built-in that has one (the compiler's choice), the shapes of those ops (the depth
// analysis's) and the forms with a literal operand. A row is X(name) for an op whose shape
// and selection are written out, or X(name, BUILTIN, built-in, cells taken, change in depth),
// X(name, RUNS, built-in) for a built-in's op whose shape is its own, or
// X(name, LITERAL, built-in) for Literal(v) and the built-in (one cell taken, none added).
// clang-format off
#define FORTH_FAST_OPS(X)                                                                   \
  /* control */                                                                             \
  X(Handover)     /* the element runs in the reference engine */                            \
  X(End)          /* the word ends: back to the caller */                                   \
  X(Push)         /* a Literal, StringLiteral or ValueSet element */                        \
  X(Call)         /* a compiled word */                                                     \
  X(Recurse)      /* the running word again, as a call nested in recurse's */               \
  X(CallBuiltin)  /* any other built-in: its handler, with all the reference engine does */ \
  X(CallValue)    /* a word whose only element pushes a cell, or a cell plus an offset */   \
  X(FetchValue)   /* the same and @, of a cell that exists; b: its bytes */                 \
  X(StoreValue)   /* the same and !, of one above the watched cells */                      \
  X(DoesPart)     /* Literal(s) Literal(D) and the does-part primitive: D runs from s */     \
  X(Pending)      /* a built-in's own element, through which it entered a word it asked for */ \
  X(Jump)         /* Literal(T) runelse/runrepeat/runagain, forward */                      \
  X(JumpBack)     /* the same, backward */                                                  \
  X(BranchZero)   /* Literal(Y) Literal(X) runif, Literal(T) rununtil/runwhile, forward */  \
  X(BranchZeroBack)                                                                         \
  X(DupBranchZero)   /* dup Literal(T) runwhile */                                          \
  X(DoEntry)         /* Literal(e) ValueSet ValueSet rundo, on idle loop cells */           \
  X(QDoEntry)        /* the same with ?rundo: a start at the limit goes on past the end test */ \
  X(Loop)            /* Literal(d) runloop */                                               \
  X(PlusLoop)        /* Literal(d) +runloop */                                              \
  X(PlusLoopLit)     /* Literal(s) and that, the step s in c */                             \
  X(LoopIndex)       /* Literal(d) runi / runj */                                           \
  X(LoopIndexPlus)   /* Literal(d) runi + */                                                \
  X(LoopIndexOffset) /* a pushed cell b and that: b + the index (an address in an array) */  \
  X(Of)              /* Literal(e) runof: a match drops both, else the selector stays */    \
  X(Leave)           /* Literal(d) runleave: the index takes the limit, on to the end test */ \
  X(ExecuteLit)      /* Literal(xt) execute, of a compiled word */                          \
  X(Execute, RUNS, Execute) /* execute of a compiled word's xt; any other xt hands over */  \
  X(CallDoes)        /* a created word with a does-part: its data and the does-part */      \
  X(DoesEnter)       /* the same with the does-part's code laid out after it (copied ops) */ \
  X(InlineEnter)     /* a call whose callee's code is laid out after it (copied ops) */     \
  X(ExecuteEnter)    /* the same for Literal(xt) execute; callee entry: execute's own */    \
  X(ExecuteGuard)    /* the same for execute of the xt b, fetched; another goes to target */ \
  X(ResumeCheck)     /* on to target, after a guarded execute ran another xt: checks its bound */ \
  X(FramePop)        /* after a call that pairs frames: the lower one goes (laid out only) */ \
  /* objects */                                                                             \
  X(MethodCall)      /* a method of a class whose instance scope is a list push */          \
  X(MethodCallParts) /* a method of a class with bases: its scope pushes onto each part's */ \
  X(MethodEnd)       /* a method ends: its instance scope is left */                       \
  X(MethodCallLit)   /* Literal(instance) and a method call */                              \
  X(ThisLit)         /* Literal(class) this */                                              \
  X(ThisData)        /* Literal(class) this and a data member */                            \
  X(ThisDataFetch)   /* the same and @ */                                                   \
  X(ThisDataStore)   /* the same and ! */                                                   \
  /* A method call whose method's code is laid out after it (copied ops), and its target: */ \
  /* the call op, laid out only, whose own target is the enter op (a call op's is nullptr) */ \
  X(MethodEnter)                                                                            \
  X(MethodEnterLit)  /* the same for Literal(instance) and the call */                      \
  X(SelfData)        /* in such a copy, ThisLit or ThisData of a list the scope pushes onto */ \
  X(SelfDataFetch)   /* ThisDataFetch the same way */                                       \
  X(SelfDataStore)   /* ThisDataStore the same way */                                       \
  X(DataOffset)      /* a data member: the instance address plus its offset */             \
  X(DataArray)       /* an array member: the address plus index times size plus offset */   \
  /* data stack: BUILTIN, the built-in it runs, the cells it takes, the change in depth */ \
  X(Nop, BUILTIN, Nop, 0, 0)  /* also runthen and runbegin, which do nothing */            \
  X(Dup, BUILTIN, Dup, 1, 1)                                                               \
  X(Drop, BUILTIN, Drop, 1, -1)                                                            \
  X(Swap, BUILTIN, Swap, 2, 0)                                                             \
  X(Over, BUILTIN, Over, 2, 1)                                                             \
  X(Rot, BUILTIN, Rot, 3, 0)                                                               \
  X(Nip, BUILTIN, Nip, 2, -1)                                                              \
  X(Tuck, BUILTIN, Tuck, 2, 1)                                                             \
  X(TwoDup, BUILTIN, TwoDup, 2, 2)                                                         \
  X(TwoDrop, BUILTIN, TwoDrop, 2, -2)                                                      \
  X(MinusRot, BUILTIN, MinusRot, 3, 0)                                                     \
  X(TwoSwap, BUILTIN, TwoSwap, 4, 0)                                                       \
  X(TwoOver, BUILTIN, TwoOver, 4, 2)                                                       \
  X(Within, BUILTIN, Within, 3, -2)                                                        \
  X(QuestionDup, RUNS, QuestionDup)  /* pushes a cell or none: its shape is its own */     \
  X(PickLit)  /* Literal(n) pick, n > 0 */                                                 \
  X(DropLit)  /* drop Literal(v) */                                                        \
  X(DropN)  /* drops in a row */                                                           \
  /* return stack: data records above the running word's own */                            \
  X(ToR, BUILTIN, ToR, 1, -1)                                                              \
  X(RFrom, BUILTIN, RFrom, 0, 1)                                                           \
  X(RFetch, BUILTIN, RFetch, 0, 1)                                                         \
  X(RFromPushed)  /* the same, of a record a ToR before pushed (no check) */               \
  X(RFetchPushed)                                                                          \
  /* arithmetic and comparison */                                                          \
  X(Plus, BUILTIN, Plus, 2, -1)                                                            \
  X(Minus, BUILTIN, Minus, 2, -1)                                                          \
  X(Star, BUILTIN, Star, 2, -1)                                                            \
  X(And, BUILTIN, And, 2, -1)                                                              \
  X(Or, BUILTIN, Or, 2, -1)                                                                \
  X(Xor, BUILTIN, Xor, 2, -1)                                                              \
  X(Less, BUILTIN, Less, 2, -1)                                                            \
  X(Greater, BUILTIN, Greater, 2, -1)                                                      \
  X(Equals, BUILTIN, Equals, 2, -1)                                                        \
  X(NotEquals, BUILTIN, NotEquals, 2, -1)                                                  \
  X(ULess, BUILTIN, ULess, 2, -1)                                                          \
  X(LessEquals, BUILTIN, LessEquals, 2, -1)                                                \
  X(GreaterEquals, BUILTIN, GreaterEquals, 2, -1)                                          \
  X(Max, BUILTIN, Max, 2, -1)                                                              \
  X(Min, BUILTIN, Min, 2, -1)                                                              \
  X(LShift, BUILTIN, LShift, 2, -1)                                                        \
  X(RShift, BUILTIN, RShift, 2, -1)                                                        \
  X(ZeroEquals, BUILTIN, ZeroEquals, 1, 0)                                                 \
  X(ZeroLess, BUILTIN, ZeroLess, 1, 0)                                                     \
  X(ZeroGreater, BUILTIN, ZeroGreater, 1, 0)                                               \
  X(OnePlus, BUILTIN, OnePlus, 1, 0)                                                       \
  X(OneMinus, BUILTIN, OneMinus, 1, 0)                                                     \
  X(TwoStar, BUILTIN, TwoStar, 1, 0)                                                       \
  X(Negate, BUILTIN, Negate, 1, 0)                                                         \
  X(Cells, BUILTIN, Cells, 1, 0)                                                           \
  X(CellPlus, BUILTIN, CellPlus, 1, 0)                                                     \
  X(ZeroNotEquals, BUILTIN, ZeroNotEquals, 1, 0)                                           \
  X(Abs, BUILTIN, Abs, 1, 0)                                                               \
  X(TwoSlash, BUILTIN, TwoSlash, 1, 0)                                                     \
  X(Invert, BUILTIN, Invert, 1, 0)                                                         \
  /* LITERAL: Literal(v) and the built-in, v its top operand */                            \
  X(PlusLit, LITERAL, Plus)                                                                \
  X(MinusLit, LITERAL, Minus)                                                              \
  X(StarLit, LITERAL, Star)                                                                \
  X(AndLit, LITERAL, And)                                                                  \
  X(OrLit, LITERAL, Or)                                                                    \
  X(XorLit, LITERAL, Xor)                                                                  \
  X(ULessLit, LITERAL, ULess)                                                              \
  X(LessEqualsLit, LITERAL, LessEquals)                                                    \
  X(GreaterEqualsLit, LITERAL, GreaterEquals)                                              \
  X(MaxLit, LITERAL, Max)                                                                  \
  X(MinLit, LITERAL, Min)                                                                  \
  X(LShiftLit, LITERAL, LShift)                                                            \
  X(RShiftLit, LITERAL, RShift)                                                            \
  X(LessLit, LITERAL, Less)                                                                \
  X(GreaterLit, LITERAL, Greater)                                                          \
  X(EqualsLit, LITERAL, Equals)                                                            \
  X(NotEqualsLit, LITERAL, NotEquals)                                                      \
  X(ModLit)  /* Literal(v) mod, v neither 0 nor -1 */                                      \
  /* comparison followed by if: the four ops of each family */                               \
  FORTH_FAST_COMPARISONS(FORTH_FAST_COMPARISON_OPS, X)                                      \
  /* memory */                                                                             \
  X(Fetch, BUILTIN, Fetch, 1, 0)                                                           \
  X(CFetch, BUILTIN, CFetch, 1, 0)                                                         \
  X(WFetch, BUILTIN, WFetch, 1, 0)                                                         \
  X(Store, BUILTIN, Store, 2, -2)                                                          \
  X(CStore, BUILTIN, CStore, 2, -2)                                                        \
  X(PlusStore, BUILTIN, PlusStore, 2, -2)                                                  \
  X(WStore, BUILTIN, WStore, 2, -2)                                                        \
  X(TwoFetch, BUILTIN, TwoFetch, 1, 1)                                                     \
  X(TwoStore, BUILTIN, TwoStore, 3, -3)                                                    \
  X(StringCount, BUILTIN, Count, 1, 1)
// clang-format on

// The comparisons fused with if (a false flag takes the branch): the built-in, the
// comparison with zero of the same test (None: there is none), and the test of the second
// cell a against the top b. Each family has four ops: name##Branch (the built-in and if),
// name##LitBranch (Literal(b), the built-in and if; also the comparison with zero and if),
// Dup##name##LitBranch (dup before that) and TwoDup##name##Branch (2dup before the first).
#define FORTH_FAST_COMPARISONS(C, X)     \
  C(X, Less, ZeroLess, a < b)            \
  C(X, Greater, ZeroGreater, a > b)      \
  C(X, Equals, ZeroEquals, a == b)       \
  C(X, NotEquals, ZeroNotEquals, a != b) \
  C(X, ULess, None, U(a) < U(b))
#define FORTH_FAST_COMPARISON_OPS(X, name, zero, test) \
  X(name##Branch) X(name##LitBranch) X(Dup##name##LitBranch) X(TwoDup##name##Branch)

// A row's columns after its name, for a generator that takes them by kind: F(kind) is the
// macro prefix, and FORTH_FAST_ROW(F, name, ...) expands F##BUILTIN(name, built-in, taken,
// change), F##RUNS(name, built-in) or F##LITERAL(name, built-in), and nothing for X(name).
#define FORTH_FAST_ROW(prefix, name, ...) __VA_OPT__(FORTH_FAST_ROW_KIND(prefix, name, __VA_ARGS__))
#define FORTH_FAST_ROW_KIND(prefix, name, kind, ...) prefix##kind(name, __VA_ARGS__)

enum class FastOpCode : std::uint8_t {
#define FORTH_FAST_ENUM(name, ...) k##name,
  FORTH_FAST_OPS(FORTH_FAST_ENUM)
#undef FORTH_FAST_ENUM
      kCount
};

// The check an op makes before its body, when what comes before it does not prove it.
enum class FastCheck : std::uint8_t {
  kNone,
  kFloor,      // the top is not below the bottom
  kDepth,      // the data stack holds the cells the ops up to the next check take
  kRoom,       // the top leaves the room kFastRoom free above it
  kRoomFloor,  // kRoom and kFloor
  kRoomDepth,  // kRoom and kDepth
  kCount
};

struct FastOp {
  const void* label = nullptr;            // what the dispatch jumps to: the op's body or a check before it
  const struct FastOp* target = nullptr;  // branch target: the op after the target element (see StoresCells)
  union {
    Cell value;
    Word* word;
    Cell* cell;
  } a{};
  mutable union {
    Cell value;
    Cell* cell;
    char* bytes;                             // a known cell's bytes in the address space
    const void* entry_label;                 // a call's: where its callee's entry starts (EntryLabel)
    std::vector<Cell>* instances;            // a class's current instances
    const std::vector<InstancePart>* scope;  // the lists a method of a class with bases pushes onto
    std::uint64_t guarded;                   // an ExecuteGuard's xt, widened (kNoGuardedXt: none)
  } b{};
  std::uint32_t index = 0;  // the element index
  Cell c = 0;               // a third operand: PlusLoopLit's step
  // The return record a call from this op pushes: the word and the element index.
  ReturnRecord record;
  // A call's entry into its callee's code, once found; listed in that code's entry_users,
  // so that it is cleared when that code goes.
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
  // For a copy of a callee's op laid out after an InlineEnter op, the calls it is nested in
  // (0: the word's own op). It keeps the callee's record, index and last call; a hand-over
  // at it first makes the records and frames of those calls.
  std::uint8_t depth = 0;
};

// What an ExecuteGuard expects once it has no entry into execute's code: wider than a cell,
// so that no xt matches it.
inline constexpr std::uint64_t kNoGuardedXt = UINT64_MAX;

// The op's entry into other code goes (that code was dropped, or there was no room to list
// the op); a guard then lets every xt go to the execute op.
inline void ClearEntry(const FastOp& op) {
  op.callee_entry = nullptr;
  if (op.code == FastOpCode::kExecuteGuard) op.b.guarded = kNoGuardedXt;
}

// The most calls a copy of a callee's op is nested in.
inline constexpr std::uint8_t kMostInlineDepth = 8;

// A word's threaded code: one op per element and an End op, laid out so that an op's
// successor is the op after it (ops run with ip + 1); where the successor lies elsewhere
// (an op reached only by a branch or an entry into the word's middle), a Jump op follows.
struct FastCode {
  // Whether the labels are filled in (what a call checks).
  bool linked = false;
  // The word's effect, when known: a call of it then proves depths to the code after it.
  FastEffect effect;
  std::vector<FastOp> ops;
  // The position in ops of element k's op (k = the element count: the End op).
  std::vector<std::uint32_t> at;
  // The ops of other code that keep an entry into this code (callee_entry).
  std::vector<const FastOp*> entry_users;

  // Element k's op, for k < Elements().
  const FastOp* At(std::size_t k) const { return &ops[at[k]]; }
  std::size_t Elements() const { return at.size(); }
};

// Ops that store into memory: their target is the op of the element after theirs, where a
// store into the interpreter's cells (the compile state) hands over.
inline bool StoresCells(FastOpCode code) {
  using Op = FastOpCode;
  return code == Op::kStore || code == Op::kCStore || code == Op::kPlusStore || code == Op::kWStore ||
         code == Op::kTwoStore || code == Op::kThisDataStore || code == Op::kSelfDataStore;
}

// The interpreter's cells below this offset (the number base and the compile state): a store
// into them hands over after it.
inline constexpr std::uint32_t kWatchedCellsEnd = 8;

// Ops of a Literal and a call, whose call is the op of the call element (their target):
// its record is pushed, and its successor is where the call returns.
inline bool CallsThroughTarget(FastOpCode code) {
  return code == FastOpCode::kMethodCallLit || code == FastOpCode::kExecuteLit;
}

// Whether the op's successor runs after it: the op goes on with ip + 1 (directly, or when
// a call it makes returns). The others only branch, end or hand over.
inline bool GoesOnAfter(FastOpCode code) {
  using Op = FastOpCode;
  return code != Op::kHandover && code != Op::kEnd && code != Op::kMethodEnd && code != Op::kJump &&
         code != Op::kJumpBack && code != Op::kLeave && code != Op::kResumeCheck && !CallsThroughTarget(code);
}

// Calls that keep two frames: below their own, that of the activation the reference engine
// has between the caller's and the callee's (execute's own, the created word's). The op laid
// out after such a call (FramePop) drops the lower frame once the call returns; a hand-over
// first swaps each pair into the order of the activations.
inline bool PairsFrames(FastOpCode code) { return code == FastOpCode::kExecute || code == FastOpCode::kCallDoes; }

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

// The engine's frames, twice as deep as the return stack (a call keeps at most two frames
// a record), and the sentinel frame below each run, whose op's record no return record
// matches.
struct FastEngineState {
  Stack<FastFrame> frames{2 * kReturnStackCap, "return stack"};
  Word sentinel_word;
  FastOp sentinel_op{.record = {&sentinel_word, 0}};
};

// Room on the data stack that checks keep free: straight-line code between two checks
// pushes fewer than half as many cells.
inline constexpr std::size_t kFastRoom = 1024;
// How far code between two checks may take the top below, or above, where a check last
// found it.
inline constexpr int kFastStretch = 512;

}  // namespace forth
