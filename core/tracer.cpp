// The tracer: every line of the trace file is composed here. A line is its text and a
// stack tail: the depths of the return and data stacks and their top ten cells (the full
// tail also the aux stack's). Callers of the entry and exit lines test trace_on first, so
// the inner loops pay one branch.
#include "core/tracer.h"

#include "core/interpreter.h"

namespace forth {

namespace {

// The texts of an entry and an exit line, around the name.
struct TracedTexts {
  const char* entered;
  const char* exited;
  const char* after_name;
};

// Indexed by Traced.
constexpr TracedTexts kTracedTexts[] = {
    {" Entered word \"", " ---Exited word \"", "\" "},
    {" Entered method \"", " ---Exited method \"", "\" "},
    {" Resolve Class data ", " ---Exited Resolve class Data ", ""},
};

}  // namespace

void AppendTopCells(const Stack<Cell>& stack, std::string& text) {
  for (std::size_t i = 0; i < stack.Size() && i < 10; ++i) {
    text += std::to_string(stack.At(i));
    text += ' ';
  }
}

void Interpreter::WriteTrace(std::string_view text) {
  if (trace_file_) trace_file_->Write(text);
}

void Interpreter::TraceTail(TailKind kind) {
  if (!trace_file_) return;
  std::string tail;
  if (RDepth() > 0) {
    tail += " rdepth = " + std::to_string(RDepth()) + ", sdepth = " + std::to_string(static_cast<int>(data.Size()));
  }
  // Without cells on the data stack the tail shows no cells at all, not even the aux stack's.
  if (!data.Empty()) {
    if (kind == TailKind::kFull && !aux.Empty()) {
      tail += " aux: ";
      AppendTopCells(aux, tail);
    }
    tail += " Stack: ";
    AppendTopCells(data, tail);
  }
  tail += '\n';
  trace_file_->Write(tail);
  trace_file_->Flush();
}

void Interpreter::TraceLine(std::string_view text) {
  WriteTrace(text);
  TraceTail(TailKind::kFull);
}

void Interpreter::TraceEntered(Traced what, std::string_view name) {
  const TracedTexts& texts = kTracedTexts[static_cast<int>(what)];
  WriteTrace(texts.entered);
  WriteTrace(name);
  TraceLine(texts.after_name);
}

void Interpreter::TraceExited(Traced what, std::string_view name) {
  const TracedTexts& texts = kTracedTexts[static_cast<int>(what)];
  WriteTrace(texts.exited);
  WriteTrace(name);
  TraceLine(texts.after_name);
}

void Interpreter::DebugMessage(std::string_view text) {
  if (!trace_on) return;
  WriteTrace(" << debug: ");
  WriteTrace(text);
  TraceTail(TailKind::kShort);
}

}  // namespace forth
