// Compiling a word's elements into the fast engine's threaded code: one op per element,
// superinstructions for common runs of elements, branch targets and loop cells resolved,
// and the data-stack checks placed where the code before an op does not prove them.
#include <algorithm>
#include <climits>

#include "core/cell_arithmetic.h"
#include "core/control_structures.h"
#include "core/engine/fast_analysis.h"
#include "core/engine/fast_code.h"
#include "core/engine/instance_scopes.h"
#include "core/interpreter.h"

namespace forth {

void FastCodeDeleter::operator()(FastCode* code) const { delete code; }

namespace {

using Op = FastOpCode;

const FastCode* InlinedCode(Interpreter& in, Word& caller, Word& callee, bool method = false, std::size_t start = 0);
const FastOp* ExecuteEntry(Interpreter& in, const FastOp& execute_op);

struct Compiler {
  Interpreter& in;
  Word& word;
  const std::vector<Element>& body;
  std::vector<FastOp>& ops;
  // Each op's successor (past a superinstruction), by element; nullptr after the end.
  std::vector<const FastOp*>& next;
  std::uint32_t n;

  const Element* At(std::uint64_t k) const { return k < n ? &body[static_cast<std::size_t>(k)] : nullptr; }
  bool IsCall(std::uint64_t k) const {
    const Element* e = At(k);
    return e && (e->kind == ElementKind::kWordCall || e->kind == ElementKind::kMethodCall);
  }
  // The inline operation of a call element of a built-in word, or kNone.
  InlineOp InlineAt(std::uint64_t k) const {
    const Element* e = At(k);
    if (!e || e->kind != ElementKind::kWordCall || !e->word->primitive) return InlineOp::kNone;
    return e->word->op;
  }
  bool LiteralAt(std::uint64_t k, Cell& value) const {
    const Element* e = At(k);
    if (!e || e->kind != ElementKind::kLiteral) return false;
    value = e->value;
    return true;
  }
  // The op that runs after a branch to element t (which continues after t), or nullptr
  // when the branch must be left to the reference engine: t must be a call element, so
  // that the record popped last is the same whether the branch was taken or not.
  const FastOp* Target(Cell t) const {
    if (t < 0 || !IsCall(static_cast<UCell>(t))) return nullptr;
    return &ops[static_cast<std::size_t>(t) + 1];
  }
  // The host storage of the loop cell at element k, or nullptr when it is none.
  Cell* LoopCell(Cell k) const {
    const Element* e = k < 0 ? nullptr : At(static_cast<UCell>(k));
    return e ? LoopCellOf(in.memory, *e) : nullptr;
  }

  void Set(FastOp& op, Op code, std::uint32_t span) {
    op.code = code;
    next[op.index] = &ops[op.index + span];
  }

