// The inner interpreter: runs words element by element. Calls between compiled words do
// not recurse on the host: each running word is an Activation on an explicit stack, and
// the loop enters and leaves them itself. Only host code that must run a word and go on
// afterwards (the outer interpreter, method calls, constructors) nests a loop.
//
//   return stack                     activations (this loop's part above `base`)
//   +----------------+               +-----------------------------+
//   | {nop, 0} base  |               | sq    frame sq    by_call=0 |  <- entered by the
//   | {sq, 1}        | <- pushed by  | *     frame *     by_call=1 |     outer interpreter
//   +----------------+    the call   +-----------------------------+
//   current_position = {*, 0}: the word and element index being executed
#include <pthread.h>

#include <exception>
#include <utility>

#include "core/engine/inline_ops.h"
#include "core/interpreter.h"

namespace forth {

// Host code that nests an inner loop checks that the host stack has room left, so
// runaway nesting becomes a fault instead of a host stack overflow. The engines take
// different room for a level of nesting, so the level is limited too, where both engines
// still have room: they fail at the same level.
void CheckHostStack(std::uint32_t levels) {
  static thread_local const char* limit = nullptr;
  static thread_local std::uint32_t most_levels = 0;
  if (limit == nullptr) {
    pthread_attr_t attributes;
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
      pthread_attr_getstack(&attributes, &low, &size);
      pthread_attr_destroy(&attributes);
    }
    limit = static_cast<const char*>(low) + kHostStackReserve;
    most_levels =
        static_cast<std::uint32_t>(size > kHostStackReserve ? (size - kHostStackReserve) / kHostStackPerLevel : 0);
  }
  if (levels > most_levels || static_cast<const char*>(__builtin_frame_address(0)) < limit) {
    throw Fault("Nesting too deep: the host stack is exhausted");
  }
}

void Interpreter::ExecuteWord(Word* word, Cell start) {
  CheckHostStack(handler_depth_);
  std::size_t base = activations_.Size();
  if (EnterWord(word, start, RunMode::kObeyState, false)) ElementLoop(base);
}

void Interpreter::ExecuteWordLast(Word* word, Cell start) {
  if (loop_depth_ == 0) {
    ExecuteWord(word, start);
    return;
  }
  pending_word_ = word;
  pending_start_ = start;
}

void Interpreter::RunBody(Word* word, Cell start, RunMode mode) {
  CheckHostStack(handler_depth_);
  std::size_t base = activations_.Size();
  activations_.Push({word, word, mode, false, false});
  current_position = {word, start};
  ElementLoop(base);
}

// Entry of a word: its trace line, then either a call compiled into compiling_word_
// (false) or a new activation that the loop runs next (true).
bool Interpreter::EnterWord(Word* word, Cell start, RunMode mode, bool by_call) {
  if (trace_on) TraceEntered(Traced::kWord, word->name);
  if (CompileState() && mode == RunMode::kObeyState && !word->Immediate()) {
    if (compiling_word_) CompileWordCall(*word);
    if (trace_on) TraceExited(Traced::kWord, word->name);
    return false;
  }
  activations_.Push({word, word, ModeInside(*word, mode), by_call});
  current_position = {word, start};
  return true;
}

// A run of the element loop: its hot state and the paths its elements take. The state
// lives in the loop's frame: the running activation (activations never move), its body,
// and the index of the element being executed. Only the loop reads current_position's
// index, so it lives here; the position's word is kept current for CurrentWordName. No
// address of the state leaves the loop, so that it stays in registers.
//
// A path returns true when it entered a word: the loop then runs the element at index of
// the new running activation; else it goes on with the next element.
class Interpreter::ElementRun {
 public:
  ElementRun(Interpreter& interpreter, std::size_t loop_base, const LoopStart& start, OpenCall& open_call)
      : in(interpreter),
        base(loop_base),
        return_depth(start.return_depth == SIZE_MAX ? in.returns.Size() : start.return_depth),
        call(open_call),
        index(start.index != UINT32_MAX ? start.index : static_cast<UCell>(in.current_position.index)) {}

  Interpreter& in;
  // The activations below base and the return records below return_depth are not this
  // run's: an interrupt unwinds to them.
  const std::size_t base;
  const std::size_t return_depth;
  // The call element whose record is pushed and not yet popped (see OpenCall); the fast
  // engine sets it too.
  OpenCall& call;
  UCell index;
  Activation* running = nullptr;
  const Element* body = nullptr;
  UCell size = 0;
  // Whether the fast engine, when it is on, leaves this element to the loop: it has just
  // handed it over, or tracing is on.
  bool skip_fast = false;

