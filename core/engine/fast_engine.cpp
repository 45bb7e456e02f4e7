// The fast engine: runs a word's threaded code with labels-as-values dispatch, the top of
// the data stack in a local, and checks proved once at compile time; the hand-over to the
// reference engine is described in core/engine/fast_engine.h.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/cell_access.h"
#include "core/cell_arithmetic.h"
#include "core/engine/fast_code.h"
#include "core/engine/instance_scopes.h"
#include "core/interpreter.h"

namespace forth {

namespace {

// The engine's nesting, so that stale code is freed only when no run can point into it.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

void FastEngineStateDeleter::operator()(FastEngineState* state) const { delete state; }

std::unique_ptr<FastEngineState, FastEngineStateDeleter> MakeFastEngineState() {
  return std::unique_ptr<FastEngineState, FastEngineStateDeleter>(new FastEngineState);
}

FastCode* Interpreter::CurrentFastCode(Word& word) {
  if (word.fast) return word.fast.get();
  // A word whose literals a running program keeps rewriting would be compiled again after
  // every change: it runs in the reference engine.
  constexpr std::uint32_t kMaxChanges = 16;
  if (word.links.changes > kMaxChanges) return nullptr;
  // Callees are compiled first, for their effects; a cycle of calls, or a chain too long
  // to follow, is compiled without.
  constexpr std::size_t kMaxNesting = 32;
  if (fast_compiling_.size() >= kMaxNesting ||
      std::find(fast_compiling_.begin(), fast_compiling_.end(), &word) != fast_compiling_.end()) {
    return nullptr;
  }
  std::unique_ptr<FastCode> fresh;
  try {
    fast_compiling_.push_back(&word);
  } catch (const std::exception&) {
    return nullptr;
  }
  try {
    fresh = CompileFastCode(*this, word);
  } catch (const std::exception&) {
    // No room for the code: the reference engine runs the word.
  }
  fast_compiling_.pop_back();
  if (!fresh) return nullptr;
  InstallFastCode(word, std::move(fresh));
  return word.fast.get();
}

void Interpreter::InstallFastCode(Word& word, std::unique_ptr<FastCode> fresh) {
  DropFastCode(word);
  const FastEffect relied_on = word.links.effect;
  word.fast.reset(fresh.release());
  word.links.effect = word.fast->effect;
  if (word.links.effect == relied_on) return;
  // The callers' checks rest on the effect the word no longer has.
  std::vector<Word*> users;
  users.swap(word.links.effect_users);
  for (Word* user : users) {
    if (user != &word) DropFastCode(*user);
  }
}

void Interpreter::DropFastCode(Word& word) {
  if (!word.fast) return;
  FastCode& code = *word.fast;
  // The entries this code keeps into other code, and those kept into it, go.
  for (const FastOp& op : code.ops) {
    if (op.callee_entry == nullptr) continue;
    FastCode* callee = op.a.word->fast.get();
    if (callee == nullptr) continue;
    std::vector<const FastOp*>& users = callee->entry_users;
    users.erase(std::remove(users.begin(), users.end(), &op), users.end());
  }
  for (const FastOp* user : code.entry_users) ClearEntry(*user);
  code.entry_users.clear();
  fast_executed_xt_ = 0;
  fast_executed_entry_ = nullptr;
  std::unique_ptr<FastCode, FastCodeDeleter> dropped = std::move(word.fast);
  ++fast_changes_;
  if (fast_depth_ == 0) return;  // no run can be in it: freed now
  try {
    stale_codes_.push_back(std::move(dropped));
  } catch (const std::exception&) {
    // No room to keep it until the runs end: it is never freed rather than freed in use.
    static_cast<void>(dropped.release());
  }
}

void Interpreter::ElementsChanged(Word& word) {
  ++word.links.changes;
  DropFastCode(word);
  std::vector<Word*> users;
  users.swap(word.links.value_users);
  for (Word* user : users) DropFastCode(*user);
}

void Interpreter::MakeImmediate(Word& word) {
  if (word.Immediate()) return;
  word.flags |= kImmediateFlag;
  word.immediate_since = ++fast_changes_;
}

// The mode of the calls inside word, entered in the given mode by a frame made when the
// immediate words were those made immediate up to modes_at.
static RunMode ModeAt(const Word& word, RunMode caller, std::uint64_t modes_at) {
  return word.Immediate() && word.immediate_since <= modes_at ? RunMode::kRunWhileCompiling : caller;
}

// Where a call (or recurse) enters its callee's entry: past the entry's check when the
// depth proved at the call covers what it takes. The call's top is in range (its own
// check), so the room and floor parts of the entry's check would pass too.
static const void* EntryLabel(const FastOp& call, const FastOp& entry, const void* const* const* labels) {
  std::uint64_t proved = call.bound != UINT32_MAX ? call.bound : call.need_bytes / sizeof(Cell);
  bool covered = proved * sizeof(Cell) >= entry.need_bytes;
  return covered ? labels[static_cast<int>(FastCheck::kNone)][static_cast<int>(entry.code)] : entry.label;
}

// Slow paths of the engine are kept out of RunFast, whose registers they would take.
[[gnu::noinline]] FastCode* Interpreter::FastCodeFor(Word& word, const void* const* const* labels) {
  FastCode* code = CurrentFastCode(word);
  if (code != nullptr && !code->linked) {
    for (FastOp& op : code->ops) op.label = labels[static_cast<int>(op.check)][static_cast<int>(op.code)];
    for (FastOp& op : code->ops) {
      if (op.code == FastOpCode::kRecurse) op.b.entry_label = EntryLabel(op, *op.target, labels);
    }
    code->linked = true;
  }
  return code;
}

void Interpreter::FastLastPopped(const FastFrame* bottom, const FastFrame* top, const FastOp* op) {
  for (;;) {
    if (op->last_call >= 0) {
      last_popped = {op->record.word, op->last_call};
      return;
    }
    // No call before op in its word: the record popped before the word was entered.
    if (top == bottom) return;
    --top;
    op = top->call;
  }
}

RunMode Interpreter::FastMode(const FastFrame* bottom, const FastFrame* top, Word* innermost, std::uint64_t modes_at) {
  // A call passes its caller's mode on (so does a method call); recurse does not.
  RunMode mode = activations_.Top().mode;
  for (const FastFrame* frame = bottom; frame != top; ++frame) {
    Word* callee = frame + 1 != top ? frame[1].call->record.word : innermost;
    FastOpCode code = frame->call->code;
    bool passes_on = code != FastOpCode::kRecurse && !EntersWithoutCall(code);
    mode = ModeAt(*callee, passes_on ? mode : RunMode::kObeyState, modes_at);
  }
  return mode;
}

// A paired call's two frames, in the order its return pops them (its own above) or in
// that of the activations (its own below): the one order is swapped into the other.
static void SwapFramePairs(FastFrame* bottom, FastFrame* top, bool own_above) {
  for (FastFrame* frame = bottom; frame + 1 < top; ++frame) {
    if (PairsFrames((own_above ? frame[1] : frame[0]).call->code)) {
      std::swap(frame[0], frame[1]);
      ++frame;
    }
  }
}

[[gnu::noinline]] void Interpreter::FastRebuild(FastFrame* bottom, FastFrame* top, Word* word, std::uint64_t modes_at) {
  SwapFramePairs(bottom, top, true);
  RunMode mode = activations_.Top().mode;
  for (const FastFrame* frame = bottom; frame != top; ++frame) {
    Word* callee = frame + 1 != top ? frame[1].call->record.word : word;
    bool by_recurse = frame->call->code == FastOpCode::kRecurse;
    // A does-part, and a word a handler asked for, are entered not by a call: they obey
    // the compile state, as recurse's word does.
    bool by_call = !EntersWithoutCall(frame->call->code);
    mode = ModeAt(*callee, !by_recurse && by_call ? mode : RunMode::kObeyState, modes_at);
    activations_.Push({callee, callee, mode, by_call, true, by_recurse ? frame->call->a.word : nullptr});
  }
  // The sentinel frame below the bottom goes too.
  fast_->frames.SetTopPointer(bottom - 1);
}

FastFrame* Interpreter::InnermostMethodFrame(FastFrame* bottom, FastFrame* top) {
  while (top != bottom) {
    --top;
    if (top->call->code == FastOpCode::kMethodCall || top->call->code == FastOpCode::kMethodCallParts) return top;
  }
  return nullptr;
}

void Interpreter::FastFinishMethod(FastFrame* bottom, FastFrame* method_frame, FastFrame* top, const FastOp* op,
                                   LoopStart start) {
  const std::uint64_t modes_at = fast_modes_at_;
  // The frames below the method stay the fast engine's; the method's own activation is
  // the one the object system gives a method body, and the frames above it are rebuilt on
  // it. The run unwinds, on an interrupt, to the method's call record.
  const FastOp* call = method_frame->call;
  // A method call op with a target stands for a copy of its method's code (the target: the
  // copy's enter op), which handed over: its scope, for which the enter op found room.
  if (call->target != nullptr) EnterKeptScope(*call, fast_self_);
  Word* method = call->a.word;
  std::size_t above = static_cast<std::size_t>(top - (method_frame + 1)) + start.extra_records;
  try {
    CheckHostStack(handler_depth_);
  } catch (const std::exception& fault) {
    // Nested too deep (a method body that keeps asking for the reference engine): the
    // method's call fails as it does when the object system cannot nest. Its body's
    // records go, and its call record is left for the call to pop.
    returns.SetTopPointer(returns.TopPointer() - std::min(above, returns.Size()));
    pending_word_ = nullptr;
    ReportFault(fault.what(), call->record.word->name);
    LeaveScope(*call);
    return;
  }
  // The frames below the method's, in the order of the activations while their mode is found.
  SwapFramePairs(bottom, method_frame, true);
  RunMode mode = ModeAt(*method, FastMode(bottom, method_frame, call->record.word, modes_at), modes_at);
  SwapFramePairs(bottom, method_frame, false);
  std::size_t base = activations_.Size();
  activations_.Push({method, method, mode, false, false});
  FastRebuild(method_frame + 1, top, op->record.word, modes_at);
  // The frames up to the method's own stay in use below the nested run's.
  fast_->frames.SetTopPointer(method_frame + 1);
  start.return_depth = returns.Size() >= above ? returns.Size() - above : 0;
  ElementLoop(base, start);
  // The instance scope of the method ends, and its exit line follows when tracing.
  LeaveScope(*call);
  if (trace_on) TraceExited(Traced::kMethod, method->name);
}

namespace {

// The entry into code that op keeps from now on (element at's op); the code lists it, to clear it
// when the code goes.
[[gnu::noinline]] const FastOp* KeepEntry(const FastOp* op, FastCode& code, std::size_t at) {
  try {
    code.entry_users.push_back(op);
  } catch (const std::exception&) {
    return code.At(at);  // no room to list it: found again next time
  }
  op->callee_entry = code.At(at);
  return op->callee_entry;
}

// The tops of the return stack and of the frames, returned by value: the engine's own are
// never passed by reference, which would keep them in memory.
struct FastTops {
  ReturnRecord* rsp;
  FastFrame* fsp;
};

// Ops laid out before a copy of their callee's code.
bool EntersCopy(FastOpCode code) {
  using Op = FastOpCode;
  return code == Op::kInlineEnter || code == Op::kExecuteEnter || code == Op::kExecuteGuard ||
         code == Op::kMethodEnter || code == Op::kMethodEnterLit || code == Op::kDoesEnter;
}

// The records and frames of the calls a copy of a callee's op is nested in, outermost first.
// The call of a copy at depth d is the nearest enter op (EntersCopy) before it at depth d - 1: every op between
// belongs to that call's copy, and so lies deeper. A method's copy is never nested in
// another copy (a word with a method call is not copied); its call's scope is made later,
// when the method is finished (FastFinishMethod).
[[gnu::noinline]] FastTops MakeInlineFrames(const FastOp* op, ReturnRecord* rsp, FastFrame* fsp) noexcept {
  const FastOp* enters[kMostInlineDepth];
  const FastOp* at = op;
  for (int level = op->depth; level > 0; --level) {
    do --at;
    while (!EntersCopy(at->code) || at->depth != level - 1);
    enters[level - 1] = at;
  }
  for (int level = 0; level < op->depth; ++level) {
    const FastOp* enter = enters[level];
    if (enter->code == FastOpCode::kMethodEnter || enter->code == FastOpCode::kMethodEnterLit) {
      // The method call op (the target).
      *rsp++ = enter->target->record;
      *fsp++ = {enter->target};
    } else if (enter->code == FastOpCode::kExecuteEnter || enter->code == FastOpCode::kExecuteGuard ||
               enter->code == FastOpCode::kDoesEnter) {
      // execute's record and its paired frames, as its execute op makes them (the guard's
      // target is its element's execute op); or the created word's, as CallDoes makes them
      // (the target: the call's CallDoes op, laid out only).
      *rsp++ = enter->target->record;
      *fsp++ = {enter->callee_entry};
      *fsp++ = {enter->target};
    } else {
      *rsp++ = enter->record;
      *fsp++ = {enter};
    }
  }
  return {rsp, fsp};
}

#ifdef FORTH_PROOF_CHECKS
std::uint32_t ProvedDepth(const FastOp& op) {
  return op.bound != UINT32_MAX ? op.bound : op.need_bytes / static_cast<std::uint32_t>(sizeof(Cell));
}

[[noreturn]] void FastProofFailed(const FastOp& op, std::ptrdiff_t depth) {
  std::fprintf(stderr, "fast engine: element %u of \"%s\" runs with %td cells, %u were proved, or compiling\n",
               op.index, op.record.word->name.c_str(), depth, ProvedDepth(op));
  std::abort();
}
#endif

}  // namespace

[[gnu::noinline]] const FastOp* Interpreter::FastDoesPartEntry(const FastOp& part, const void* const* const* labels,
                                                               std::uint64_t changes) {
  FastCode* defining = FastCodeFor(*part.a.word, labels);
  // Compiling the defining word may have dropped code the run is in.
  if (fast_changes_ != changes || defining == nullptr ||
      static_cast<std::size_t>(part.b.value) >= defining->Elements()) {
    return nullptr;
  }
  return KeepEntry(&part, *defining, static_cast<std::size_t>(part.b.value));
}

// GCC keeps the tops of the return stack and of the frames in memory, loaded and stored by
// every call and return, unless they have registers of their own; and as ops are added, it
// has moved the top of the data stack to memory too, which then costs every op a load and a
// store. So those three have registers (ip and sp stay the compiler's to place). The exits
// that store them back name the registers (FAST_IN_REGISTER), or GCC keeps a copy of each
// in another register for them, moved there by every op that may leave.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define FAST_REGISTER(declaration, name) register declaration asm(name)
#define FAST_IN_REGISTER(variable) asm("" : "+r"(variable))
#else
#define FAST_REGISTER(declaration, name) declaration
#define FAST_IN_REGISTER(variable)
#endif

Resume Interpreter::RunFast(UCell& index, OpenCall& call) {
  // Each op has an entry for each check the compiler may place on it (FastCheck), and its
  // body.
#define FORTH_FAST_LABEL(name, ...) &&op_##name,
#define FORTH_FAST_FLOOR_LABEL(name, ...) &&floor_##name,
#define FORTH_FAST_DEPTH_LABEL(name, ...) &&depth_##name,
#define FORTH_FAST_ROOM_LABEL(name, ...) &&room_##name,
#define FORTH_FAST_ROOM_FLOOR_LABEL(name, ...) &&room_floor_##name,
#define FORTH_FAST_ROOM_DEPTH_LABEL(name, ...) &&room_depth_##name,
  static const void* const kBodies[] = {FORTH_FAST_OPS(FORTH_FAST_LABEL)};
  static const void* const kFloorChecks[] = {FORTH_FAST_OPS(FORTH_FAST_FLOOR_LABEL)};
  static const void* const kDepthChecks[] = {FORTH_FAST_OPS(FORTH_FAST_DEPTH_LABEL)};
  static const void* const kRoomChecks[] = {FORTH_FAST_OPS(FORTH_FAST_ROOM_LABEL)};
  static const void* const kRoomFloorChecks[] = {FORTH_FAST_OPS(FORTH_FAST_ROOM_FLOOR_LABEL)};
  static const void* const kRoomDepthChecks[] = {FORTH_FAST_OPS(FORTH_FAST_ROOM_DEPTH_LABEL)};
  // In the order of FastCheck.
  static const void* const* const kChecks[] = {kBodies,     kFloorChecks,     kDepthChecks,
                                               kRoomChecks, kRoomFloorChecks, kRoomDepthChecks};
  static_assert(std::size(kChecks) == static_cast<std::size_t>(FastCheck::kCount));
#undef FORTH_FAST_LABEL
#undef FORTH_FAST_FLOOR_LABEL
#undef FORTH_FAST_DEPTH_LABEL
#undef FORTH_FAST_ROOM_LABEL
#undef FORTH_FAST_ROOM_FLOOR_LABEL
#undef FORTH_FAST_ROOM_DEPTH_LABEL

  // Dropped code is freed when no run can be in it; while too much of it waits, nested
  // runs leave the work to the reference engine. A hand-over pushes an activation for each
  // frame, and there are at most twice as many frames as return records: so many must fit.
  static_assert(kActivationCap >= 2 * kReturnStackCap);
  if (fast_depth_ == 0) {
    stale_codes_.clear();
  } else if (stale_codes_.size() >= kStaleCodeCap) {
    return Resume::kNotRun;
  }
  if (activations_.Size() > kActivationCap - 2 * kReturnStackCap) return Resume::kNotRun;
  Word* const w = activations_.Top().word;
  FastCode* code = FastCodeFor(*w, kChecks);
  if (code == nullptr || index >= code->Elements()) return Resume::kNotRun;
  const FastOp* ip = code->At(index);

  Cell* const dbase = data.Bottom();
  Cell* const dlimit = data.Limit() - kFastRoom;
  Cell* sp = data.TopPointer();
  FAST_REGISTER(ReturnRecord * rsp, "r15") = returns.TopPointer();
  // While ops run, the return stack has room for one record: the record a built-in's call
  // pushes, or the one that the reference engine would push and pop for an op it runs as a
  // call. Calls keep it so for their callees.
  ReturnRecord* const rlast = returns.Limit() - 1;
  // Below this run's frames lies one that no return record matches: the bottom word's
  // end finds it and hands over, like any end whose record has changed.
  FastFrame* const fbase = fast_->frames.TopPointer() + 1;
  FAST_REGISTER(FastFrame * fsp, "rbx") = fbase;
  // No more than twice as many frames are in use as return records (each call's frame
  // comes with its record, a does-part's frame with its created word's, each run's
  // sentinel with the record of the built-in whose handler started the run), and the frame
  // stack is twice as deep as the return stack: a call that finds room for its record
  // finds room for its frame. Does-parts and handlers that take records away are checked.
  const FastFrame* const frames_bottom = fast_->frames.Bottom();
  const ReturnRecord* const records_bottom = returns.Bottom();
  auto frames_fit = [&](const FastFrame* frames, const ReturnRecord* records) {
    return frames - frames_bottom <= 2 * (records - records_bottom);
  };
  if (!frames_fit(fbase, rsp)) return Resume::kNotRun;
  fbase[-1] = {&fast_->sentinel_op};
  // What a handler may change under the run; also the immediate words its frames obey
  // (those made immediate up to it).
  const std::uint64_t changes = fast_changes_;
  // Starting in the middle of a word needs the depth the code relies on there, and the
  // record popped last that its position implies.
  if (ip->bound == UINT32_MAX || static_cast<std::size_t>(sp - dbase) < ip->bound || sp > dlimit || rsp > rlast) {
    return Resume::kNotRun;
  }
  if (ip->last_call >= 0 && (last_popped.word != w || last_popped.index != ip->last_call)) {
    return Resume::kNotRun;
  }
  DepthGuard guard(fast_depth_);
  FAST_REGISTER(Cell tos, "r13") = sp[-1];

// clang-format off
#define FAST_INTERRUPTED() (interrupt_.load(std::memory_order_relaxed) != kNoInterrupt)
// A call's record would not leave room for one more, or an interrupt request may stand.
#define CALL_BLOCKED() (rsp >= call_limit_.load(std::memory_order_relaxed))
#define DISPATCH() goto* ip->label
// A call's record pushed whole, its padding too: one 16-byte move.
#define PUSH_RECORD(record)                                 \
  do {                                                      \
    std::memcpy(rsp, &(record), sizeof(ReturnRecord));      \
    ++rsp;                                                  \
  } while (0)
// Whether the run may go on after a handler, or a method finished outside it: nothing it
// relies on changed (tracing, an interrupt, code dropped, the compile state, the room on
// the data stack), and the call's record is still on top of the return stack.
#define FAST_GOES_ON(record)                                                                                     \
  (!trace_on && !FAST_INTERRUPTED() && fast_changes_ == changes && *state_cell_ == 0 && sp <= dlimit && \
   rsp[-1] == (record))
// The entries of an op, one for each check the compiler may place on it (FastCheck). Each
// jumps to the body, whose label is aligned (an entry falling into it would run the
// padding); only the rarest, the room and floor check, falls into it. The depth check
// compares signed, so that it also finds a top below the bottom. Every op's body ends in a
// jump, so nothing falls into the entries of the next.
#define FAST_DEPTH_SHORT() \
  (reinterpret_cast<char*>(sp) - reinterpret_cast<char*>(dbase) < static_cast<std::ptrdiff_t>(ip->need_bytes))
#define OP(name)                                                                  \
  room_depth_##name:                                                              \
  if (sp > dlimit || FAST_DEPTH_SHORT()) goto handover;                           \
  goto op_##name;                                                                 \
  depth_##name:                                                                   \
  if (FAST_DEPTH_SHORT()) goto handover;                                          \
  goto op_##name;                                                                 \
  room_##name:                                                                    \
  if (sp > dlimit) goto handover;                                                 \
  goto op_##name;                                                                 \
  floor_##name:                                                                   \
  if (sp < dbase) goto handover;                                                  \
  goto op_##name;                                                                 \
  room_floor_##name:                                                              \
  if (sp > dlimit || sp < dbase) goto handover;                                   \
  op_##name:                                                                      \
  PROOF_CHECK();
// A frame pushed: stored before the top moves, so that GCC addresses it from the top's
// register instead of copying the register first.
#define PUSH_FRAME(op)         \
  do {                         \
    fsp[0] = {op};             \
    FAST_IN_REGISTER(fsp);     \
    ++fsp;                     \
  } while (0)
#define NEXT()       \
  do {               \
    ++ip;            \
    goto* ip->label; \
  } while (0)
#define STORE_STACKS()               \
  do {                               \
    sp[-1] = tos;                    \
    data.SetTopPointer(sp);          \
    returns.SetTopPointer(rsp);      \
    fast_->frames.SetTopPointer(fsp); \
  } while (0)
// The stacks stored back, where a wrong proof would show as a top below the bottom.
#define SYNC()                                   \
  do {                                           \
    if (sp < dbase) [[unlikely]] goto lost_stack; \
    STORE_STACKS();                              \
  } while (0)
#ifdef FORTH_PROOF_CHECKS
// Builds for testing verify every proof: the depth at an op's body is what was proved
// there (its bound, or what its check takes where the op is no place to start).
// The engine runs only while interpreting: a run starts only then, and whatever may change
// the compile state (a handler, a store into the watched cells) ends it. So execute needs no
// check of the state that decides whether it compiles.
#define PROOF_CHECK()                                                                                             \
  if (sp < dbase || static_cast<std::size_t>(sp - dbase) < ProvedDepth(*ip) || *state_cell_ != 0) \
  FastProofFailed(*ip, sp - dbase)
#else
#define PROOF_CHECK() static_cast<void>(0)
#endif
#define BINARY(name, expression) \
  OP(name) {                  \
    Cell a = sp[-2];             \
    Cell b = tos;                \
    tos = (expression);          \
    --sp;                        \
    NEXT();                      \
  }
#define UNARY(name, expression) \
  OP(name) {                 \
    Cell a = tos;               \
    tos = (expression);         \
    NEXT();                     \
  }
// The binary operation with a literal as its top operand.
#define BINARY_LITERAL(name, expression) WITH_LITERAL(name##Lit, expression)
#define WITH_LITERAL(name, expression) \
  OP(name) {                        \
    Cell a = tos;                      \
    Cell b = ip->a.value;              \
    tos = (expression);                \
    NEXT();                            \
  }
// A comparison followed by if: a false flag takes the branch.
#define BRANCH2(name, expression) \
  OP(name) {                   \
    Cell a = sp[-2];              \
    Cell b = tos;                 \
    sp -= 2;                      \
    tos = sp[-1];                 \
    if (expression) NEXT();       \
    ip = ip->target;              \
    DISPATCH();                   \
  }
#define BRANCH_LITERAL(name, expression) \
  OP(name) {                          \
    Cell a = tos;                        \
    Cell b = ip->a.value;                \
    --sp;                                \
    tos = sp[-1];                        \
    if (expression) NEXT();              \
    ip = ip->target;                     \
    DISPATCH();                          \
  }
#define TWO_DUP_BRANCH(name, expression) \
  OP(name) {                             \
    Cell a = sp[-2];                     \
    Cell b = tos;                        \
    if (expression) NEXT();              \
    ip = ip->target;                     \
    DISPATCH();                          \
  }
#define DUP_BRANCH_LITERAL(name, expression) \
  OP(name) {                              \
    Cell a = tos;                            \
    Cell b = ip->a.value;                    \
    if (expression) NEXT();                  \
    ip = ip->target;                         \
    DISPATCH();                              \
  }
// A branch back: the loop polls for an interrupt (the checks the analysis places keep the
// top in range); the branch is taken either way, so a hand-over happens at its target.
#define BRANCH_BACK()                       \
  do {                                      \
    ip = ip->target;                        \
    if (FAST_INTERRUPTED()) goto handover;  \
    DISPATCH();                             \
  } while (0)

  // The innermost method frame, when a hand-over must finish that method in a nested run
  // of the reference engine (the way the object system runs methods); the fast engine then
  // goes on after its call.
  FastFrame* method_frame = nullptr;
  LoopStart nested;
  for (;;) {
    try {
      DISPATCH();

    OP(Handover)
      goto handover;

    OP(End) {
      // A nested word returns if its record is still the one its call pushed; the bottom
      // word's end (the sentinel frame) belongs to the reference engine. The checks the
      // analysis places on the end find the top in range, whatever the word was proved to
      // leave.
      const FastOp* call_op = fsp[-1].call;
      if (!(rsp[-1] == call_op->record)) [[unlikely]] {
        goto end_unmatched;
      }
      --rsp;
      --fsp;
      ip = call_op + 1;
      DISPATCH();
    }

    OP(DoesPart) {
      // ( data -- data ) the defining word runs from its does-part, as a word the created
      // word's element enters: no return record of its own.
      const FastOp* entry = ip->callee_entry;
      if (entry == nullptr) [[unlikely]] {
        if ((entry = FastDoesPartEntry(*ip, kChecks, changes)) == nullptr) goto handover;
      }
      if (entry->bound == UINT32_MAX || static_cast<std::size_t>(sp - dbase) < entry->bound || FAST_INTERRUPTED() ||
          !frames_fit(fsp + 1, rsp)) {
        goto handover;
      }
      PUSH_FRAME(ip);
      ip = entry;
      DISPATCH();
    }

    OP(Pending)
      // Only a frame's mark: a built-in's element runs in the reference engine.
      goto handover;

    OP(Push)
      sp[-1] = tos;
      tos = ip->a.value;
      ++sp;
      NEXT();

    OP(Call) {
      const FastOp* entry = ip->callee_entry;
      if (entry == nullptr) [[unlikely]] goto first_call;
      if (CALL_BLOCKED()) goto handover;
      const void* label = ip->b.entry_label;
      PUSH_RECORD(ip->record);
      PUSH_FRAME(ip);
      ip = entry;
      goto* label;
    }
    first_call: {
      // A call's or a method call's first run: the callee's code is made and its entry kept
      // in the call op, and the op runs again (off its path, so that the path has no join
      // to pad). Compiling the callee may have dropped code this run is in.
      const FastOp* call_op = ip->code == FastOpCode::kMethodCallLit ? ip->target : ip;
      FastCode* callee_code = FastCodeFor(*call_op->a.word, kChecks);
      if (callee_code == nullptr || fast_changes_ != changes) goto handover;
      KeepEntry(call_op, *callee_code, 0);
      if (call_op->callee_entry == nullptr) goto handover;  // no room to keep it
      // A named call's b is where it enters (a method call's holds its instance lists).
      if (call_op->code == FastOpCode::kCall) call_op->b.entry_label = EntryLabel(*call_op, *call_op->callee_entry, kChecks);
      DISPATCH();
    }

    OP(InlineEnter)
      // The callee's code follows: its call would find room for its record above those of
      // the calls this op is nested in (a copy holds no loop that does not poll, so the
      // call's poll is not needed).
      if (rsp + ip->depth >= rlast) goto handover;
      NEXT();
    OP(ExecuteGuard)
      // ( xt -- ) the same for execute of the xt the op expects (b, widened: none once its
      // entry into execute's code has gone); any other, or no room for the record, runs the
      // element's execute op (the target).
      if (static_cast<std::uint64_t>(static_cast<UCell>(tos)) != ip->b.guarded || CALL_BLOCKED()) {
        ip = ip->target;
        DISPATCH();
      }
      --sp;
      tos = sp[-1];
      NEXT();
    OP(ResumeCheck) {
      // The op after a guarded execute, whose depth the word's analysis proved for the
      // guarded word: another xt's word left a depth that must meet its bound.
      ip = ip->target;
      if (ip->bound == UINT32_MAX || sp - dbase < static_cast<std::ptrdiff_t>(ip->bound)) goto handover;
      DISPATCH();
    }
    OP(ExecuteEnter)
      // The same for the word of Literal(xt) execute, entered as ExecuteLit enters it (a
      // copy in the word's own code: no call is nested around it, as none copies it).
      if (ip->callee_entry == nullptr || CALL_BLOCKED()) goto handover;
      NEXT();

    OP(Recurse) {
      if (CALL_BLOCKED()) goto handover;
      const void* label = ip->b.entry_label;
      PUSH_RECORD(ip->record);
      PUSH_FRAME(ip);
      ip = ip->target;
      goto* label;
    }

    OP(CallValue)
      // The call's record would go on and off the return stack, which has room for it.
      sp[-1] = tos;
      tos = ip->a.value;
      ++sp;
      NEXT();

    OP(FetchValue)
      // The cell exists (checked when compiling): no check here.
      sp[-1] = tos;
      tos = ReadCell(ip->b.bytes);
      ++sp;
      NEXT();
    OP(StoreValue)
      WriteCell(ip->b.bytes, tos);
      --sp;
      tos = sp[-1];
      NEXT();

    OP(CallBuiltin) {
      Word* callee = ip->a.word;
      if (ip->last_call >= 0) {
        last_popped = {ip->record.word, ip->last_call};
      } else {
        FastLastPopped(fbase, fsp, ip);
      }
      if (sp < dbase) [[unlikely]] goto lost_stack;
      PUSH_RECORD(ip->record);
      STORE_STACKS();
      current_position = {callee, 0};
      call = {true, callee};
      {
        HandlerNesting nesting(handler_depth_);
        callee->primitive(*this);
      }
      sp = data.TopPointer();
      tos = sp[-1];
      if (returns.TopPointer() != rsp) [[unlikely]] {
        // The handler moved return records (>r, r>): still no more frames than records?
        rsp = returns.TopPointer();
        if (!frames_fit(fsp, rsp - 1)) goto after_handler;
      }
      // The run goes on when nothing it relies on changed (a word asked for is entered in a
      // frame of its own, with room for the record of its first call).
      bool goes_on = FAST_GOES_ON(ip->record);
      if (pending_word_ || !goes_on) [[unlikely]] {
        if (goes_on && pending_start_ >= 0 && rsp <= rlast && frames_fit(fsp + 2, rsp)) goto enter_pending;
        goto after_handler;
      }
      call = {};
      --rsp;
      NEXT();
    }

    OP(ExecuteLit) {
      // Literal(xt) execute: the word runs in a frame made by execute's own code, as when
      // execute's handler asks for it; the execute op (the target) is the call's.
      const FastOp* call_op = ip->target;
      const FastOp* entry = ip->callee_entry;
      const FastOp* builtin = call_op->callee_entry;
      if (entry == nullptr || builtin == nullptr) [[unlikely]] {
        FastCode* callee_code = FastCodeFor(*ip->a.word, kChecks);
        FastCode* execute_code = FastCodeFor(*call_op->a.word, kChecks);
        if (callee_code == nullptr || execute_code == nullptr || fast_changes_ != changes) goto handover;
        entry = KeepEntry(ip, *callee_code, 0);
        builtin = KeepEntry(call_op, *execute_code, 0);
        ip->b.entry_label = EntryLabel(*ip, *entry, kChecks);
      }
      // Two frames come with one record: no more frames than the records allow.
      if (CALL_BLOCKED()) goto handover;
      const void* label = ip->b.entry_label;
      PUSH_RECORD(call_op->record);
      PUSH_FRAME(builtin);
      PUSH_FRAME(call_op);
      ip = entry;
      goto* label;
    }
    OP(Execute) {
      // ( xt -- ) the same for an xt from the stack: the xt entered last goes on at once;
      // any other is looked up off the op's path, and any xt but a compiled word's is the
      // handler's.
      const FastOp* builtin = ip->callee_entry;
      const FastOp* entry = fast_executed_entry_;
      if (tos != fast_executed_xt_ || builtin == nullptr || entry == nullptr) [[unlikely]] goto execute_lookup;
      if (CALL_BLOCKED()) goto handover;
      --sp;
      tos = sp[-1];
      PUSH_RECORD(ip->record);
      PUSH_FRAME(builtin);
      PUSH_FRAME(ip);
      ip = entry;
      DISPATCH();
    }
    execute_lookup: {
      // The xt's word and execute's own code found, the op runs again.
      Word* callee = WordFromXt(tos);
      if (callee == nullptr || callee->primitive) goto handover;
      FastCode* callee_code = FastCodeFor(*callee, kChecks);
      FastCode* execute_code = FastCodeFor(*ip->a.word, kChecks);
      if (callee_code == nullptr || execute_code == nullptr || fast_changes_ != changes) goto handover;
      if (ip->callee_entry == nullptr && KeepEntry(ip, *execute_code, 0) != ip->callee_entry) goto handover;
      fast_executed_xt_ = tos;
      fast_executed_entry_ = callee_code->At(0);
      DISPATCH();
    }
    OP(FramePop)
      --fsp;
      NEXT();
    OP(DoesEnter)
      // The created word's data, then a copy of its does-part's code (no call is nested
      // around it, as none copies it).
      if (ip->callee_entry == nullptr || CALL_BLOCKED()) goto handover;
      sp[-1] = tos;
      tos = ip->b.value;
      ++sp;
      NEXT();

    OP(CallDoes) {
      // A created word with a does-part: its data, then the does-part, in the frames the
      // created word's DoesPart op and this call would make.
      const FastOp* part = ip->callee_entry;
      if (part == nullptr) [[unlikely]] {
        FastCode* created = FastCodeFor(*ip->a.word, kChecks);
        if (created == nullptr || fast_changes_ != changes || created->Elements() < 2 ||
            created->At(1)->code != FastOpCode::kDoesPart) {
          goto handover;
        }
        part = KeepEntry(ip, *created, 1);
      }
      const FastOp* entry = part->callee_entry;
      if (entry == nullptr) [[unlikely]] {
        if ((entry = FastDoesPartEntry(*part, kChecks, changes)) == nullptr) goto handover;
      }
      // The data pushed gives the does-part one cell; it may take more.
      if ((entry->bound > 1 && (entry->bound == UINT32_MAX || static_cast<std::size_t>(sp - dbase) + 1 < entry->bound)) ||
          CALL_BLOCKED()) {
        goto handover;
      }
      sp[-1] = tos;
      tos = ip->b.value;
      ++sp;
      PUSH_RECORD(ip->record);
      PUSH_FRAME(part);
      PUSH_FRAME(ip);
      ip = entry;
      DISPATCH();
    }

    OP(Jump)
      ip = ip->target;
      DISPATCH();
    OP(JumpBack)
      BRANCH_BACK();

    OP(BranchZero) {
      Cell flag = tos;
      --sp;
      tos = sp[-1];
      if (flag != 0) NEXT();
      ip = ip->target;
      DISPATCH();
    }
    OP(BranchZeroBack) {
      Cell flag = tos;
      --sp;
      tos = sp[-1];
      if (flag != 0) NEXT();
      BRANCH_BACK();
    }
    OP(DupBranchZero)
      if (tos != 0) NEXT();
      ip = ip->target;
      DISPATCH();

    OP(DoEntry) {
      // ( limit start -- ) on idle loop cells; a busy loop is the reference engine's.
      Cell* index_cell = ip->a.cell;
      Cell* limit_cell = ip->b.cell;
      if (*index_cell != kLoopIdle || *limit_cell != kLoopIdle) goto handover;
      *index_cell = tos;
      *limit_cell = sp[-2];
      sp -= 2;
      tos = sp[-1];
      NEXT();
    }
    OP(QDoEntry) {
      // The end test that a skip runs ends the loop, but for loop's step from the largest
      // cell, which wraps (the reference engine's).
      Cell* index_cell = ip->a.cell;
      Cell* limit_cell = ip->b.cell;
      bool skip = tos == sp[-2];
      if (*index_cell != kLoopIdle || *limit_cell != kLoopIdle || (skip && tos == INT32_MAX)) goto handover;
      sp -= 2;
      if (skip) {
        tos = sp[-1];
        ip = ip->target;
        DISPATCH();
      }
      *index_cell = tos;
      *limit_cell = sp[0];
      tos = sp[-1];
      NEXT();
    }
    OP(Loop) {
      Cell* index_cell = ip->a.cell;
      Cell* limit_cell = ip->b.cell;
      Cell next = Wrap(U(*index_cell) + 1);
      if (next < *limit_cell) {
        *index_cell = next;
        BRANCH_BACK();
      }
      *index_cell = *limit_cell = kLoopIdle;
      NEXT();
    }
// +loop by step: an index at the limit ends the loop without taking the step (which stays on
// the stack: at_limit), any other moves by it (the step is taken: taken) and goes on while it
// has not crossed the limit.
#define PLUS_LOOP(step, at_limit, taken)                     \
  do {                                                       \
    Cell* index_cell = ip->a.cell;                           \
    Cell* limit_cell = ip->b.cell;                           \
    Cell current = *index_cell;                              \
    Cell limit = *limit_cell;                                \
    if (current == limit) {                                  \
      *index_cell = *limit_cell = kLoopIdle;                 \
      at_limit;                                              \
      NEXT();                                                \
    }                                                        \
    Cell next = Wrap(U(current) + U(step));                  \
    taken;                                                   \
    if (PlusLoopGoesOn(current, limit, next)) {              \
      *index_cell = next;                                    \
      BRANCH_BACK();                                         \
    }                                                        \
    *index_cell = *limit_cell = kLoopIdle;                   \
    NEXT();                                                  \
  } while (0)
    OP(PlusLoop)
      PLUS_LOOP(tos, static_cast<void>(0), (--sp, tos = sp[-1]));
    OP(PlusLoopLit)
      PLUS_LOOP(ip->c, (sp[-1] = tos, tos = ip->c, ++sp), static_cast<void>(0));
    OP(Leave)
      *ip->a.cell = *ip->b.cell;
      ip = ip->target;
      DISPATCH();
    OP(Of) {
      // ( selector value -- ) a match takes both; a miss leaves the selector and branches.
      Cell selector = sp[-2];
      if (tos == selector) {
        sp -= 2;
        tos = sp[-1];
        NEXT();
      }
      --sp;
      tos = selector;
      ip = ip->target;
      DISPATCH();
    }
    OP(LoopIndex)
      sp[-1] = tos;
      tos = *ip->a.cell;
      ++sp;
      NEXT();
    OP(LoopIndexPlus)
      tos = Wrap(U(tos) + U(*ip->a.cell));
      NEXT();
    OP(LoopIndexOffset)
      sp[-1] = tos;
      tos = Wrap(U(ip->b.value) + U(*ip->a.cell));
      ++sp;
      NEXT();

    OP(Nop)
      NEXT();
    OP(Dup)
      sp[-1] = tos;
      ++sp;
      NEXT();
    OP(Drop)
      --sp;
      tos = sp[-1];
      NEXT();
    OP(Swap) {
      Cell second = sp[-2];
      sp[-2] = tos;
      tos = second;
      NEXT();
    }
    OP(Over)
      sp[-1] = tos;
      tos = sp[-2];
      ++sp;
      NEXT();
    OP(Rot) {
      Cell x1 = sp[-3];
      sp[-3] = sp[-2];
      sp[-2] = tos;
      tos = x1;
      NEXT();
    }
    OP(Nip)
      --sp;
      NEXT();
    OP(Tuck) {
      Cell x = sp[-2];
      sp[-2] = tos;
      sp[-1] = x;
      ++sp;
      NEXT();
    }
    OP(TwoDup) {
      Cell x = sp[-2];
      sp[-1] = tos;
      sp[0] = x;
      sp += 2;
      NEXT();
    }
    OP(TwoDrop)
      sp -= 2;
      tos = sp[-1];
      NEXT();
    OP(PickLit)
      sp[-1] = tos;
      tos = sp[-1 - ip->a.value];
      ++sp;
      NEXT();
    OP(DropN)
      sp -= ip->a.value;
      tos = sp[-1];
      NEXT();
    // The return stack: a data record goes on or comes off above the running word's own
    // records; anything else (a block saving a return record, a record that is no data,
    // the base record) is the handler's.
// A data record pushed: the cell from the top of the data stack.
#define TO_R()                  \
  do {                          \
    rsp[0] = {nop_word, tos};   \
    FAST_IN_REGISTER(rsp);      \
    ++rsp;                      \
    --sp;                       \
    tos = sp[-1];               \
    NEXT();                     \
  } while (0)
    OP(ToR)
      if (rsp >= rlast) goto handover;
      if (memory.ValidByte(tos)) [[unlikely]] goto to_r_address;
      TO_R();
    to_r_address:
      // The address of a saved block's buffer hands over (off the op's path: the lookup is a
      // call, which would cost the path spills).
      if (blocks.Saved(tos) != nullptr) goto handover;
      FAST_IN_REGISTER(rsp);
      FAST_IN_REGISTER(tos);
      TO_R();
    OP(RFrom)
      if (rsp - 1 <= returns.Bottom() || rsp[-1].word != nop_word || !frames_fit(fsp, rsp - 1)) goto handover;
      sp[-1] = tos;
      tos = rsp[-1].index;
      ++sp;
      --rsp;
      NEXT();
    OP(RFetch)
      if (rsp[-1].word != nop_word) goto handover;
      sp[-1] = tos;
      tos = rsp[-1].index;
      ++sp;
      NEXT();
    OP(RFromPushed)
      sp[-1] = tos;
      tos = rsp[-1].index;
      ++sp;
      --rsp;
      NEXT();
    OP(RFetchPushed)
      sp[-1] = tos;
      tos = rsp[-1].index;
      ++sp;
      NEXT();
    OP(DropLit)
      tos = ip->a.value;
      NEXT();
    OP(MinusRot) {
      Cell x1 = sp[-3];
      Cell x2 = sp[-2];
      sp[-3] = tos;
      sp[-2] = x1;
      tos = x2;
      NEXT();
    }
    OP(TwoSwap) {
      Cell x1 = sp[-4];
      Cell x2 = sp[-3];
      sp[-4] = sp[-2];
      sp[-3] = tos;
      sp[-2] = x1;
      tos = x2;
      NEXT();
    }
    OP(TwoOver)
      sp[-1] = tos;
      sp[0] = sp[-4];
      tos = sp[-3];
      sp += 2;
      NEXT();
    OP(QuestionDup)
      if (tos != 0) {
        sp[-1] = tos;
        ++sp;
      }
      NEXT();
    OP(Within) {
      bool inside = Within(sp[-3], sp[-2], tos);
      sp -= 2;
      tos = inside ? 1 : 0;
      NEXT();
    }

      FORTH_CELL_BINARY_OPS(BINARY)
      FORTH_CELL_UNARY_OPS(UNARY)
      FORTH_CELL_BINARY_OPS(BINARY_LITERAL)
      WITH_LITERAL(ModLit, a % b)
#define FORTH_FAST_COMPARISON_BODIES(X, name, zero, test) \
  BRANCH2(name##Branch, test)                             \
  BRANCH_LITERAL(name##LitBranch, test)                   \
  DUP_BRANCH_LITERAL(Dup##name##LitBranch, test)          \
  TWO_DUP_BRANCH(TwoDup##name##Branch, test)
      FORTH_FAST_COMPARISONS(FORTH_FAST_COMPARISON_BODIES, _)
#undef FORTH_FAST_COMPARISON_BODIES

    // Memory: the same checks as the address space's own; an invalid access is the
    // handler's to report. A store into the interpreter's first cells (the compile state)
    // hands over after it.
    OP(Fetch)
      if (!memory.ValidCell(tos)) goto handover;
      tos = ReadCell(memory.Unchecked(tos));
      NEXT();
    OP(CFetch)
      if (!memory.ValidByte(tos)) goto handover;
      tos = static_cast<std::int8_t>(*memory.Unchecked(tos));
      NEXT();
    // ( x addr -- ) a store of what is below the address, checked as its handler checks it.
#define STORE(name, valid, write)                                  \
  OP(name) {                                                       \
    Cell address = tos;                                            \
    if (!(valid)) goto handover;                                   \
    char* at = memory.Unchecked(address);                          \
    Cell x = sp[-2];                                               \
    write;                                                         \
    sp -= 2;                                                       \
    tos = sp[-1];                                                  \
    if (U(address) - kAddressBase < kWatchedCellsEnd) goto stored_system_cell;    \
    NEXT();                                                        \
  }
    STORE(Store, memory.ValidCell(address), std::memcpy(at, &x, 4))
    STORE(CStore, memory.ValidByte(address), *at = static_cast<char>(x))
    STORE(WStore, memory.Valid(address, 2), std::uint16_t half = static_cast<std::uint16_t>(x); std::memcpy(at, &half, 2))
    STORE(PlusStore, memory.ValidCell(address), Cell value; std::memcpy(&value, at, 4); value = Wrap(U(value) + U(x));
          std::memcpy(at, &value, 4))
#undef STORE

    OP(WFetch) {
      // Zero-extended.
      if (!memory.Valid(tos, 2)) goto handover;
      std::uint16_t half;
      std::memcpy(&half, memory.Unchecked(tos), 2);
      tos = half;
      NEXT();
    }
    OP(TwoFetch) {
      // ( addr -- x1 x2 ) x2 is the cell at addr.
      Cell address = tos;
      if (!memory.Valid(address, 8)) goto handover;
      std::memcpy(&sp[-1], memory.Unchecked(address) + 4, 4);
      tos = ReadCell(memory.Unchecked(address));
      ++sp;
      NEXT();
    }
    OP(TwoStore) {
      // ( x1 x2 addr -- )
      Cell address = tos;
      if (!memory.Valid(address, 8)) goto handover;
      std::memcpy(memory.Unchecked(address), &sp[-2], 4);
      std::memcpy(memory.Unchecked(address) + 4, &sp[-3], 4);
      sp -= 3;
      tos = sp[-1];
      if (U(address) - kAddressBase < kWatchedCellsEnd) goto stored_system_cell;
      NEXT();
    }
    OP(StringCount) {
      // ( caddr -- addr length ) no string at 0: 0 0.
      Cell address = tos;
      Cell length = 0;
      if (address != 0) {
        if (!memory.ValidCell(address)) goto handover;
        std::memcpy(&length, memory.Unchecked(address), 4);
        address = WrapAdd(address, 4);
      }
      sp[-1] = address;
      ++sp;
      tos = length >= kCountLimit ? kCountLimit : length;
      NEXT();
    }

    stored_system_cell:
      ip = ip->target;  // the element after the store's
      goto handover;

    enter_pending: {
      // The built-in at ip asked for a word (execute): the word runs in a frame made by the
      // built-in's own code, whose end then ends the built-in's call.
      const FastOp* builtin = ip->callee_entry;
      if (builtin == nullptr) {
        FastCode* builtin_code = FastCodeFor(*call.builtin, kChecks);
        if (builtin_code == nullptr || fast_changes_ != changes) goto after_handler;
        builtin = KeepEntry(ip, *builtin_code, 0);
      }
      FastCode* pending = pending_word_->fast.get();
      if (pending == nullptr || !pending->linked) pending = FastCodeFor(*pending_word_, kChecks);
      if (pending == nullptr || fast_changes_ != changes ||
          static_cast<std::size_t>(pending_start_) >= pending->Elements()) {
        goto after_handler;
      }
      const FastOp* entry = pending->At(static_cast<std::size_t>(pending_start_));
      if (entry->bound == UINT32_MAX || static_cast<std::size_t>(sp - dbase) < entry->bound) goto after_handler;
      pending_word_ = nullptr;
      call = {};
      PUSH_FRAME(ip);
      PUSH_FRAME(builtin);
      ip = entry;
      DISPATCH();
    }

    end_unmatched:
      // A does-part (a word a built-in asked for) ends without a record: its created word
      // (the built-in) goes on and ends next.
      FAST_IN_REGISTER(fsp);
      if (EntersWithoutCall(fsp[-1].call->code) && sp <= dlimit) {
        ip = fsp[-1].call + 1;
        --fsp;
        DISPATCH();
      }
      goto handover;


    OP(MethodCall) {
      // ( instance -- ) the instance becomes the class's current one while the method runs.
      const FastOp* entry = ip->callee_entry;
      if (entry == nullptr) [[unlikely]] goto first_call;
      if (CALL_BLOCKED()) goto handover;
      // Without room the reference engine makes the same push, and reports its failure.
      if (!EnterInstance(*ip->b.instances, tos)) goto handover;
      --sp;
      tos = sp[-1];
      PUSH_RECORD(ip->record);
      PUSH_FRAME(ip);
      ip = entry;
      DISPATCH();
    }
    OP(MethodCallParts) {
      // ( instance -- ) the same for a class with bases: the instance's parts become theirs.
      const FastOp* entry = ip->callee_entry;
      if (entry == nullptr) [[unlikely]] goto first_call;
      if (CALL_BLOCKED() || !EnterScope(*ip->b.scope, tos)) goto handover;
      --sp;
      tos = sp[-1];
      PUSH_RECORD(ip->record);
      PUSH_FRAME(ip);
      ip = entry;
      DISPATCH();
    }
    OP(MethodCallLit) {
      // Literal(instance) and the method call op that follows it.
      const FastOp* call_op = ip->target;
      const FastOp* entry = call_op->callee_entry;
      if (entry == nullptr) [[unlikely]] goto first_call;
      if (CALL_BLOCKED()) goto handover;
      if (!EnterInstance(*call_op->b.instances, ip->a.value)) goto handover;
      PUSH_RECORD(call_op->record);
      PUSH_FRAME(call_op);
      ip = entry;
      DISPATCH();
    }
    OP(MethodEnd) {
      const FastOp* call_op = fsp[-1].call;
      if (!(rsp[-1] == call_op->record)) goto handover;
      if (call_op->code == FastOpCode::kMethodCall) {
        if (!call_op->b.instances->empty()) call_op->b.instances->pop_back();
      } else if (call_op->code == FastOpCode::kMethodCallParts) {
        LeaveScope(*call_op);
      } else {
        goto handover;
      }
      --rsp;
      --fsp;
      ip = call_op + 1;
      DISPATCH();
    }
    OP(MethodEnter)
      // ( instance -- ) the method's code follows, reading the instance as self. Only a
      // hand-over inside the copy makes the call's record, frame and scope: the call's own
      // check runs now, and the lists keep room for the scope.
      if (CALL_BLOCKED() || !ScopeHasRoom(*ip->target)) goto handover;
      fast_self_ = tos;
      --sp;
      tos = sp[-1];
      NEXT();
    OP(MethodEnterLit)
      // The same for Literal(instance) and the call (the target).
      if (CALL_BLOCKED() || !ScopeHasRoom(*ip->target)) goto handover;
      fast_self_ = ip->a.value;
      NEXT();
    OP(SelfData)
      sp[-1] = tos;
      tos = Wrap(U(fast_self_) + U(ip->a.value));
      ++sp;
      NEXT();
// A data member's cell fetched, or stored into, at the instance's address plus the
// member's offset: a bad address hands over, and a store into the watched cells hands over
// after it.
#define MEMBER_FETCH(instance)                            \
  do {                                                    \
    Cell address = Wrap(U(instance) + U(ip->a.value));    \
    if (!memory.ValidCell(address)) goto handover;        \
    sp[-1] = tos;                                         \
    tos = ReadCell(memory.Unchecked(address));            \
    ++sp;                                                 \
    NEXT();                                               \
  } while (0)
#define MEMBER_STORE(instance)                                             \
  do {                                                                     \
    Cell address = Wrap(U(instance) + U(ip->a.value));                     \
    if (!memory.ValidCell(address)) goto handover;                         \
    WriteCell(memory.Unchecked(address), tos);                             \
    --sp;                                                                  \
    tos = sp[-1];                                                          \
    if (U(address) - kAddressBase < kWatchedCellsEnd) goto stored_system_cell; \
    NEXT();                                                                \
  } while (0)
    OP(SelfDataFetch)
      MEMBER_FETCH(fast_self_);
    OP(SelfDataStore)
      MEMBER_STORE(fast_self_);
    OP(ThisLit) {
      const std::vector<Cell>& instances = *ip->b.instances;
      sp[-1] = tos;
      tos = instances.empty() ? 0 : instances.back();
      ++sp;
      NEXT();
    }
    // Without a current instance, this is 0: the reference engine runs such a member's
    // element (a test and a hand-over on the rare path keep the common one straight).
    OP(ThisData) {
      const std::vector<Cell>& instances = *ip->b.instances;
      if (instances.empty()) [[unlikely]] goto handover;
      sp[-1] = tos;
      tos = Wrap(U(instances.back()) + U(ip->a.value));
      ++sp;
      NEXT();
    }
    OP(ThisDataFetch) {
      const std::vector<Cell>& instances = *ip->b.instances;
      if (instances.empty()) [[unlikely]] goto handover;
      MEMBER_FETCH(instances.back());
    }
    OP(ThisDataStore) {
      const std::vector<Cell>& instances = *ip->b.instances;
      if (instances.empty()) [[unlikely]] goto handover;
      MEMBER_STORE(instances.back());
    }
    OP(DataOffset)
      tos = Wrap(U(tos) + U(ip->a.value));
      NEXT();
    OP(DataArray)
      // ( index address -- member-address ) the index is not checked: the access is.
      tos = Wrap(U(tos) + U(ip->b.value) * U(sp[-2]) + U(ip->a.value));
      --sp;
      NEXT();

    lost_stack:
      // A wrong proof let the top pass below the bottom (within the spare cells there):
      // the depth is lost, the stack is emptied and the element faults.
      sp = dbase;
      STORE_STACKS();
      throw Fault("The fast engine lost the depth of the data stack");

    handover:
      // The op at ip has not run: the reference engine runs its element. Its position names
      // the running word once a call in it has returned (before that, in the word the run
      // started in, it is as it was: a built-in's handler may have run other words). In a
      // callee's copy, the call's record and frame are made first, as the call made them.
      FAST_IN_REGISTER(rsp);
      FAST_IN_REGISTER(fsp);
      FAST_IN_REGISTER(tos);
      if (ip->depth > 0) {
        FastTops tops = MakeInlineFrames(ip, rsp, fsp);
        rsp = tops.rsp;
        fsp = tops.fsp;
      }
      SYNC();
      FastLastPopped(fbase, fsp, ip);
      if (fsp != fbase || ip->last_call >= 0) current_position = ip->record;
      nested.kind = Resume::kElement;
      goto leave;

    after_handler:
      // The handler of the built-in at ip has returned and its record is still on the
      // return stack: the reference engine finishes the call.
      SYNC();
      nested.kind = Resume::kAfterHandler;
      goto leave;
    } catch (...) {
      // A handler faulted (its record is on the return stack; call names it). The
      // stacks are as the handler left them; the reference engine's guard reports it.
      nested.fault = std::current_exception();
      nested.kind = Resume::kFault;
    }
  leave:
    // Every hand-over leaves here, the stacks stored. Inside a method, the reference engine
    // finishes the method in a nested run and this run goes on after its call, unless
    // something it relies on changed: then the same steps follow for the method's call.
    method_frame = InnermostMethodFrame(fbase, fsp);
    if (method_frame == nullptr) {
      FastRebuild(fbase, fsp, ip->record.word, changes);
      index = ip->index;
      if (nested.kind == Resume::kFault) std::rethrow_exception(nested.fault);
      return nested.kind;
    }
    bool open = nested.kind == Resume::kAfterHandler || nested.kind == Resume::kFault;
    nested.callee = open ? call.builtin : nullptr;
    nested.index = ip->index;
    nested.extra_records = nested.kind == Resume::kElement ? 0 : 1;
    fast_modes_at_ = changes;
    FastFinishMethod(fbase, method_frame, fsp, ip, nested);
    nested.fault = nullptr;
    fsp = method_frame;
    call = {};
    sp = data.TopPointer();
    tos = sp[-1];
    rsp = returns.TopPointer();
    ip = method_frame->call;
    if (pending_word_ || !FAST_GOES_ON(ip->record) || !frames_fit(fsp, rsp - 1)) {
      STORE_STACKS();
      nested.kind = Resume::kAfterMethod;
      goto leave;
    }
    --rsp;
    ++ip;
  }
#undef FAST_INTERRUPTED
#undef CALL_BLOCKED
#undef FAST_GOES_ON
#undef PROOF_CHECK
#undef STORE_STACKS
#undef DISPATCH
#undef PUSH_RECORD
#undef OP
#undef FAST_DEPTH_SHORT
#undef NEXT
#undef SYNC
#undef BINARY
#undef UNARY
#undef WITH_LITERAL
#undef BINARY_LITERAL
#undef BRANCH2
#undef BRANCH_LITERAL
#undef MEMBER_FETCH
#undef PLUS_LOOP
#undef TO_R
#undef MEMBER_STORE
#undef DUP_BRANCH_LITERAL
#undef TWO_DUP_BRANCH
#undef BRANCH_BACK
  // clang-format on
}

}  // namespace forth
