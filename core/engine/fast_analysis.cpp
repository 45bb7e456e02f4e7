// The depth analysis of the fast engine's threaded code.
//
// What it proves, and why each rule holds on every path the reference engine can take:
//
// 1. The least depth at each op (least[k]): when the fast engine is at op k, about to make
//    its check, the data stack holds at least least[k] cells. The fast engine starts a word
//    at op 0 (entered by a call, with any depth), at a does-part's first op (any depth), or
//    at op k inside a word only when the depth is at least bound[k] (RunFast compares).
//    From op k, an op whose check passed (or was not needed) changes the depth by exactly
//    its delta when it falls through and by its branch_delta when it branches (an inexact
//    op may change it by one cell more: +loop at its limit keeps its step, ?dup keeps a
//    zero; its lower change is used, and the higher one for the room). The fast engine never runs an
//    op's body with an operand missing: the reference engine runs such an element, with
//    its stand-in zeros, and the fast engine takes over again only through the bound
//    check. A built-in's handler, and a call of a word without a known effect, leave any
//    depth: 0. A call of a word with a known effect that returns in the fast engine ran
//    the callee's code to its end in the same run (a callee that handed over returns in
//    the reference engine), so the depth before the call was at least the callee's need
//    and changed by its delta (3). The least depth of an op is the least over all the ways
//    into it, found by repeating the rules until nothing changes (no proof otherwise).
// 2. Checks: an op whose least depth does not cover what it takes checks, before its body,
//    the cells taken by the straight line of ops from it (up to a call or handler); the
//    ops of that line then need no check of their own. A larger demand than a path needs
//    only hands over sooner: the reference engine does the same work.
// 3. The effect of a word: when every op that a run from op 0 can reach changes the depth
//    by a known amount, the depth at each op relative to the start (rel[k]) is the same on
//    every way into it, and the change at the end is the word's delta. A recursive call
//    takes the delta found with recursive calls cut off, and the word is checked again
//    with it: by induction on the depth of the recursion (the innermost run that returns
//    took no recursive call), every recursive call that returns changed the depth by
//    delta. The need is what every path to the end required: a run that ends in the fast
//    engine passed every check on its path, so the depth at its start covered each op of
//    that path (need - rel), and the least over all paths of the most along each is
//    proved. (The ops of a branch not taken prove nothing.)
// 4. Defence in depth, whatever 1-3 prove: between two places where the engine verifies
//    that the depth lies in range (a check, a call's entry, a return, a handler's return, a
//    backward branch taken), straight-line code moves the top of the stack fewer than
//    kFastStretch cells below or above where it was verified; checks are added where it
//    could go further. The stack's mapping holds kFastSlack spare cells below its bottom
//    and kFastRoom above the highest verified top, so even a wrong proof reaches only the
//    stack's own cells, and the next verification hands over (a top found below the bottom
//    is reported as error 31).
#include "core/engine/fast_analysis.h"

#include <algorithm>
#include <climits>

#include "core/interpreter.h"