  // A comparison's ops fused with if (FORTH_FAST_COMPARISONS), for the built-in or, with
  // zero set, for the comparison with zero of the same test; nullptr for none.
  struct ComparisonFamily {
    Op branch;          // compare if
    Op lit_branch;      // Literal(v) compare if, or the comparison with zero (v = 0) and if
    Op dup_lit_branch;  // the same after dup
    Op two_dup_branch;  // 2dup compare if
  };
  static const ComparisonFamily* FamilyOf(InlineOp op, bool zero) {
#define FORTH_FAST_FAMILY(X, name, zero_name, test)                                                                   \
  if (zero ? InlineOp::k##zero_name != InlineOp::kNone && op == InlineOp::k##zero_name : op == InlineOp::k##name) {   \
    static constexpr ComparisonFamily kFamily{Op::k##name##Branch, Op::k##name##LitBranch, Op::kDup##name##LitBranch, \
                                              Op::kTwoDup##name##Branch};                                             \
    return &kFamily;                                                                                                  \
  }
    FORTH_FAST_COMPARISONS(FORTH_FAST_FAMILY, _)
#undef FORTH_FAST_FAMILY
    return nullptr;
  }
  // The branch of `Literal(Y) Literal(X) runif` at element k, taken on a false flag:
  // the target op, or nullptr when it cannot run here.
  const FastOp* IfTarget(std::uint32_t k) const {
    Cell y = 0;
    Cell x = 0;
    if (!LiteralAt(k, y) || !LiteralAt(k + 1, x) || InlineAt(k + 2) != InlineOp::kRunIf) return nullptr;
    Cell target = RunIfTarget(y, x);
    return target < 0 ? &ops[k + 3] : Target(target);
  }

  // A cell known when compiling (a Literal's, a constant's) as the operand of the built-in
  // after it: one op with the cell, or with a comparison and if.
  bool OperandFusion(FastOp& op, Cell v) {
    const std::uint32_t k = op.index;
    InlineOp following = InlineAt(k + 1);
    op.a.value = v;
    if (const ComparisonFamily* family = FamilyOf(following, false)) {
      if (const FastOp* target = IfTarget(k + 2)) {
        Set(op, family->lit_branch, 5);
        op.target = target;
        return true;
      }
    }
#define FORTH_FAST_LITERAL_FORM(name, ...) FORTH_FAST_ROW(FORTH_FAST_LITERAL_FORM_, name, __VA_ARGS__)
#define FORTH_FAST_LITERAL_FORM_BUILTIN(name, builtin, taken, change)
#define FORTH_FAST_LITERAL_FORM_RUNS(name, builtin)
#define FORTH_FAST_LITERAL_FORM_LITERAL(name, builtin) \
  case InlineOp::k##builtin:                           \
    Set(op, Op::k##name, 2);                           \
    return true;
    switch (following) {
      FORTH_FAST_OPS(FORTH_FAST_LITERAL_FORM)
#undef FORTH_FAST_LITERAL_FORM
#undef FORTH_FAST_LITERAL_FORM_BUILTIN
#undef FORTH_FAST_LITERAL_FORM_RUNS
#undef FORTH_FAST_LITERAL_FORM_LITERAL
      // A pushed cell dropped at once (the Literal of runcase): nothing runs.
      case InlineOp::kDrop:
        Set(op, Op::kNop, 2);
        return true;
      case InlineOp::kMod:
        // Only a divisor that can never fault.
        if (v == 0 || v == -1) return false;
        Set(op, Op::kModLit, 2);
        return true;
      case InlineOp::kPick:
        if (v <= 0 || v > 1000) return false;
        Set(op, Op::kPickLit, 2);
        return true;
      default:
        return false;
    }
  }

  // A compiled word's xt (a Literal's, a constant's) and execute: entered as execute enters
  // it, without the handler.
  bool ExecuteFusion(FastOp& op, Cell v) {
    Word* callee = in.WordFromXt(v);
    if (callee == nullptr || callee->primitive) return false;
    op.a.word = callee;
    op.target = &ops[op.index + 1];
    Set(op, Op::kExecuteLit, 2);
    return true;
  }

  bool LiteralFusion(FastOp& op, Cell v) {
    const std::uint32_t k = op.index;
    InlineOp following = InlineAt(k + 1);
    if (OperandFusion(op, v)) return true;
    switch (following) {
      case InlineOp::kThis: {
        if (in.hooks.class_instances == nullptr) return false;
        op.b.instances = in.hooks.class_instances(in, v);
        if (op.b.instances == nullptr) return false;
        Set(op, Op::kThisLit, 2);
        // A member of the current instance, and a fetch or store through it.
        const Element* member = At(k + 2);
        Cell offset = 0;
        Cell element_size = 0;
        bool array = true;
        if (member && member->kind == ElementKind::kClassDataRef && in.hooks.data_member_place &&
            in.hooks.data_member_place(member->data, offset, element_size, array) && !array) {
          op.a.value = offset;
          InlineOp access = InlineAt(k + 3);
          if (access == InlineOp::kFetch) {
            Set(op, Op::kThisDataFetch, 4);
          } else if (access == InlineOp::kStore) {
            Set(op, Op::kThisDataStore, 4);
          } else {
            Set(op, Op::kThisData, 3);
          }
        }
        return true;
      }
      case InlineOp::kRunElse:
        if (const FastOp* target = Target(v)) {
          Set(op, target->index <= k ? Op::kJumpBack : Op::kJump, 2);
          op.target = target;
          return true;
        }
        return false;
      case InlineOp::kRunUntil:
        if (const FastOp* target = Target(v)) {
          Set(op, target->index <= k ? Op::kBranchZeroBack : Op::kBranchZero, 2);
          op.target = target;
          return true;
        }
        return false;
      case InlineOp::kRunOf:
        // ( selector value -- ) a miss goes on after the clause's runendof (element v).
        if (const FastOp* target = Target(v); target && target->index > k) {
          Set(op, Op::kOf, 2);
          op.target = target;
          return true;
        }
        return false;
      case InlineOp::kRunEndof: {
        // On after the runendcase that the case Literal (element v) names.
        Cell end = 0;
        const FastOp* target = LiteralAt(static_cast<UCell>(v), end) ? Target(end) : nullptr;
        if (v < 0 || target == nullptr || target->index <= k) return false;
        Set(op, Op::kJump, 2);
        op.target = target;
        return true;
      }
      case InlineOp::kRunLeave: {
        // The loop's cells, and its end test (element e, whose entry Literal names it): the
        // index takes the limit and the run goes on with the test's Literal(d).
        Cell* index_cell = LoopCell(LoopIndexAt(v));
        Cell* limit_cell = LoopCell(LoopLimitAt(v));
        Cell e = 0;
        if (!index_cell || !limit_cell || v < 3 || !LiteralAt(static_cast<UCell>(LoopEndAt(v)), e)) return false;
        const FastOp* target = Target(LoopExitAfter(e));
        if (target == nullptr || target->index <= k) return false;
        op.a.cell = index_cell;
        op.b.cell = limit_cell;
        op.target = target;
        Set(op, Op::kLeave, 2);
        return true;
      }
      case InlineOp::kExecute:
        return ExecuteFusion(op, v);
      case InlineOp::kRunI: {
        Cell* cell = LoopCell(LoopIndexAt(v));
        if (cell == nullptr) return false;
        op.a.cell = cell;
        Set(op, InlineAt(k + 2) == InlineOp::kPlus ? Op::kLoopIndexPlus : Op::kLoopIndex,
            InlineAt(k + 2) == InlineOp::kPlus ? 3 : 2);
        return true;
      }
      case InlineOp::kRunLoop:
      case InlineOp::kPlusRunLoop: {
        Cell* index_cell = LoopCell(LoopIndexAt(v));
        Cell* limit_cell = LoopCell(LoopLimitAt(v));
        const FastOp* target = Target(v);
        if (!index_cell || !limit_cell || !target) return false;
        op.a.cell = index_cell;
        op.b.cell = limit_cell;
        op.target = target;
        Set(op, following == InlineOp::kRunLoop ? Op::kLoop : Op::kPlusLoop, 2);
        return true;
      }
      default:
        break;
    }
    if (const FastOp* target = IfTarget(k)) {
      Set(op, Op::kBranchZero, 3);
      op.target = target;
      return true;
    }
    // Literal(s) Literal(d) +runloop: a step known when compiling.
    if (Cell d = 0; LiteralAt(k + 1, d) && InlineAt(k + 2) == InlineOp::kPlusRunLoop) {
      Cell* index_cell = LoopCell(LoopIndexAt(d));
      Cell* limit_cell = LoopCell(LoopLimitAt(d));
      if (const FastOp* target = Target(d); index_cell && limit_cell && target) {
        op.a.cell = index_cell;
        op.b.cell = limit_cell;
        op.c = v;
        op.target = target;
        Set(op, Op::kPlusLoopLit, 3);
        return true;
      }
    }
    // Literal(s) Literal(D) and the does-part primitive of a created word.
    if (const Element* part = At(k + 2);
        part && part->kind == ElementKind::kPrimitive && part->handler == in.run_time.does_part) {
      Cell defining = 0;
      Word* defining_word = LiteralAt(k + 1, defining) ? in.WordFromXt(defining) : nullptr;
      if (defining_word != nullptr && v >= 0) {
        op.a.word = defining_word;
        op.b.value = v;
        Set(op, Op::kDoesPart, 3);
        return true;
      }
    }
    // Literal(instance) and a call of a method the fast engine runs.
    if (const Element* call = At(k + 1); call && call->kind == ElementKind::kMethodCall && in.hooks.method_instances) {
      if (std::vector<Cell>* instances = in.hooks.method_instances(call->word)) {
        op.b.instances = instances;
        op.target = &ops[k + 1];
        Set(op, Op::kMethodCallLit, 2);
        return true;
      }
    }
    // Literal(e) ValueSet(limit) ValueSet(index) rundo or ?rundo. The skip of ?rundo runs the
    // end test (element e) on an index at the limit, which ends the loop: it goes on after e.
    if (InlineOp entry = InlineAt(k + 3); entry == InlineOp::kRunDo || entry == InlineOp::kQuestionRunDo) {
      Cell* limit_cell = LoopCell(static_cast<Cell>(k + 1));
      Cell* index_cell = LoopCell(static_cast<Cell>(k + 2));
      InlineOp test = InlineAt(static_cast<UCell>(v));
      const FastOp* skip =
          entry == InlineOp::kQuestionRunDo && (test == InlineOp::kRunLoop || test == InlineOp::kPlusRunLoop)
              ? Target(v)
              : nullptr;
      if (limit_cell && index_cell && (entry == InlineOp::kRunDo || (skip && skip->index > k))) {
        op.a.cell = index_cell;
        op.b.cell = limit_cell;
        op.target = skip;
        Set(op, entry == InlineOp::kRunDo ? Op::kDoEntry : Op::kQDoEntry, 4);
        return true;
      }
    }
    return false;
  }

  bool BuiltinFusion(FastOp& op, InlineOp inline_op) {
    const std::uint32_t k = op.index;
    Cell v = 0;
    if (inline_op == InlineOp::kDup) {
      // dup Literal(v) compare if
      if (LiteralAt(k + 1, v)) {
        if (const ComparisonFamily* family = FamilyOf(InlineAt(k + 2), false)) {
          if (const FastOp* target = IfTarget(k + 3)) {
            op.a.value = v;
            op.target = target;
            Set(op, family->dup_lit_branch, 6);
            return true;
          }
        }
        // dup Literal(T) runwhile, forward
        if (InlineAt(k + 2) == InlineOp::kRunUntil) {
          const FastOp* target = Target(v);
          if (target && target->index > k) {
            op.target = target;
            Set(op, Op::kDupBranchZero, 3);
            return true;
          }
        }
      }
      // dup 0= if (and the other comparisons with zero): the literal forms with 0
      if (const ComparisonFamily* family = FamilyOf(InlineAt(k + 1), true)) {
        if (const FastOp* target = IfTarget(k + 2)) {
          op.a.value = 0;
          op.target = target;
          Set(op, family->dup_lit_branch, 5);
          return true;
        }
      }
      // dup if: the same branch
      if (const FastOp* target = IfTarget(k + 1)) {
        op.target = target;
        Set(op, Op::kDupBranchZero, 4);
        return true;
      }
      return false;
    }
    if (inline_op == InlineOp::kTwoDup) {
      // 2dup compare if
      if (const ComparisonFamily* family = FamilyOf(InlineAt(k + 1), false)) {
        if (const FastOp* target = IfTarget(k + 2)) {
          op.target = target;
          Set(op, family->two_dup_branch, 5);
          return true;
        }
      }
      return false;
    }
    if (inline_op == InlineOp::kDrop) {
      // drops in a row
      std::uint32_t count = 1;
      while (count < 8 && InlineAt(k + count) == InlineOp::kDrop) ++count;
      if (count == 1) return false;
      op.a.value = static_cast<Cell>(count);
      Set(op, Op::kDropN, count);
      return true;
    }
    if (const ComparisonFamily* family = FamilyOf(inline_op, false)) {
      if (const FastOp* target = IfTarget(k + 1)) {
        op.target = target;
        Set(op, family->branch, 4);
        return true;
      }
      return false;
    }
    if (const ComparisonFamily* family = FamilyOf(inline_op, true)) {
      if (const FastOp* target = IfTarget(k + 1)) {
        op.a.value = 0;
        op.target = target;
        Set(op, family->lit_branch, 4);
        return true;
      }
      return false;
    }
    return false;
  }

  // execute of the xt a known cell held just before (a variable's @): when the cell holds a
  // small word's xt now, the op expects it (b) and runs a copy of its word; another xt runs
  // the execute op, and the code after it then checks the depth it relies on.
  void GuardExecute(FastOp& op) {
    const std::uint32_t k = op.index;
    if (k < 2 || ops[k - 2].code != Op::kFetchValue || next[k - 2] != &op) return;
    Cell xt = in.memory.FetchCell(ops[k - 2].a.value);
    Word* callee = in.WordFromXt(xt);
    if (callee == nullptr || callee->primitive || InlinedCode(in, word, *callee) == nullptr ||
        ExecuteEntry(in, op) == nullptr) {
      return;
    }
    op.code = Op::kExecuteGuard;
    op.b.value = xt;
  }

  // Whether the cell at address exists (the address space only grows, so it always will),
  // and for a store, lies above the watched cells: its fetch or store needs no check.
  bool KnownCell(Cell address, bool store) const {
    return in.memory.ValidCell(address) && (!store || U(address) - kAddressBase >= kWatchedCellsEnd);
  }

  // The call of a word that only pushes v: its cell, fetched or stored at once when @ or !
  // follows, or the operand of the built-in after it.
  void ValueCall(FastOp& op, Cell v) {
    op.a.value = v;
    InlineOp access = InlineAt(op.index + 1);
    if (access == InlineOp::kFetch && KnownCell(v, false)) {
      Set(op, Op::kFetchValue, 2);
    } else if (access == InlineOp::kStore && KnownCell(v, true)) {
      Set(op, Op::kStoreValue, 2);
    } else if (access == InlineOp::kExecute && ExecuteFusion(op, v)) {
      return;
    } else if (!OperandFusion(op, v)) {
      Set(op, Op::kCallValue, 1);
    }
  }

  // The callee's values are this code's own now: a change to them must drop this code.
  void TakeValueOf(Word& callee) {
    std::vector<Word*>& users = callee.links.value_users;
    if (std::find(users.begin(), users.end(), &word) == users.end()) users.push_back(&word);
  }

  // drop Literal(v), unless the literal starts a superinstruction of its own (the end of
  // a loop): run after every op is translated.
  void FuseDropLiteral(FastOp& op) {
    const std::uint32_t k = op.index;
    Cell v = 0;
    if (op.code != Op::kDrop || !LiteralAt(k + 1, v) || ops[k + 1].code != Op::kPush) return;
    op.a.value = v;
    Set(op, Op::kDropLit, 2);
  }

  // A cell pushed and an offset added (a field of a constant's structure, a literal sum):
  // the sum pushed, and fetched or stored at once when @ or ! follows; or a cell pushed and
  // the loop index added (an array's base and its index). Run after every op is translated.
  void FoldOffset(FastOp& op) {
    if (op.code != Op::kCallValue && op.code != Op::kPush) return;
    const FastOp* add = next[op.index];
    if (add != nullptr && add->code == Op::kLoopIndexPlus) {
      op.b.value = op.a.value;
      op.a.cell = add->a.cell;
      op.code = Op::kLoopIndexOffset;
      next[op.index] = next[add->index];
      return;
    }
    if (add == nullptr || add->code != Op::kPlusLit) return;
    op.a.value = Wrap(U(op.a.value) + U(add->a.value));
    op.code = Op::kCallValue;
    const FastOp* access = next[add->index];
    next[op.index] = access;
    if (access != nullptr && (access->code == Op::kFetch || access->code == Op::kStore) &&
        KnownCell(op.a.value, access->code == Op::kStore)) {
      op.code = access->code == Op::kFetch ? Op::kFetchValue : Op::kStoreValue;
      next[op.index] = next[access->index];
    }
  }

  // The op of a built-in word on its own, or kCallBuiltin.
  static Op SingleOp(InlineOp op) {
#define FORTH_FAST_SINGLE(name, ...) FORTH_FAST_ROW(FORTH_FAST_SINGLE_, name, __VA_ARGS__)
#define FORTH_FAST_SINGLE_BUILTIN(name, builtin, taken, change) \
  case InlineOp::k##builtin:                                    \
    return Op::k##name;
#define FORTH_FAST_SINGLE_RUNS(name, builtin) \
  case InlineOp::k##builtin:                  \
    return Op::k##name;
#define FORTH_FAST_SINGLE_LITERAL(name, builtin)
    switch (op) {
      FORTH_FAST_OPS(FORTH_FAST_SINGLE)
      default:
        return Op::kCallBuiltin;
    }
#undef FORTH_FAST_SINGLE
#undef FORTH_FAST_SINGLE_BUILTIN
#undef FORTH_FAST_SINGLE_RUNS
#undef FORTH_FAST_SINGLE_LITERAL
  }

  void Translate(FastOp& op) {
    const Element& e = body[op.index];
    Set(op, Op::kHandover, 1);
    switch (e.kind) {
      case ElementKind::kLiteral:
        if (LiteralFusion(op, e.value)) return;
        [[fallthrough]];
      case ElementKind::kStringLiteral:
      case ElementKind::kValueSet:
        op.a.value = e.value;
        Set(op, Op::kPush, 1);
        return;
      case ElementKind::kWordCall: {
        Word* callee = e.word;
        op.a.word = callee;
        if (callee->primitive) {
          if (callee->op == InlineOp::kRunDoes) {
            // Ends the defining word at definition time: the reference engine runs it, so the
            // does-part after it is entered only from its created words.
            Set(op, Op::kHandover, 1);
          } else if (callee->op == InlineOp::kRecurse) {
            op.target = &ops[0];
            Set(op, Op::kRecurse, 1);
          } else if (const FastOp* end = callee->op == InlineOp::kRunExit ? Target(Cell(n) - 1) : nullptr) {
            // exit: on to the end, as after the word's last element (a call, so that the
            // record popped last is the same).
            op.target = end;
            Set(op, Op::kJump, 1);
          } else if (!BuiltinFusion(op, callee->op)) {
            op.a.word = callee;
            Set(op, SingleOp(callee->op), 1);
            if (op.code == Op::kExecute) GuardExecute(op);
          }
          return;
        }
        const std::vector<Element>& part = callee->elements;
        if (part.size() == 1 && (part[0].kind == ElementKind::kLiteral || part[0].kind == ElementKind::kStringLiteral ||
                                 part[0].kind == ElementKind::kValueSet)) {
          // A constant, variable or created word.
          ValueCall(op, part[0].value);
          TakeValueOf(*callee);
          return;
        }
        if (part.size() == 2 && part[0].kind == ElementKind::kLiteral && part[1].kind == ElementKind::kWordCall &&
            part[1].word->primitive && part[1].word->op == InlineOp::kPlus) {
          // A field word (Literal(offset) +): the add, in the caller.
          op.a.value = part[0].value;
          Set(op, Op::kPlusLit, 1);
          TakeValueOf(*callee);
          return;
        }
        if (part.size() == 4 && part[0].kind == ElementKind::kLiteral && part[1].kind == ElementKind::kLiteral &&
            part[2].kind == ElementKind::kLiteral && part[3].kind == ElementKind::kPrimitive &&
            part[3].handler == in.run_time.does_part) {
          // A created word with a does-part: its data pushed, and the does-part entered as the
          // created word's code enters it (its DoesPart op). An empty does-part (at the
          // defining word's end) leaves only the data.
          Word* defining = in.WordFromXt(part[2].value);
          TakeValueOf(*callee);
          if (defining != nullptr && !defining->primitive && part[1].value >= 0 &&
              static_cast<std::size_t>(part[1].value) >= defining->elements.size()) {
            TakeValueOf(*defining);
            ValueCall(op, part[0].value);
            return;
          }
          op.b.value = part[0].value;
          Set(op, Op::kCallDoes, 1);
          return;
        }
        Set(op, Op::kCall, 1);
        return;
      }
      case ElementKind::kMethodCall:
        // A method whose instance scope is more than a list push runs through the
        // object system, in the reference engine.
        op.a.word = e.word;
        op.b.instances = in.hooks.method_instances ? in.hooks.method_instances(e.word) : nullptr;
        if (op.b.instances) {
          Set(op, Op::kMethodCall, 1);
        } else if (in.hooks.method_scope && (op.b.scope = in.hooks.method_scope(e.word)) != nullptr) {
          Set(op, Op::kMethodCallParts, 1);
        }
        return;
      case ElementKind::kClassDataRef: {
        Cell offset = 0;
        Cell element_size = 0;
        bool array = false;
        if (!in.hooks.data_member_place || !in.hooks.data_member_place(e.data, offset, element_size, array)) return;
        op.a.value = offset;
        op.b.value = element_size;
        Set(op, array ? Op::kDataArray : Op::kDataOffset, 1);
        return;
      }
      default:
        return;  // handed over: primitives of does-parts
    }
  }
};

// Ops that a copy in a caller's code runs as they run in the callee's: none makes a call,
// touches return records or frames, or needs the running word's own code.
bool CopiesInline(FastOpCode code) {
  switch (code) {
    case Op::kHandover:
    case Op::kMethodEnd:
    case Op::kCall:
    case Op::kRecurse:
    case Op::kCallBuiltin:
    case Op::kCallValue:
    case Op::kFetchValue:
    case Op::kStoreValue:
    case Op::kDoesPart:
    case Op::kPending:
    case Op::kExecuteLit:
    case Op::kExecute:
    case Op::kCallDoes:
    case Op::kDoesEnter:
    case Op::kInlineEnter:
    case Op::kExecuteEnter:
    case Op::kExecuteGuard:
    case Op::kResumeCheck:
    case Op::kFramePop:
    case Op::kMethodCall:
    case Op::kMethodCallParts:
    case Op::kMethodCallLit:
    case Op::kMethodEnter:
    case Op::kMethodEnterLit:
    case Op::kSelfData:
    case Op::kSelfDataFetch:
    case Op::kSelfDataStore:
    case Op::kThisLit:
    case Op::kThisData:
    case Op::kThisDataFetch:
    case Op::kThisDataStore:
    case Op::kDataOffset:
    case Op::kDataArray:
    case Op::kToR:
    case Op::kRFrom:
    case Op::kRFetch:
    case Op::kRFromPushed:
    case Op::kRFetchPushed:
      return false;
    default:
      return true;
  }
}

// Ops of a method's code that read its instance scope: a copy of the method, which makes no
// scope, reads its instance instead (ReadSelf).
bool ReadsScope(FastOpCode code) {
  return code == Op::kThisLit || code == Op::kThisData || code == Op::kThisDataFetch || code == Op::kThisDataStore;
}

// The code of a callee whose call runs as a copy of it: a small word of literals,
// built-ins with ops of their own and calls that run as copies themselves, whose code rests
// on nothing but the elements of the words copied (a change to them drops the caller's
// code too); for a method, also its data members. The copy runs from element start (a
// does-part's first). nullptr: the call stays a call.
const FastCode* InlinedCode(Interpreter& in, Word& caller, Word& callee, bool method, std::size_t start) {
  constexpr std::size_t kMostOps = 32;
  if (&callee == &caller || callee.primitive || callee.Immediate() || callee.elements.size() >= kMostOps)
    return nullptr;
  const FastCode* code = in.CurrentFastCode(callee);
  if (code == nullptr || code->ops.size() > kMostOps) return nullptr;
  // A method's code ends in its scope's end, any other in an End.
  if (code->At(callee.elements.size())->code != (method ? Op::kMethodEnd : Op::kEnd)) return nullptr;
  for (std::size_t k = start; k < callee.elements.size(); ++k) {
    const Element& e = callee.elements[k];
    bool own = e.kind == ElementKind::kLiteral || e.kind == ElementKind::kStringLiteral ||
               e.kind == ElementKind::kValueSet || (method && e.kind == ElementKind::kClassDataRef) ||
               (e.kind == ElementKind::kWordCall && (e.word->primitive || code->At(k)->code == Op::kInlineEnter));
    if (!own) return nullptr;
  }
  // The ops a call runs (the others, those of elements inside superinstructions, are
  // entries for a start in the middle of the word, which a copy never has).
  const FastOp* const first = code->ops.data();
  std::vector<bool> seen(code->ops.size(), false);
  if (start > callee.elements.size()) return nullptr;
  std::vector<const FastOp*> pending = {code->At(start)};
  while (!pending.empty()) {
    const FastOp* op = pending.back();
    pending.pop_back();
    if (seen[static_cast<std::size_t>(op - first)]) continue;
    seen[static_cast<std::size_t>(op - first)] = true;
    bool copies = op->code == Op::kEnd || op->code == Op::kInlineEnter || CopiesInline(op->code) ||
                  (method && (op->code == Op::kMethodEnd || ReadsScope(op->code) || op->code == Op::kDataOffset ||
                              op->code == Op::kDataArray));
    if (!copies || op->depth + 1 >= kMostInlineDepth) return nullptr;
    if (GoesOnAfter(op->code) && op->code != Op::kEnd) pending.push_back(op + 1);
    if (op->target != nullptr && !StoresCells(op->code)) pending.push_back(op->target);
  }
  for (const FastOp& op : code->ops) {
    std::vector<Word*>& users = op.record.word->links.value_users;
    if (std::find(users.begin(), users.end(), &caller) == users.end()) users.push_back(&caller);
  }
  return code;
}

// The entry into execute's own code that a copy of Literal(xt) execute's word keeps for its
// frames (execute_op: the execute element's op), or nullptr.
const FastOp* ExecuteEntry(Interpreter& in, const FastOp& execute_op) {
  const FastCode* code = in.CurrentFastCode(*execute_op.a.word);
  return code != nullptr && code->Elements() > 0 ? code->At(0) : nullptr;
}

// Lays out a copy of the callee's code after the call's op, which becomes an InlineEnter
// (the copies of calls in it are InlineEnter ops one level deeper).
// Targets are positions in laid until the layout ends (retargets); the callee's end goes
// on after the copy, and keeps its check where it has one.
// The copy's first op needs no check when the depth proved at the call covers what it takes
// and nothing branches back to it (the call's top is in range, as after a call's entry).
// An op laid out only for the layout: a Jump to target, or the FramePop after a paired call.
FastOp Marker(const FastOp& from, Op code, const FastOp* target) {
  FastOp marker = from;
  marker.code = code;
  marker.check = FastCheck::kNone;
  marker.target = target;
  marker.callee_entry = nullptr;
  marker.bound = UINT32_MAX;
  marker.need_bytes = 0;
  return marker;
}

// A method's op in a copy of its code, which reads the instance the copy's call took (self)
// where the op reads the current instance of a list the call's scope pushes onto.
void ReadSelf(FastOp& copy, const FastOp& scope_call) {
  Cell offset = 0;
  if (!ScopeOffset(scope_call, copy.b.instances, offset)) return;
  switch (copy.code) {
    case Op::kThisLit:
      // The current instance itself.
      copy.code = Op::kSelfData;
      copy.a.value = offset;
      return;
    case Op::kThisData:
      copy.code = Op::kSelfData;
      break;
    case Op::kThisDataFetch:
      copy.code = Op::kSelfDataFetch;
      break;
    default:
      copy.code = Op::kSelfDataStore;
      break;
  }
  copy.a.value = WrapAdd(copy.a.value, offset);
}

// scope_call: for a copy of a method's code, the method call whose scope its ops read. start:
// the element the copy starts at (a does-part's first). The ops are laid out from that
// element's op on, and then those before it (the callee's last op goes on nowhere, so no
// op's successor moves away from it); those before it are left out when no op from the
// start's on leads there (a does-part laid out after the defining word's own ops).
void CopyInline(const FastOp& enter, std::uint64_t proved, const FastCode& callee, const FastOp* scope_call,
                std::size_t start, std::vector<FastOp>& laid,
                std::vector<std::pair<std::size_t, std::size_t>>& retargets) {
  const FastOp* first = callee.At(start);
  bool first_proved =
      proved * sizeof(Cell) >= first->need_bytes &&
      std::none_of(callee.ops.begin(), callee.ops.end(), [&](const FastOp& op) { return op.target == first; });
  laid.push_back(enter);
  const std::size_t base = laid.size();
  const std::vector<FastOp>& from = callee.ops;
  const std::size_t shift = static_cast<std::size_t>(first - from.data());
  const bool tail_only = std::all_of(from.begin() + static_cast<std::ptrdiff_t>(shift), from.end(),
                                     [&](const FastOp& op) { return op.target == nullptr || op.target >= first; });
  const std::size_t count = tail_only ? from.size() - shift : from.size();
  auto place = [&](const FastOp* op) {
    return (static_cast<std::size_t>(op - from.data()) + from.size() - shift) % from.size();
  };
  const FastOp* end = callee.At(callee.Elements() - 1);
  const bool end_last = place(end) == count - 1;
  const bool drop_end = end_last && end->check == FastCheck::kNone;
  const std::size_t after = base + count - (drop_end ? 1 : 0);
  for (std::size_t k = 0; k < count; ++k) {
    const FastOp& op = from[(k + shift) % from.size()];
    if (&op == end && drop_end) continue;
    FastOp copy = op;
    copy.depth = static_cast<std::uint8_t>(op.depth + 1);
    copy.callee_entry = nullptr;
    if (scope_call != nullptr && ReadsScope(op.code)) ReadSelf(copy, *scope_call);
    if (&op == first && first_proved) copy.check = FastCheck::kNone;
    if (&op == end) {
      copy.code = end_last ? Op::kNop : Op::kJump;
      if (!end_last) retargets.push_back({laid.size(), after});
    } else if (op.target != nullptr) {
      retargets.push_back({laid.size(), op.target == end && drop_end ? after : base + place(op.target)});
    }
    copy.target = nullptr;
    laid.push_back(copy);
  }
}

// A guarded execute's op for another xt: the execute op, the FramePop after it, and the
// return to the op after the element, which checks the depth that op relies on (the
// analysis took the guarded word's effect).
void LayOutExecute(const FastOp& guard, const FastOp* after, std::vector<FastOp>& laid) {
  FastOp execute = guard;
  execute.code = Op::kExecute;
  laid.push_back(execute);
  laid.push_back(Marker(guard, Op::kFramePop, nullptr));
  laid.push_back(Marker(guard, Op::kResumeCheck, after));
}

// A call laid out as a copy of its callee's code: a named call (InlineEnter), Literal(xt)
// execute (ExecuteEnter), a guarded execute (ExecuteGuard: another xt runs the execute
// op), or a method call (MethodEnter, MethodEnterLit). callee: nullptr for none.
struct Copy {
  const FastCode* callee = nullptr;
  Op enter = Op::kInlineEnter;
  const FastOp* execute = nullptr;     // the execute element's op
  const FastOp* builtin = nullptr;     // the entry into execute's code, for the copy's frames
  const FastOp* scope_call = nullptr;  // the method call element's op
  const FastOp* part = nullptr;        // a created word's DoesPart op, for the copy's frames
  std::size_t start = 0;               // where the copy starts in the callee's code
  Cell guard_xt = 0;
};

Copy CopyOf(Interpreter& in, Word& word, const std::vector<FastOp>& by_element, std::size_t k) {
  const FastOp& op = by_element[k];
  Copy copy;
  if (op.code == Op::kCall) {
    copy.callee = InlinedCode(in, word, *op.a.word);
    return copy;
  }
  // The call of a MethodCallLit before it stays a call: a copy of the Literal's op makes its
  // frame.
  const bool lit_call = k > 0 && by_element[k - 1].code == Op::kMethodCallLit && by_element[k - 1].target == &op;
  if ((op.code == Op::kMethodCall && !lit_call) || op.code == Op::kMethodCallParts || op.code == Op::kMethodCallLit) {
    copy.scope_call = op.code == Op::kMethodCallLit ? op.target : &op;
    copy.enter = op.code == Op::kMethodCallLit ? Op::kMethodEnterLit : Op::kMethodEnter;
    copy.callee = InlinedCode(in, word, *copy.scope_call->a.word, true);
    return copy;
  }
  if (op.code == Op::kCallDoes) {
    // The defining word's code from its does-part, after the created word's data; its
    // frames are the created word's DoesPart op's and this call's.
    const std::vector<Element>& created = op.a.word->elements;
    const FastCode* created_code = in.CurrentFastCode(*op.a.word);
    Word* defining = created.size() == 4 ? in.WordFromXt(created[2].value) : nullptr;
    if (defining == nullptr || created_code == nullptr || created_code->Elements() < 2 ||
        created_code->At(1)->code != Op::kDoesPart || created[1].value < 0) {
      return copy;
    }
    copy.enter = Op::kDoesEnter;
    copy.part = created_code->At(1);
    copy.start = static_cast<std::size_t>(created[1].value);
    copy.callee = InlinedCode(in, word, *defining, false, copy.start);
    // What the does-part's ops rely on is there: the data, and the depth proved at the call
    // (CallDoes checks the same when it runs).
    const std::uint64_t proved = op.bound != UINT32_MAX ? op.bound : op.need_bytes / sizeof(Cell);
    const std::uint32_t relied_on = copy.callee != nullptr ? copy.callee->At(copy.start)->bound : 0;
    if (relied_on > 1 && (relied_on == UINT32_MAX || proved + 1 < relied_on)) copy.callee = nullptr;
    return copy;
  }
  if (op.code == Op::kExecuteLit) {
    copy.execute = op.target;
    copy.enter = Op::kExecuteEnter;
    copy.callee = InlinedCode(in, word, *op.a.word);
  } else if (op.code == Op::kExecuteGuard) {
    copy.execute = &op;
    copy.enter = Op::kExecuteGuard;
    copy.guard_xt = op.b.value;
    copy.callee = InlinedCode(in, word, *in.WordFromXt(op.b.value));
  }
  if (copy.callee != nullptr && (copy.builtin = ExecuteEntry(in, *copy.execute)) == nullptr) copy.callee = nullptr;
  return copy;
}

// Orders the ops (indexed by element so far) in chains that follow each op's successor,
// from the word's start and then from every op not yet placed; a chain that meets a placed
// op ends in a Jump op to it. The analysis's facts and checks stay with their ops.
void LayOut(Interpreter& in, Word& word, FastCode& code, const std::vector<const FastOp*>& next) {
  const std::vector<FastOp>& by_element = code.ops;
  const std::size_t count = by_element.size();
  constexpr std::uint32_t kUnplaced = UINT32_MAX;
  std::vector<std::uint32_t> at(count, kUnplaced);
  std::vector<FastOp> laid;
  laid.reserve(count + count / 2);
  std::vector<std::pair<std::size_t, std::size_t>> retargets;
  std::vector<std::pair<std::size_t, std::size_t>> guarded;     // laid guard, element
  std::vector<std::pair<std::size_t, std::size_t>> methods;     // laid MethodEnter, element
  std::vector<std::pair<std::size_t, std::size_t>> does_calls;  // laid DoesEnter, element
  for (std::size_t start = 0; start < count; ++start) {
    std::size_t k = start;
    while (at[k] == kUnplaced) {
      at[k] = static_cast<std::uint32_t>(laid.size());
      const FastOp& op = by_element[k];
      const Copy copy = CopyOf(in, word, by_element, k);
      if (copy.callee != nullptr) {
        FastOp enter = op;
        enter.code = copy.enter;
        std::uint64_t proved = op.bound != UINT32_MAX ? op.bound : op.need_bytes / sizeof(Cell);
        if (copy.builtin != nullptr) {
          // Its frames, made only by a hand-over inside the copy, are execute's own (this
          // op's callee entry, kept as an entry into execute's code) and the execute op's.
          enter.a.word = copy.execute->a.word;
          enter.callee_entry = copy.builtin;
        }
        if (copy.enter == Op::kExecuteGuard) {
          // The xt it expects, taken from the stack; any other goes to the execute op, laid
          // out after the rest.
          enter.b.guarded = enter.callee_entry != nullptr ? static_cast<UCell>(copy.guard_xt) : kNoGuardedXt;
          enter.target = nullptr;
          guarded.push_back({laid.size(), k});
          proved = proved > 0 ? proved - 1 : 0;
        }
        if (copy.scope_call != nullptr) {
          // The call op, whose frame a hand-over inside the copy makes, is laid out after the
          // rest. MethodEnter takes the instance from the stack.
          methods.push_back({laid.size(), copy.scope_call->index});
          if (copy.enter == Op::kMethodEnter) proved = proved > 0 ? proved - 1 : 0;
        }
        if (copy.enter == Op::kDoesEnter) {
          // Its frames, made only by a hand-over inside the copy, are the created word's
          // DoesPart op's (its callee entry, kept as an entry into the created word's code)
          // and the call op's, laid out after the rest; the data it pushes is one cell more.
          enter.callee_entry = copy.part;
          does_calls.push_back({laid.size(), k});
          proved += 1;
        }
        CopyInline(enter, proved, *copy.callee, copy.scope_call, copy.start, laid, retargets);
      } else if (op.code == Op::kExecuteGuard) {
        // No copy after all: the execute op, and its return.
        LayOutExecute(op, next[k], laid);
      } else {
        laid.push_back(op);
      }
      if (PairsFrames(op.code) && copy.callee == nullptr) {
        // Where the call returns: the frame below the call's own goes.
        laid.push_back(Marker(op, Op::kFramePop, nullptr));
      }
      // A Literal-and-call op makes the call of the op after it, whose successor is the
      // way back: that op comes next (a copy goes on past it).
      const FastOp* after = CallsThroughTarget(op.code) ? op.target : next[k];
      if (copy.callee != nullptr && (copy.enter == Op::kExecuteEnter || copy.enter == Op::kMethodEnterLit)) {
        after = next[op.target->index];
      }
      if (after == nullptr) break;
      if (at[after->index] != kUnplaced) {
        // The successor is placed elsewhere: a Jump leads there (a copy goes on after it,
        // whatever the op it stands for does).
        if (copy.callee != nullptr || GoesOnAfter(op.code)) {
          laid.push_back(Marker(by_element[after->index], Op::kJump, after));
        }
        break;
      }
      k = after->index;
    }
  }
  // The execute ops that guarded copies go to for another xt, each with its return.
  for (const auto& [guard, k] : guarded) {
    retargets.push_back({guard, laid.size()});
    LayOutExecute(by_element[k], next[k], laid);
  }
  // The method calls that copies stand for, each with its copy's enter op as its target
  // (which tells that the copy did not make the call's scope), and the way on after it for a
  // method the reference engine finished after a hand-over inside the copy.
  for (const auto& [enter, k] : methods) {
    retargets.push_back({enter, laid.size()});
    retargets.push_back({laid.size(), enter});
    laid.push_back(Marker(by_element[k], by_element[k].code, nullptr));
    laid.push_back(Marker(by_element[k], Op::kJump, next[k]));
  }
  // The calls that does-part copies stand for: the frames a hand-over inside a copy makes
  // (each followed, as every call op, by the way on after it).
  for (const auto& [enter, k] : does_calls) {
    retargets.push_back({enter, laid.size()});
    laid.push_back(Marker(by_element[k], Op::kCallDoes, nullptr));
    laid.push_back(Marker(by_element[k], Op::kJump, next[k]));
  }
  // The targets point at their new places.
  for (FastOp& op : laid) {
    if (op.target != nullptr) op.target = &laid[at[op.target->index]];
  }
  for (const auto& [op, target] : retargets) laid[op].target = &laid[target];
  code.ops = std::move(laid);
  code.at = std::move(at);
  // The entries into execute's code and into created words' code are kept, to be cleared
  // when that code goes.
  for (const FastOp& op : code.ops) {
    if ((op.code != Op::kExecuteEnter && op.code != Op::kExecuteGuard && op.code != Op::kDoesEnter) ||
        op.callee_entry == nullptr) {
      continue;
    }
    try {
      op.a.word->fast->entry_users.push_back(&op);
    } catch (const std::exception&) {
      ClearEntry(op);  // the op hands over
    }
  }
}

// r> and r@ of a data record that a >r of the word pushed: where, on every way into an op
// from the word's start and its entries, the ops since such a >r touched no return record or
// frame (none of them a call, a handler or an r> of another record), the top records are the
// word's own, as many as were pushed and not yet taken back; r> and r@ of one of them need no
// check. No run may start where such records lie on top: the bound of those ops says never.
void TakeBackPushedRecords(std::vector<FastOp>& ops, const std::vector<const FastOp*>& next,
                           const std::vector<std::uint32_t>& entries) {
  const std::size_t count = ops.size();
  // The word's own records on top when the op starts, the least over every way in (-1: no
  // way in found). Only ever lowered once set, so the search ends; capped, so it stays small.
  constexpr int kUnreached = -1;
  constexpr int kMostKnown = 64;
  std::vector<int> known(count, kUnreached);
  std::vector<std::uint32_t> pending = {0};
  for (std::uint32_t entry : entries) pending.push_back(entry);
  for (std::uint32_t entry : pending) known[entry] = 0;
  while (!pending.empty()) {
    const std::uint32_t k = pending.back();
    pending.pop_back();
    const FastOp& op = ops[k];
    const int in = known[k];
    int out = 0;  // any other op: a call, a handler, a hand-over
    if (op.code == Op::kToR) {
      out = std::min(in + 1, kMostKnown);
    } else if (op.code == Op::kRFrom) {
      out = in > 0 ? in - 1 : 0;
    } else if (op.code == Op::kRFetch || CopiesInline(op.code)) {
      out = in;
    }
    auto flow = [&](const FastOp* to) {
      if (to == nullptr) return;
      int& there = known[to->index];
      if (there == kUnreached || out < there) {
        there = out;
        pending.push_back(to->index);
      }
    };
    if (GoesOnAfter(op.code) || CallsThroughTarget(op.code)) flow(next[k]);
    flow(op.target);
  }
  for (std::size_t k = 0; k < count; ++k) {
    if (known[k] <= 0) continue;
    FastOp& op = ops[k];
    if (op.code == Op::kRFetch) op.code = Op::kRFetchPushed;
    if (op.code == Op::kRFrom) op.code = Op::kRFromPushed;
    op.bound = UINT32_MAX;
  }
}

}  // namespace

std::unique_ptr<FastCode> CompileFastCode(Interpreter& in, Word& word) {
  auto code = std::make_unique<FastCode>();
  const std::uint32_t n = static_cast<std::uint32_t>(word.elements.size());
  code->ops.resize(static_cast<std::size_t>(n) + 1);
  std::vector<const FastOp*> next(static_cast<std::size_t>(n) + 1, nullptr);
  Compiler compiler{in, word, word.elements, code->ops, next, n};
  std::int32_t last_call = -1;
  // A does-part (after rundoes>) is entered from its created words with any depth.
  std::vector<std::uint32_t> entries;
  for (std::uint32_t k = 0; k <= n; ++k) {
    FastOp& op = code->ops[k];
    op.index = k;
    op.record = {&word, static_cast<Cell>(k)};
    op.last_call = last_call;
    // A does-part is entered without a call: no record has been popped in it before its
    // first call.
    if (k < n && compiler.IsCall(k)) {
      bool does = compiler.InlineAt(k) == InlineOp::kRunDoes;
      last_call = does ? -1 : static_cast<std::int32_t>(k);
      if (does) entries.push_back(k + 1);
    }
  }
  if (word.primitive) {
    // A built-in's code stands for its activation when its handler asked for a word: the
    // word runs in a frame made by its one element, and the built-in ends after it.
    code->ops[0].code = FastOpCode::kPending;
    next[0] = &code->ops[1];
  } else {
    for (std::uint32_t k = 0; k < n; ++k) compiler.Translate(code->ops[k]);
  }
  for (std::uint32_t k = 0; k < n; ++k) compiler.FuseDropLiteral(code->ops[k]);
  for (std::uint32_t k = 0; k < n; ++k) compiler.FoldOffset(code->ops[k]);
  for (FastOp& op : code->ops) {
    // A cell fetched or stored at a known address: its bytes.
    if (op.code == Op::kFetchValue || op.code == Op::kStoreValue) op.b.bytes = in.memory.Unchecked(op.a.value);
  }
  // A method's end also leaves its instance scope, when the fast engine entered it.
  bool method = (in.hooks.method_instances && in.hooks.method_instances(&word)) ||
                (in.hooks.method_scope && in.hooks.method_scope(&word));
  code->ops[n].code = method ? FastOpCode::kMethodEnd : FastOpCode::kEnd;
  // Nothing runs for a nop (runthen, runbegin), and a forward jump only goes on elsewhere:
  // the ops before them go past them.
  auto past_nops = [&](const FastOp* op) {
    while (op != nullptr && (op->code == FastOpCode::kNop || op->code == FastOpCode::kJump)) {
      op = op->code == FastOpCode::kNop ? next[op->index] : op->target;
    }
    return op;
  };
  for (FastOp& op : code->ops) {
    if (StoresCells(op.code)) {
      // A store into the interpreter's cells (the compile state) hands over at the element
      // after it: the reference engine may then compile what the ops would skip.
      op.target = next[op.index];
    } else if (op.code != FastOpCode::kRecurse && !CallsThroughTarget(op.code)) {
      op.target = past_nops(op.target);
    }
    next[op.index] = past_nops(next[op.index]);
  }
  AnalyseFastCode(in, word, *code, next, entries);
  TakeBackPushedRecords(code->ops, next, entries);
  LayOut(in, word, *code, next);
  return code;
}

}  // namespace forth
