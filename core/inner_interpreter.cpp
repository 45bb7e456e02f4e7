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

#include "core/inline_ops.h"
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
    most_levels = static_cast<std::uint32_t>(size > kHostStackReserve ? (size - kHostStackReserve) / kHostStackPerLevel : 0);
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

void Interpreter::ElementLoop(std::size_t base, const LoopStart& start) {
  ++loop_depth_;
  const std::size_t return_depth = start.return_depth == SIZE_MAX ? returns.Size() : start.return_depth;
  // The call element whose record is pushed and not yet popped (see OpenCall).
  OpenCall call{start.callee != nullptr, start.callee};
  LoopStart::Kind start_kind = start.kind;
  // The index of the element being executed. Only the loop reads current_position's
  // index, so it lives here; the position's word is kept current for CurrentWordName.
  UCell index = start.index != UINT32_MAX ? start.index : static_cast<UCell>(current_position.index);
  // Whether the fast engine may take over at this element: not when it has just handed
  // the element over.
  bool try_fast = true;

  for (;;) {
    try {
      // Hot state in locals: the running activation (activations never move) and its
      // body. Reloaded whenever the running activation changes.
      Activation* running = &activations_.Top();
      const Element* body = running->word->elements.data();
      UCell size = static_cast<UCell>(running->word->elements.size());
      const Cell* compile_state = state_cell_;
      auto reload_running = [&] {
        running = &activations_.Top();
        body = running->word->elements.data();
        size = static_cast<UCell>(running->word->elements.size());
      };
      auto reload = [&] {
        reload_running();
        index = static_cast<UCell>(current_position.index);
      };
      // After a call element: the popped record becomes the position and the frame.
      auto return_from_call = [&] {
        ReturnRecord record = PopReturn();
        current_position = record;
        running->frame_word = record.word;
        index = static_cast<UCell>(record.index);
      };
      // A handler asked to run a word when it returns: enter it, obeying the compile
      // state as a word entered not by a call does; false when compiled.
      auto enter_pending = [this] {
        Word* word = pending_word_;
        pending_word_ = nullptr;
        return EnterWord(word, pending_start_, RunMode::kObeyState, false);
      };
      // A built-in's handler has returned, its call record still on the return stack: a
      // word it asked for is entered (true: the running activation changed), or its exit
      // line written; then the call returns.
      auto finish_builtin = [&](Word* callee) {
        if (pending_word_ || trace_on) [[unlikely]] {
          if (pending_word_) {
            activations_.Push({callee, callee, ModeInside(*callee, running->mode), true});
            call = {};
            bool entered = enter_pending();
            reload();
            // Compiled instead of entered: the built-in's one element is over.
            if (!entered) ++index;
            return true;
          }
          TraceExited(Traced::kWord, callee->name);
        }
        call = {};
        return_from_call();
        return false;
      };

      // A run that takes over from the fast engine may start inside an element.
      if (start_kind != LoopStart::Kind::kElement) [[unlikely]] {
        LoopStart::Kind kind = start_kind;
        start_kind = LoopStart::Kind::kElement;
        if (kind == LoopStart::Kind::kFault) std::rethrow_exception(start.fault);
        if (kind == LoopStart::Kind::kAfterHandler) {
          if (!finish_builtin(call.builtin)) ++index;
        } else {
          return_from_call();
          ++index;
        }
      }

      for (;;) {
        if (interrupt_.load(std::memory_order_relaxed) != kNoInterrupt) [[unlikely]] {
          current_position.index = static_cast<Cell>(index);
          StopForInterrupt(base, return_depth);
          return;
        }
        if (index >= size) [[unlikely]] {
          // The word ends; a word entered by a call returns into its caller.
          if (trace_on && running->traced) TraceExited(Traced::kWord, running->word->name);
          if (trace_on && running->ends_call) TraceExited(Traced::kWord, running->ends_call->name);
          bool by_call = running->by_call;
          activations_.Pop();
          if (!by_call && activations_.Size() == base) {
            current_position.index = static_cast<Cell>(index);
            --loop_depth_;
            return;
          }
          current_position.index = static_cast<Cell>(index);
          reload();
          if (by_call) return_from_call();
          ++index;
          try_fast = true;
          continue;
        }
        if (try_fast && fast_engine && !trace_on && *compile_state == 0 && running->frame_word == running->word) {
          FastExit exit = RunFast(index, call);
          if (exit != FastExit::kDeclined) {
            reload_running();
            if (exit == FastExit::kAfterHandler) {
              if (!finish_builtin(call.builtin)) ++index;
            } else if (exit == FastExit::kAfterMethod) {
              return_from_call();
              ++index;
            } else {
              try_fast = false;
            }
            continue;
          }
        }
        try_fast = true;
        const Element element = body[index];
        switch (element.kind) {
          case ElementKind::kWordCall: {
            Word* callee = element.word;
            bool direct = callee->primitive && !trace_on &&
                          (!*compile_state || running->mode == RunMode::kRunWhileCompiling || callee->Immediate());
            if (direct && callee->op == InlineOp::kRecurse && running->frame_word) {
              // recurse: the calling word runs again from its first element, as a call
              // nested in recurse's own; recurse then ends with it.
              returns.Push({running->frame_word, static_cast<Cell>(index)});
              call = {true, nullptr};
              bool entered = EnterWord(running->frame_word, 0, RunMode::kObeyState, true);
              call = {};
              if (entered) {
                activations_.Top().ends_call = callee;
                reload();
                continue;
              }
              return_from_call();
              break;
            }
            if (direct && callee->op != InlineOp::kNone) {
              // The call's effects on the return stack: its record, pushed and popped
              // again, is last_popped and current_position; a branch rewrote its index.
              UCell next = index;
              if (RunInline(*this, callee->op, running->frame_word, next)) {
                last_popped = current_position = {running->frame_word, static_cast<Cell>(next)};
                index = next;
                break;
              }
            }
            returns.Push({running->frame_word, static_cast<Cell>(index)});
            if (direct) {
              // A built-in word runs its handler with the same effects as entering it
              // (position, return record) but without an activation of its own.
              current_position = {callee, 0};
              call = {true, callee};
              {
                HandlerNesting nesting(handler_depth_);
                callee->primitive(*this);
              }
              if (finish_builtin(callee)) continue;
              break;
            }
            call = {true, nullptr};
            bool entered = EnterWord(callee, 0, running->mode, true);
            call = {};
            if (entered) {
              reload();
              continue;
            }
            return_from_call();
            break;
          }
          case ElementKind::kLiteral:
          case ElementKind::kStringLiteral:
          case ElementKind::kValueSet:
            data.Push(element.value);
            break;
          case ElementKind::kPrimitive:
            // Host code in the handler may run other words; the loop then goes on from
            // the position they leave, as current_position is shared.
            current_position.index = static_cast<Cell>(index);
            {
              HandlerNesting nesting(handler_depth_);
              element.handler(*this);
            }
            if (pending_word_ && enter_pending()) {
              reload();
              continue;
            }
            index = static_cast<UCell>(current_position.index);
            break;
          case ElementKind::kMethodCall:
            returns.Push({running->frame_word, static_cast<Cell>(index)});
            call = {true, nullptr};
            if (hooks.execute_method) hooks.execute_method(*this, element.word, running->mode);
            call = {};
            return_from_call();
            break;
          case ElementKind::kClassDataRef:
            if (hooks.resolve_class_data) hooks.resolve_class_data(*this, element.data);
            break;
        }
        ++index;
      }
    } catch (const std::exception& fault) {
      ReportFault(fault.what(), (call.builtin ? call.builtin : activations_.Top().word)->name);
    } catch (...) {
      ReportFault("An unknown exception was raised", (call.builtin ? call.builtin : activations_.Top().word)->name);
    }
    // The faulting element is over; the word goes on with its next element.
    pending_word_ = nullptr;
    if (call.open) {
      if (call.builtin && trace_on) TraceExited(Traced::kWord, call.builtin->name);
      call = {};
      ReturnRecord record = PopReturn();
      current_position = record;
      activations_.Top().frame_word = record.word;
      index = static_cast<UCell>(record.index);
    }
    ++index;
    current_position.index = static_cast<Cell>(index);
  }
}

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
