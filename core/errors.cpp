// The error table, generated from the list in errors.h, and the reporter.
#include "core/errors.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "core/interpreter.h"
#include "core/listing.h"

namespace forth {

namespace {

constexpr std::string_view kErrorTexts[] = {
#define FORTH_ERROR_TEXT(number, name, text) text,
    FORTH_ERRORS(FORTH_ERROR_TEXT)
#undef FORTH_ERROR_TEXT
};
constexpr int kErrorCount = static_cast<int>(std::size(kErrorTexts));

// The rows stand in code order, so a code indexes its text.
constexpr bool RowsInCodeOrder() {
  int position = 0;
#define FORTH_ERROR_POSITION(number, name, text) \
  if (number != position++) return false;
  FORTH_ERRORS(FORTH_ERROR_POSITION)
#undef FORTH_ERROR_POSITION
  return true;
}
static_assert(RowsInCodeOrder(), "the error list numbers its rows 0, 1, 2, ...");
static_assert(kUnknownError == kErrorCount - 1, "the last row stands for codes outside the table");

// A code outside the table counts as kUnknownError.
int KnownCode(int code) { return code >= 0 && code < kErrorCount ? code : kUnknownError; }

}  // namespace

ErrorReporter::ErrorReporter() {
  // Room for what a report composes, so that a report made when the host has no memory
  // left usually needs none.
  for (std::string& message : recent_) message.reserve(kReportRoom);
  dump_.reserve(kReportRoom);
}

std::string_view ErrorReporter::Text(int code) { return kErrorTexts[KnownCode(code)]; }

void ErrorReporter::Report(Interpreter& in, int code, std::string_view context) {
  error_flag = true;
  ring_index_ = ring_index_ >= 4 ? 0 : ring_index_ + 1;
  current_code_ = KnownCode(code);
  const std::string_view text = Text(current_code_);
  std::string& message = recent_[static_cast<std::size_t>(ring_index_)];
  bool message_written = false;
  try {
    message = prefix_;
    message += text;
    message += context;
    in.message += message;
    in.EmitMessage();
    message_written = true;
    if (in.trace_on) in.TraceLine(message);
    for (Cell depth = 0; depth < 5 && depth < in.RDepth(); ++depth) {
      ReturnRecord frame = in.PeekReturn(depth);
      char line[64];
      std::snprintf(line, sizeof line, " \n----------RSData stack %d -----", depth);
      dump_ = line;
      if (frame.word != nullptr) AppendListing(in, *frame.word, dump_);
      std::snprintf(line, sizeof line, " \n<<< Element %d is executing >>>\n", frame.index);
      dump_ += line;
      in.message += dump_;
      in.EmitMessage();
      if (in.trace_on) in.TraceLine(dump_);
    }
  } catch (const std::bad_alloc&) {
    // The host has no memory for the whole report: the message goes out from its parts,
    // and the frame dumps that did not fit are left out.
    in.EmitMessage();
    if (!message_written) {
      message.clear();
      in.EmitText(prefix_);
      in.EmitText(text);
      in.EmitText(context);
    }
  }
  in.EmitNewline();
}

}  // namespace forth