namespace forth {

namespace {

using Op = FastOpCode;

// What an op does to the data depth.
struct Shape {
  std::uint32_t need = 0;   // cells the op takes
  std::uint32_t raise = 0;  // a call that returned proves the depth before it was this much
  int delta = 0;            // depth change when it falls through
  int branch_delta = 0;     // depth change when it branches
  bool barrier = false;     // the depth afterwards is unknown (calls, handlers)
  bool falls_through = true;
  bool exact = true;       // delta is the only change it can make
  bool recursive = false;  // a recurse
  bool verifies = false;   // the top is in range when the op is over (calls, handlers)
  bool in_range = false;   // the op needs the top in range (a call's entry, a word's end)
};

Shape Simple(std::uint32_t need, int delta) {
  Shape shape;
  shape.need = need;
  shape.delta = shape.branch_delta = delta;
  return shape;
}

Shape Ending() {
  Shape shape;
  shape.falls_through = false;
  return shape;
}

Shape Returning() {
  Shape shape = Ending();
  shape.in_range = true;
  return shape;
}

Shape Calling(std::uint32_t need) {
  Shape shape;
  shape.need = need;
  shape.barrier = true;
  shape.verifies = true;
  shape.in_range = true;
  return shape;
}

// Every op is named: a new op draws -Wswitch until it has its shape.
Shape ShapeOf(const FastOp& op) {
  switch (op.code) {
    case Op::kHandover:
    case Op::kJump:
    case Op::kJumpBack:
    case Op::kLeave:
      return Ending();
    case Op::kEnd:
    case Op::kMethodEnd:
      return Returning();
    case Op::kCallBuiltin:
    case Op::kPending: {
      // A handler returns with the top in range; it is entered in range when nothing
      // could take the top below the bottom (the hand-over to it compares).
      Shape shape = Calling(0);
      shape.in_range = false;
      return shape;
    }
    case Op::kCall:
    case Op::kInlineEnter:
    case Op::kExecuteEnter:
    case Op::kCallDoes:
    case Op::kDoesEnter:
    case Op::kMethodCallLit:
    case Op::kMethodEnterLit:
    case Op::kDoesPart:
    case Op::kExecuteLit:
      return Calling(0);
    case Op::kMethodCall:
    case Op::kMethodCallParts:
    case Op::kMethodEnter:
    case Op::kExecute:
    case Op::kExecuteGuard:
      return Calling(1);
    case Op::kRecurse: {
      Shape shape = Calling(0);
      shape.recursive = true;
      return shape;
    }
    case Op::kPush:
    case Op::kCallValue:
    case Op::kFetchValue:
    case Op::kLoopIndex:
    case Op::kLoopIndexOffset:
    case Op::kRFromPushed:
    case Op::kRFetchPushed:
    case Op::kThisLit:
    case Op::kThisData:
    case Op::kThisDataFetch:
    case Op::kSelfData:
    case Op::kSelfDataFetch:
      return Simple(0, 1);
    case Op::kFramePop:
    case Op::kLoop:
      return Simple(0, 0);
    case Op::kResumeCheck:
      return Ending();
    case Op::kStoreValue:
    case Op::kBranchZero:
    case Op::kBranchZeroBack:
    case Op::kThisDataStore:
    case Op::kSelfDataStore:
      return Simple(1, -1);
    case Op::kPlusLoop: {
      // At the limit the step is not taken: one cell less, or none.
      Shape shape = Simple(1, -1);
      shape.exact = false;
      return shape;
    }
    case Op::kPlusLoopLit: {
      // The same with the step its own: at the limit, the step is pushed.
      Shape shape = Simple(0, 0);
      shape.exact = false;
      return shape;
    }
      return Simple(2, 0);
    case Op::kQuestionDup: {
      // A cell more, or none (a zero).
      Shape shape = Simple(1, 0);
      shape.exact = false;
      return shape;
    }
    case Op::kOf: {
      // A match takes both cells; a miss branches with the selector left.
      Shape shape = Simple(2, -2);
      shape.branch_delta = -1;
      return shape;
    }
    case Op::kDataArray:
      return Simple(2, -1);
    case Op::kDoEntry:
    case Op::kQDoEntry:
      return Simple(2, -2);
    case Op::kPickLit:
      return Simple(static_cast<std::uint32_t>(op.a.value) + 1, 1);
    case Op::kDropN:
      return Simple(static_cast<std::uint32_t>(op.a.value), -op.a.value);
    case Op::kDupBranchZero:
    case Op::kLoopIndexPlus:
    case Op::kDropLit:
    case Op::kDataOffset:
    case Op::kModLit:
      return Simple(1, 0);
      // The ops of the comparison families.
#define FORTH_FAST_COMPARISON_SHAPES(X, name, zero, test) \
  case Op::k##name##Branch:                               \
    return Simple(2, -2);                                 \
  case Op::k##name##LitBranch:                            \
    return Simple(1, -1);                                 \
  case Op::kDup##name##LitBranch:                         \
    return Simple(1, 0);                                  \
  case Op::kTwoDup##name##Branch:                         \
    return Simple(2, 0);
      FORTH_FAST_COMPARISONS(FORTH_FAST_COMPARISON_SHAPES, _)
#undef FORTH_FAST_COMPARISON_SHAPES
      // The ops of the table's BUILTIN and LITERAL rows.
#define FORTH_FAST_SHAPE(name, ...) FORTH_FAST_ROW(FORTH_FAST_SHAPE_, name, __VA_ARGS__)
#define FORTH_FAST_SHAPE_BUILTIN(name, builtin, taken, change) \
  case Op::k##name:                                            \
    return Simple(taken, change);
#define FORTH_FAST_SHAPE_RUNS(name, builtin)
#define FORTH_FAST_SHAPE_LITERAL(name, builtin) \
  case Op::k##name:                             \
    return Simple(1, 0);
      FORTH_FAST_OPS(FORTH_FAST_SHAPE)
#undef FORTH_FAST_SHAPE
#undef FORTH_FAST_SHAPE_BUILTIN
#undef FORTH_FAST_SHAPE_RUNS
#undef FORTH_FAST_SHAPE_LITERAL
    case Op::kCount:
      break;
  }
  return Ending();
}

constexpr std::uint32_t kUnreached = UINT32_MAX;
constexpr int kUnset = INT_MIN;

struct Analysis {
  Interpreter& in;
  Word& word;
  FastCode& code;
  std::vector<FastOp>& ops;
  const std::vector<const FastOp*>& next;
  std::uint32_t n;
  const std::vector<std::uint32_t>& entries;
  std::vector<Shape> shapes;

