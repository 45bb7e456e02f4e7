// Trace words: switching the trace file's lines on and off, and adding a line of the
// program's own.
#include "words/library/trace_words.h"

#include <string_view>

#include "core/interpreter.h"

namespace forth::words {

namespace {

// A trace line with the full trace tail.
void WriteTraceLine(Interpreter& in, std::string_view text) {
  in.WriteTrace(text);
  in.TraceTail(TailKind::kFull);
}

}  // namespace

// ( -- ) switches tracing on.
void TraceOn(Interpreter& in) {
  in.trace_on = true;
  WriteTraceLine(in, " \n----------TRACE-TURNED_ON----------\n ");
}

// ( -- ) switches tracing off; the banner is written even when it was off already.
void TraceOff(Interpreter& in) {
  WriteTraceLine(in, " \n----------DONE_TRACE----------\n ");
  in.trace_on = false;
}

// ( s -- ) writes s's text to the trace file; with tracing off s stays on the stack.
void AddTrace(Interpreter& in) {
  if (!in.trace_on) return;
  Cell s;
  if (!in.PopOperand(s)) return;
  WriteTraceLine(in, " >>>  " + in.StringAt(s));
}

}  // namespace forth::words
