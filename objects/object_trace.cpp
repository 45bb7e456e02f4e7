// Formatting of the object system's debug messages.
#include "objects/object_trace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/interpreter.h"

namespace forth {

// Formats in two passes, one to measure and one to write, then hands the text to the interpreter;
// with tracing off it returns before any formatting.
void Trace(Interpreter& in, const char* format, ...) {
  if (!in.trace_on) return;
  std::va_list args;
  va_start(args, format);
  // The measuring pass uses up args, so the writing pass needs its own copy.
  std::va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  in.DebugMessage(text);
}

}  // namespace forth