  // Where op k may branch to (a recurse's target is the word's start, entered by a call).
  const FastOp* BranchTarget(std::uint32_t k) const {
    Op op = ops[k].code;
    bool branches = op != Op::kRecurse && op != Op::kDoesPart && !CallsThroughTarget(op) && !StoresCells(op);
    return branches ? ops[k].target : nullptr;
  }

  // The shapes of the ops; a call of a word with a known effect (a named call, or a
  // Literal(xt) execute) proves depths after it, and the callee's links name this word as
  // relying on it.
  void MakeShapes() {
    shapes.resize(n + 1);
    for (std::uint32_t k = 0; k <= n; ++k) {
      shapes[k] = ShapeOf(ops[k]);
      // A guarded execute takes its xt first; another xt than the guarded word's returns to
      // a check of the depth the code after it relies on.
      const bool guarded = ops[k].code == Op::kExecuteGuard;
      if (ops[k].code != Op::kCall && ops[k].code != Op::kExecuteLit && !guarded) continue;
      Word& callee = guarded ? *in.WordFromXt(ops[k].b.value) : *ops[k].a.word;
      const FastCode* callee_code = in.CurrentFastCode(callee);
      if (callee_code == nullptr || !callee_code->effect.known) continue;
      Shape& shape = shapes[k];
      shape.barrier = false;
      shape.raise = callee_code->effect.need + (guarded ? 1 : 0);
      shape.delta = shape.branch_delta = callee_code->effect.delta - (guarded ? 1 : 0);
      std::vector<Word*>& users = callee.links.effect_users;
      if (std::find(users.begin(), users.end(), &word) == users.end()) users.push_back(&word);
    }
  }

  // The depth at each op relative to the start, when a run from op 0 meets the same at
  // every op (rule 3); recursive calls are cut off (cut) or take the shape given to them.
  bool Relative(bool cut, std::vector<int>& rel) const {
    rel.assign(n + 1, kUnset);
    rel[0] = 0;
    bool settled = false;
    for (int pass = 0; pass < 64 && !settled; ++pass) {
      settled = true;
      for (std::uint32_t k = 0; k <= n; ++k) {
        if (rel[k] == kUnset) continue;
        const Shape& s = shapes[k];
        if (cut && s.recursive) continue;
        // A guarded execute's other xts may change the depth by any amount: no effect.
        if (s.barrier || !s.exact || ops[k].code == Op::kExecuteGuard) return false;
        auto flow = [&](const FastOp* to, int d) {
          if (to == nullptr) return true;
          int& r = rel[to->index];
          if (r == kUnset) {
            r = d;
            settled = false;
            return true;
          }
          return r == d;
        };
        if (s.falls_through && !flow(next[k], rel[k] + s.delta)) return false;
        if (!flow(BranchTarget(k), rel[k] + s.branch_delta)) return false;
      }
    }
    return settled && rel[n] != kUnset;
  }

  // The depth that every path from op 0 to the end required at the start (rule 3): the
  // least over the ways into each op of the most required before it.
  std::uint32_t MustNeed(const std::vector<int>& rel) const {
    constexpr std::int64_t kNone = INT64_MAX;
    std::vector<std::int64_t> must(n + 1, kNone);
    must[0] = 0;
    bool settled = false;
    for (int pass = 0; pass < 64 && !settled; ++pass) {
      settled = true;
      for (std::uint32_t k = 0; k <= n; ++k) {
        if (must[k] == kNone || rel[k] == kUnset) continue;
        const Shape& s = shapes[k];
        std::int64_t out = std::max(
            {must[k], static_cast<std::int64_t>(s.need) - rel[k], static_cast<std::int64_t>(s.raise) - rel[k]});
        auto flow = [&](const FastOp* to) {
          if (to != nullptr && out < must[to->index]) {
            must[to->index] = out;
            settled = false;
          }
        };
        if (s.falls_through) flow(next[k]);
        flow(BranchTarget(k));
      }
    }
    // Whatever the paths, the depth at the end is not negative.
    std::int64_t need = -static_cast<std::int64_t>(rel[n]);
    if (settled && must[n] != kNone) need = std::max(need, must[n]);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(need, 0, INT32_MAX));
  }

