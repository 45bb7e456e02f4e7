// Trace words: switching the trace file's lines on and off, and adding a line of the
// program's own.
#include "words/library/trace_words.h"

#include "core/interpreter.h"

namespace forth::words {

// ( -- ) switches tracing on.
void TraceOn(Interpreter& in) {
  in.trace_on = true;
  in.TraceLine(" \n----------TRACE-TURNED_ON----------\n ");
}

// ( -- ) switches tracing off; the banner is written even when it was off already.
void TraceOff(Interpreter& in) {
  in.TraceLine(" \n----------DONE_TRACE----------\n ");
  in.trace_on = false;
}

// ( s -- ) writes s's text to the trace file; with tracing off s stays on the stack.
void AddTrace(Interpreter& in) {
  if (!in.trace_on) return;
  Cell s;
  if (!in.PopOperand(s)) return;
  in.TraceLine(" >>>  " + in.StringAt(s));
}

}  // namespace forth::words