  // The running activation changed: reloads it (with the index from the position, after a
  // word was entered).
  void Reload();
  void ReloadWithIndex();
  // The trap is raised (trap, its bits): an interrupt ends this run (true); while tracing,
  // the element is the loop's.
  bool Trapped(std::uint32_t trap);
  // Whether an interrupt request stands; the trap's interrupt bit goes when none does.
  bool InterruptStands();
  // The running word ends: its exit lines, then a word entered by a call returns into its
  // caller. True when this run ends with it.
  bool EndWord();
  // The fast engine runs from this element when it can; true when it ran (the loop goes on
  // where it handed back).
  bool TryFast();
  // A call whose record is still on the return stack, left open by the fast engine or at
  // the start of this run: a built-in's handler (after_handler) or a method has returned.
  void FinishOpenCall(bool after_handler);

  // A call element, by the path its callee takes: entered (EnterByCall), recurse run in
  // place, or a built-in run inline or by its handler.
  bool Call(Word* callee);
  // Whether a call runs the callee's handler (or its inline case): a built-in, not traced,
  // run rather than compiled.
  bool RunsHandler(const Word& callee) const;
  // The callee runs in an activation of its own, entered by the call (or the call is
  // compiled, and returns).
  bool EnterByCall(Word* callee, RunMode mode);
  // `recurse`: the calling word runs again from its first element, as a call nested in
  // recurse's own; recurse then ends with it.
  bool RecurseInPlace(Word* recurse);
  // The common case of a hot built-in (core/engine/inline_ops.h); false when its handler must run.
  bool RunInlineOp(InlineOp op);
  // A built-in runs its handler with the same effects as entering it (position, return
  // record) but without an activation of its own.
  bool CallBuiltin(Word* callee);

  // A built-in's handler has returned, its call record still on the return stack: a word
  // it asked for is entered, or its exit line written; then the call returns.
  bool FinishBuiltin(Word* callee);
  // The word a built-in asked for runs in an activation of the built-in's own, whose end
  // ends the call.
  bool EnterAskedFor(Word* callee);
  // A handler asked to run a word when it returns: it is entered, obeying the compile state
  // as a word entered not by a call does; false when compiled.
  bool EnterPending();
  // After a call element: the popped record becomes the position and the frame.
  void ReturnFromCall();

  // A handler element.
  bool RunPrimitive(Handler handler);
  // A method call: the object system runs the method's body in a nested run.
  void CallMethod(Word* method);

  // The word a fault is reported for: the built-in whose handler raised it, else the
  // running word.
  const Word* FaultingWord() const;
  // The faulting element is over: an open call returns, and the word goes on with its next
  // element.
  void AfterFault();
};

void Interpreter::ElementLoop(std::size_t base, const LoopStart& start) {
  ++loop_depth_;
  OpenCall call{start.callee != nullptr, start.callee};
  ElementRun run(*this, base, start, call);
  // A run that takes over from the fast engine may start inside an element.
  Resume resume = start.kind;
  for (;;) {
    try {
      run.Reload();
      if (resume != Resume::kElement) [[unlikely]] {
        Resume kind = std::exchange(resume, Resume::kElement);
        if (kind == Resume::kFault) std::rethrow_exception(start.fault);
        run.FinishOpenCall(kind == Resume::kAfterHandler);
      }
      for (;;) {
        if (std::uint32_t trap = trap_.Bits(); trap != 0 && run.Trapped(trap)) [[unlikely]] {
          return;
        }
        if (run.index >= run.size) [[unlikely]] {
          if (run.EndWord()) return;
          continue;
        }
        if (fast_engine && run.TryFast()) continue;
        const Element element = run.body[run.index];
        switch (element.kind) {
          case ElementKind::kWordCall:
            if (run.Call(element.word)) continue;
            break;
          case ElementKind::kLiteral:
          case ElementKind::kStringLiteral:
          case ElementKind::kValueSet:
            data.Push(element.value);
            break;
          case ElementKind::kPrimitive:
            if (run.RunPrimitive(element.handler)) continue;
            break;
          case ElementKind::kMethodCall:
            run.CallMethod(element.word);
            break;
          case ElementKind::kClassDataRef:
            if (hooks.resolve_class_data) hooks.resolve_class_data(*this, element.data);
            break;
          default:
            __builtin_unreachable();  // every element has one of the kinds above
        }
        ++run.index;
      }
    } catch (const std::exception& fault) {
      ReportFault(fault.what(), run.FaultingWord()->name);
    } catch (...) {
      ReportFault("An unknown exception was raised", run.FaultingWord()->name);
    }
    run.AfterFault();
  }
}

