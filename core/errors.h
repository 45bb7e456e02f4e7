// The error table (33 fixed texts indexed by code) and the reporter that composes a
// message, writes it out with the return-stack frame dumps and raises the ErrorFlag.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/forward.h"

namespace forth {

enum ErrorCode : int {
  kNoTrailingQuote = 0,
  kSyntaxError = 1,
  kNoSuchWord = 2,
  kNameIsNumber = 3,
  kWordExists = 4,
  kBufferEnd = 5,
  kStackUnderflow = 6,
  kAuxUnderflow = 7,
  kCompileOnly = 8,
  kUntilWithoutBegin = 9,
  kLoopWithoutDo = 10,
  kPrimitiveExists = 11,
  kReturnUnderflow = 12,
  kDefiningWhileCompiling = 13,
  kDivideByZero = 14,
  kNoClosingParenthesis = 15,
  kCommentEndOfLine = 16,
  kBadStackPosition = 17,
  kNotValidPointer = 18,
  kNoCreatedWord = 19,
  kStlSyntaxError = 20,
  kNoClass = 21,
  kClassExists = 22,
  kNoSuchMember = 23,
  kMethodDefined = 24,
  kMethodStillOpen = 25,
  kNoMethodOpen = 26,
  kMemberExists = 27,
  kPrivateMethod = 28,
  kPrivateMember = 29,
  kAmbiguousMember = 30,
  kSystemException = 31,
  kUnknownError = 32,
};

// The context text used where no better one exists.
inline constexpr std::string_view kNoContext = " <<< ";

class ErrorReporter {
 public:
  ErrorReporter();

  // Reports an error: message to console, output file and (when tracing) the trace
  // file, then up to five return-stack frame dumps; sets ErrorFlag. Never throws for
  // lack of host memory: what does not fit is left out.
  void Report(Interpreter& interpreter, int code, std::string_view context);

  // The text of a code; codes outside the table give "Unknown Error".
  const std::string& Text(int code) const;
  int CurrentCode() const { return current_code_; }
  const std::string& CurrentText() const { return current_text_; }
  // The most recent composed message.
  const std::string& LastMessage() const { return recent_[ring_index_]; }

  bool error_flag = false;

 private:
  struct Entry {
    std::string text;
    int code;
  };
  std::vector<Entry> table_;
  std::string current_text_ = "None";
  int current_code_ = 0;
  std::string prefix_ = "\nERROR:>";
  std::array<std::string, 5> recent_;
  int ring_index_ = 0;
  // One frame dump being composed.
  std::string dump_;
  // Bytes reserved for a composed message and for a frame dump.
  static constexpr std::size_t kReportRoom = 4096;
};

}  // namespace forth