  // The word's effect (rule 3); recursive calls then prove depths like other calls.
  void FindEffect() {
    std::vector<int> rel;
    if (!Relative(true, rel)) return;
    const int delta = rel[n];
    bool recursive = false;
    for (std::uint32_t k = 0; k <= n; ++k) {
      if (!shapes[k].recursive) continue;
      recursive = true;
      shapes[k].barrier = false;
      shapes[k].delta = shapes[k].branch_delta = delta;
    }
    if (recursive && (!Relative(false, rel) || rel[n] != delta)) {
      for (std::uint32_t k = 0; k <= n; ++k) {
        if (shapes[k].recursive) shapes[k] = ShapeOf(ops[k]);
      }
      return;
    }
    code.effect = {true, MustNeed(rel), delta};
  }

  // Rules 1 and 2: the least depth at each op, and the checks where it does not cover
  // what the op takes.
  void PlaceChecks() {
    // What a check at op k verifies: the cells taken along the straight line from k.
    std::vector<std::uint32_t> chain(n + 1, 0);
    for (std::uint32_t k = n + 1; k-- > 0;) {
      const Shape& s = shapes[k];
      std::uint32_t need = s.need;
      const FastOp* after_op = next[k];
      if (s.falls_through && !s.barrier && after_op && after_op->index > k && after_op->index <= n) {
        std::int64_t after = static_cast<std::int64_t>(chain[after_op->index]) - s.delta;
        need = static_cast<std::uint32_t>(std::clamp<std::int64_t>(std::max<std::int64_t>(need, after), 0, INT32_MAX));
      }
      chain[k] = need;
    }
    std::vector<std::uint32_t> least(n + 1, kUnreached);
    least[0] = 0;
    for (std::uint32_t entry : entries) least[entry] = 0;
    bool settled = false;
    for (int pass = 0; pass < 64 && !settled; ++pass) {
      settled = true;
      auto flow = [&](const FastOp* to, std::int64_t depth) {
        if (to == nullptr) return;
        std::uint32_t d = static_cast<std::uint32_t>(std::clamp<std::int64_t>(depth, 0, INT32_MAX));
        if (d < least[to->index]) {
          least[to->index] = d;
          settled = false;
        }
      };
      for (std::uint32_t k = 0; k <= n; ++k) {
        if (least[k] == kUnreached) continue;
        const Shape& s = shapes[k];
        std::uint32_t depth = least[k] < s.need ? std::max(least[k], chain[k]) : least[k];
        if (s.barrier) {
          flow(next[k], 0);
        } else {
          std::int64_t proved = std::max(depth, s.raise);
          if (s.falls_through) flow(next[k], proved + s.delta);
          flow(BranchTarget(k), proved + s.branch_delta);
        }
      }
    }
    for (std::uint32_t k = 0; k <= n; ++k) {
      FastOp& op = ops[k];
      std::uint32_t need = 0;
      if (!settled) {
        // No proof: every op checks what it takes itself.
        need = shapes[k].need;
        op.bound = UINT32_MAX;
      } else if (least[k] == kUnreached) {
        need = chain[k];
        op.bound = UINT32_MAX;
      } else {
        bool checked = least[k] < shapes[k].need;
        need = checked ? chain[k] : 0;
        op.bound = checked ? std::max(least[k], chain[k]) : least[k];
      }
      op.check = need > 0 ? FastCheck::kDepth : FastCheck::kNone;
      op.need_bytes =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(need, UINT32_MAX / sizeof(Cell)) * sizeof(Cell));
    }
  }

