// Input texts being parsed. An InputBuffer owns a copy of its text and keeps the current
// line copied into the address space (where `source` points); parsing reads that copy.
// The InputStack holds the current buffer and the ones put aside by nested texts
// (`evaluate`, `include`), which resume where they stopped.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/forward.h"

namespace forth {

bool IsBlank(char c);

class InputBuffer {
 public:
  InputBuffer(Interpreter& interpreter, std::string_view text, std::string name);
  ~InputBuffer();
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;

  // Moves to the next line of the text; false when the current line ended the text.
  bool NextLine();
  // Puts token start and scan position at offset when it lies inside the line as it was
  // copied (checked in constant time: every token read seeks).
  void SeekTo(std::uint32_t offset);
  // Skips blanks; whether a character remains on the line.
  bool SkipBlanks();
  void SkipTokenStart();
  void FindTokenEnd();
  // Copies the characters from token start to scan position; moves token start.
  void TakeToken(std::string& destination);
  // Advances to the next occurrence of c or the end of the line; whether c was found.
  bool ScanTo(char c);
  // The text after the character at token start up to the scan position.
  bool TakeUpTo(std::string& text);
  // Steps over the character under the scan position, loading the next line at its end.
  void StepPast();

  // The character at a position of the line copy (NUL past its end).
  char At(std::uint32_t position) const { return position < line_room_ ? line_[position] : '\0'; }
  // The length of the line copy up to its first NUL (a program may have stored one).
  std::uint32_t LineLength() const;
  Cell LineAddress() const { return line_address_; }
  const char* Line() const { return line_; }
  std::uint32_t scan = 0;         // consumed up to here
  std::uint32_t token_start = 0;  // the next token begins here
  const std::string& name() const { return name_; }

 private:
  void CopyLine(std::size_t start);

  Interpreter& interpreter_;
  std::string text_;
  std::string name_;
  std::size_t line_end_ = 0;  // the line feed or NUL that ends the line
  Cell line_address_ = 0;     // the line copy in the address space
  char* line_ = nullptr;
  std::uint32_t line_room_ = 0;
  std::uint32_t line_length_ = 0;  // characters copied into the line copy
};

class InputStack {
 public:
  explicit InputStack(Interpreter& interpreter) : interpreter_(interpreter) {}
  ~InputStack();

  InputBuffer* current() { return current_.get(); }
  std::size_t SavedCount() const { return saved_.size(); }
  void PushBuffer(std::string_view text, std::string name);
  // Drops the current buffer; the newest saved one, if any, resumes where it stopped.
  void PopBuffer();
  // Destroys the current buffer without resuming a saved one.
  void DropCurrent() { current_.reset(); }
  // Makes the newest saved buffer current again.
  void ResumeSaved();
  bool ReadToken(std::string& token);
  // Destroys every buffer (tear-down).
  void Clear();

  bool prompt = false;
  std::string token;  // the last token read

 private:
  Interpreter& interpreter_;
  std::unique_ptr<InputBuffer> current_;
  std::deque<std::unique_ptr<InputBuffer>> saved_;
};

}  // namespace forth