// The paths are inlined into the loop, whose frame keeps their state.
#define FORTH_PATH [[gnu::always_inline]] inline

FORTH_PATH void Interpreter::ElementRun::Reload() {
  running = &in.activations_.Top();
  body = running->word->elements.data();
  size = static_cast<UCell>(running->word->elements.size());
}

FORTH_PATH void Interpreter::ElementRun::ReloadWithIndex() {
  Reload();
  index = static_cast<UCell>(in.current_position.index);
}

FORTH_PATH bool Interpreter::ElementRun::Trapped(std::uint32_t trap) {
  if ((trap & Trap::kInterrupt) != 0 && InterruptStands()) {
    in.current_position.index = static_cast<Cell>(index);
    in.StopForInterrupt(base, return_depth);
    return true;
  }
  if (in.trace_on) skip_fast = true;
  return false;
}

// A request made meanwhile raises the bit again (core/trap.h).
FORTH_PATH bool Interpreter::ElementRun::InterruptStands() {
  if (in.interrupt_.load() != kNoInterrupt) return true;
  in.trap_.Lower(Trap::kInterrupt);
  if (in.interrupt_.load() == kNoInterrupt) return false;
  in.trap_.Raise(Trap::kInterrupt);
  return true;
}

FORTH_PATH bool Interpreter::ElementRun::EndWord() {
  if (in.trace_on && running->traced) in.TraceExited(Traced::kWord, running->word->name);
  if (in.trace_on && running->ends_call) in.TraceExited(Traced::kWord, running->ends_call->name);
  bool by_call = running->by_call;
  in.activations_.Pop();
  in.current_position.index = static_cast<Cell>(index);
  if (!by_call && in.activations_.Size() == base) {
    --in.loop_depth_;
    return true;
  }
  Reload();
  if (by_call) ReturnFromCall();
  ++index;
  skip_fast = false;
  return false;
}

FORTH_PATH bool Interpreter::ElementRun::TryFast() {
  if (std::exchange(skip_fast, false) || *in.state_cell_ != 0 || running->frame_word != running->word) return false;
  // The engine sets the index it hands back at through a reference: it gets a copy.
  UCell at = index;
  Resume resume;
  try {
    resume = in.RunFast(at, call);
  } catch (...) {
    index = at;
    throw;
  }
  index = at;
  if (resume == Resume::kNotRun) return false;
  Reload();
  if (resume == Resume::kElement) {
    skip_fast = true;
  } else {
    FinishOpenCall(resume == Resume::kAfterHandler);
  }
  return true;
}

FORTH_PATH void Interpreter::ElementRun::FinishOpenCall(bool after_handler) {
  if (after_handler && FinishBuiltin(call.builtin)) return;
  if (!after_handler) ReturnFromCall();
  ++index;
}

FORTH_PATH bool Interpreter::ElementRun::Call(Word* callee) {
  if (!RunsHandler(*callee)) return EnterByCall(callee, running->mode);
  if (callee->op == InlineOp::kRecurse && running->frame_word) return RecurseInPlace(callee);
  if (callee->op != InlineOp::kNone && RunInlineOp(callee->op)) return false;
  return CallBuiltin(callee);
}

FORTH_PATH bool Interpreter::ElementRun::RunsHandler(const Word& callee) const {
  return callee.primitive && !in.trace_on &&
         (!*in.state_cell_ || running->mode == RunMode::kRunWhileCompiling || callee.Immediate());
}

FORTH_PATH bool Interpreter::ElementRun::EnterByCall(Word* callee, RunMode mode) {
  in.returns.Push({running->frame_word, static_cast<Cell>(index)});
  call = {true, nullptr};
  bool entered = in.EnterWord(callee, 0, mode, true);
  call = {};
  if (!entered) {
    ReturnFromCall();
    return false;
  }
  ReloadWithIndex();
  return true;
}

FORTH_PATH bool Interpreter::ElementRun::RecurseInPlace(Word* recurse) {
  if (!EnterByCall(running->frame_word, RunMode::kObeyState)) return false;
  running->ends_call = recurse;
  return true;
}