  // Rule 4, for one end of the stack at a time: the bottom (high = false), or the room
  // (high = true, seen upside down: cells pushed count as taken). reach[k] bounds how far
  // the top may be from where a check last found it, towards that end, when op k starts;
  // where a run may start it is at most 0 (at an entry), or what the run found there (the
  // cells its bound asks for, which RunFast compares). An
  // op checks where it could reach further than a stretch allows, or where it needs the
  // top in range (a call's entry, a word's end) and it could be out. A check found the top
  // where it is now (a depth check, as many cells above the bottom as it takes); calls and
  // handlers give it back in range. False when a loop keeps moving the top (nothing
  // settles).
  bool SettleStretches(bool high, std::vector<bool>& checked) {
    std::vector<int> reach(n + 1, kUnset);
    auto starts = [&](std::uint32_t k) { return k == 0 || ops[k].bound != UINT32_MAX || IsEntry(k); };
    // A run that starts inside a word found there the cells its bound asks for.
    auto start_reach = [&](std::uint32_t k) {
      bool inside = !high && k != 0 && !IsEntry(k) && ops[k].bound != UINT32_MAX;
      return inside ? static_cast<int>(std::min<std::uint32_t>(ops[k].bound, kFastStretch)) : 0;
    };
    for (std::uint32_t k = 0; k <= n; ++k) {
      if (starts(k)) reach[k] = start_reach(k);
    }
    for (int pass = 0; pass < 16; ++pass) {
      bool changed = false;
      for (std::uint32_t k = 0; k <= n; ++k) {
        if (reach[k] == kUnset) continue;
        const Shape& s = shapes[k];
        // An inexact op may push one cell more than its delta (a ?dup).
        const int most = std::max({0, s.delta, s.branch_delta, s.exact ? 0 : s.delta + 1});
        // What the op takes towards that end, and what it needs to find there.
        const int takes = high ? most : static_cast<int>(s.need);
        const int needs = high ? 0 : static_cast<int>(s.need);
        int r = reach[k];
        if (!checked[k] && (takes - r > kFastStretch || (s.in_range && r < 0))) checked[k] = changed = true;
        // A method call hands on the top below its instance: its check takes that cell.
        if (!high && s.in_range && r < needs && ops[k].need_bytes < s.need * sizeof(Cell)) {
          ops[k].need_bytes = static_cast<std::uint32_t>(s.need * sizeof(Cell));
          checked[k] = changed = true;
        }
        // A depth check found as many cells above the bottom as it takes.
        if (checked[k]) r = high ? 0 : static_cast<int>(ops[k].need_bytes / sizeof(Cell));
        auto flow = [&](const FastOp* to, int least_change, int most_change) {
          if (to == nullptr) return;
          int there = s.verifies ? 0 : r + (high ? -most_change : least_change);
          if (starts(to->index)) there = std::min(there, start_reach(to->index));
          int& at = reach[to->index];
          if (at == kUnset || there < at) {
            at = there;
            changed = true;
          }
        };
        // +loop at its limit keeps its step: one cell more than its delta says.
        if (s.falls_through) flow(next[k], s.delta, s.exact ? s.delta : s.delta + 1);
        flow(BranchTarget(k), s.branch_delta, s.branch_delta);
      }
      if (!changed) return true;
    }
    return false;
  }

  bool IsEntry(std::uint32_t k) const { return std::find(entries.begin(), entries.end(), k) != entries.end(); }

  // Places the checks of rule 4: the bottom's (a floor check, or the depth check an op
  // has), then the room's.
  void PlaceStretchChecks() {
    std::vector<bool> floor(n + 1, false);
    std::vector<bool> room(n + 1, false);
    for (std::uint32_t k = 0; k <= n; ++k) floor[k] = ops[k].need_bytes > 0;
    for (bool high : {false, true}) {
      std::vector<bool>& checked = high ? room : floor;
      if (SettleStretches(high, checked)) continue;
      // A loop keeps moving the top towards that end: its backward branches check it.
      for (std::uint32_t k = 0; k <= n; ++k) {
        const FastOp* target = BranchTarget(k);
        if (target != nullptr && target->index <= k) checked[k] = true;
      }
      if (!SettleStretches(high, checked)) std::fill(checked.begin(), checked.end(), true);
    }
    for (std::uint32_t k = 0; k <= n; ++k) {
      FastOp& op = ops[k];
      bool depth = op.need_bytes > 0;
      if (room[k]) {
        op.check = depth ? FastCheck::kRoomDepth : floor[k] ? FastCheck::kRoomFloor : FastCheck::kRoom;
      } else {
        op.check = depth ? FastCheck::kDepth : floor[k] ? FastCheck::kFloor : FastCheck::kNone;
      }
    }
  }
};

}  // namespace

void AnalyseFastCode(Interpreter& in, Word& word, FastCode& code, const std::vector<const FastOp*>& next,
                     const std::vector<std::uint32_t>& entries) {
  const std::uint32_t n = static_cast<std::uint32_t>(code.ops.size()) - 1;
  Analysis analysis{in, word, code, code.ops, next, n, entries, {}};
  analysis.MakeShapes();
  analysis.FindEffect();
  analysis.PlaceChecks();
  analysis.PlaceStretchChecks();
}

}  // namespace forth