FORTH_PATH bool Interpreter::ElementRun::RunInlineOp(InlineOp op) {
  if (!RunInline(in, op, running->frame_word, index)) return false;
  // The call's effects on the return stack: its record, pushed and popped again, is
  // last_popped and current_position; a branch rewrote its index.
  in.last_popped = in.current_position = {running->frame_word, static_cast<Cell>(index)};
  return true;
}

FORTH_PATH bool Interpreter::ElementRun::CallBuiltin(Word* callee) {
  in.returns.Push({running->frame_word, static_cast<Cell>(index)});
  in.current_position = {callee, 0};
  call = {true, callee};
  {
    HandlerNesting nesting(in.handler_depth_);
    callee->primitive(in);
  }
  return FinishBuiltin(callee);
}

FORTH_PATH bool Interpreter::ElementRun::FinishBuiltin(Word* callee) {
  if (in.pending_word_ || in.trace_on) [[unlikely]] {
    if (in.pending_word_) return EnterAskedFor(callee);
    in.TraceExited(Traced::kWord, callee->name);
  }
  call = {};
  ReturnFromCall();
  return false;
}

FORTH_PATH bool Interpreter::ElementRun::EnterAskedFor(Word* callee) {
  in.activations_.Push({callee, callee, ModeInside(*callee, running->mode), true});
  call = {};
  bool entered = EnterPending();
  ReloadWithIndex();
  // Compiled instead of entered: the built-in's one element is over.
  if (!entered) ++index;
  return true;
}

FORTH_PATH bool Interpreter::ElementRun::EnterPending() {
  Word* word = std::exchange(in.pending_word_, nullptr);
  return in.EnterWord(word, in.pending_start_, RunMode::kObeyState, false);
}

FORTH_PATH void Interpreter::ElementRun::ReturnFromCall() {
  ReturnRecord record = in.PopReturn();
  in.current_position = record;
  running->frame_word = record.word;
  index = static_cast<UCell>(record.index);
}

// Host code in the handler may run other words; the loop then goes on from the position
// they leave, as current_position is shared.
FORTH_PATH bool Interpreter::ElementRun::RunPrimitive(Handler handler) {
  in.current_position.index = static_cast<Cell>(index);
  {
    HandlerNesting nesting(in.handler_depth_);
    handler(in);
  }
  if (in.pending_word_ && EnterPending()) {
    ReloadWithIndex();
    return true;
  }
  index = static_cast<UCell>(in.current_position.index);
  return false;
}

FORTH_PATH void Interpreter::ElementRun::CallMethod(Word* method) {
  in.returns.Push({running->frame_word, static_cast<Cell>(index)});
  call = {true, nullptr};
  if (in.hooks.execute_method) in.hooks.execute_method(in, method, running->mode);
  call = {};
  ReturnFromCall();
}

FORTH_PATH const Word* Interpreter::ElementRun::FaultingWord() const {
  return call.builtin ? call.builtin : in.activations_.Top().word;
}

FORTH_PATH void Interpreter::ElementRun::AfterFault() {
  in.pending_word_ = nullptr;
  if (call.open) {
    if (call.builtin && in.trace_on) in.TraceExited(Traced::kWord, call.builtin->name);
    call = {};
    Reload();
    ReturnFromCall();
  }
  ++index;
  in.current_position.index = static_cast<Cell>(index);
}

#undef FORTH_PATH

// An interrupt ends this loop's run. Only the first loop to see the request reports it;
// the error flag is set again in every loop, so outer-interpreter loops that a handler
// started meanwhile stop too.
void Interpreter::StopForInterrupt(std::size_t base, std::size_t return_depth) {
  int requested = kInterruptRequested;
  if (interrupt_.compare_exchange_strong(requested, kInterruptReported)) {
    ReportFault("Interrupted by the user (Ctrl-C)", activations_.Top().word->name);
  }
  errors.error_flag = true;
  pending_word_ = nullptr;
  while (activations_.Size() > base) activations_.Pop();
  while (returns.Size() > return_depth) returns.Pop();
  --loop_depth_;
}

void Interpreter::ReportFault(const char* description, const std::string& word_name) {
  EmitMessage();
  EmitNewline();
  EmitText(description);
  EmitNewline();
  ReportError(kSystemException, word_name);
}

}  // namespace forth
