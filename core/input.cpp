// Input buffers and the InputStack: the reading steps that ReadToken and every word that
// reads its own text (names, strings, comments) are built from.
#include "core/input.h"

#include <cstring>
#include <string>

#include "core/interpreter.h"

namespace forth {

namespace {

// A buffer's name (what the trace lines show) is cut to this many characters.
constexpr std::size_t kNameLimit = 79;
// The line copy is made at least this large, so short lines reuse it.
constexpr std::size_t kLeastLineRoom = 128;

}  // namespace

// The range from tab to carriage return also takes in line feed, vertical tab and form feed, so
// the CR of a CRLF line ending is skipped like a space. NUL is not blank.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

InputBuffer::InputBuffer(Interpreter& interpreter, std::string_view text, std::string name)
    : interpreter_(interpreter), text_(text), name_(std::move(name)) {
  if (name_.empty()) name_ = "Unknown";
  if (name_.size() > kNameLimit) name_.resize(kNameLimit);
  // Loading the first line here gives every constructed buffer a line copy, since even an empty
  // line needs room for its NUL.
  CopyLine(0);
}

InputBuffer::~InputBuffer() {
  if (line_address_ != 0) interpreter_.memory.Release(line_address_, line_room_);
}

// The line step: the line runs from start to the first line feed or NUL; its characters
// are copied into the line copy, NUL-terminated.
void InputBuffer::CopyLine(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\0') ++end;
  line_end_ = end;
  std::size_t length = end - start;
  // Checked before the casts below narrow the length to 32 bits.
  if (length >= kAddressSpaceSize) throw Fault("Not enough memory for a line of " + std::to_string(length) + " bytes");
  // Room only grows: a 10-character first line gets 128 bytes, a later one of 200 gets a new block
  // of 201, and shorter lines then reuse that. Growing changes LineAddress.
  if (length + 1 > line_room_) {
    std::uint32_t room = static_cast<std::uint32_t>(length + 1 < kLeastLineRoom ? kLeastLineRoom : length + 1);
    // Allocated before the old block is released, so a throw here leaves the fields naming a block
    // the buffer still owns.
    Cell address = interpreter_.memory.Allocate(room);
    if (line_address_ != 0) interpreter_.memory.Release(line_address_, line_room_);
    line_address_ = address;
    line_ = interpreter_.memory.Bytes(address, room);
    line_room_ = room;
  }
  std::memcpy(line_, text_.data() + start, length);
  line_[length] = '\0';
  line_length_ = static_cast<std::uint32_t>(length);
  token_start = scan = 0;
}

bool InputBuffer::NextLine() {
  // A NUL ends the whole text even if characters follow it. A final line feed does not: "a\n"
  // gives the line "a", then an empty line, then false.
  if (line_end_ >= text_.size() || text_[line_end_] == '\0') return false;
  CopyLine(line_end_ + 1);
  return true;
}

std::uint32_t InputBuffer::LineLength() const {
  const void* nul = std::memchr(line_, 0, line_room_);
  return nul ? static_cast<std::uint32_t>(static_cast<const char*>(nul) - line_) : line_room_;
}

void InputBuffer::SeekTo(std::uint32_t offset) {
  // An offset at or past the copied length, or a negative one cast to unsigned, leaves both
  // positions unchanged.
  if (offset < line_length_) token_start = scan = offset;
}

bool InputBuffer::SkipBlanks() {
  while (At(scan) != '\0' && IsBlank(At(scan))) ++scan;
  return At(scan) != '\0';
}

void InputBuffer::SkipTokenStart() {
  while (At(token_start) != '\0' && IsBlank(At(token_start))) ++token_start;
}

void InputBuffer::FindTokenEnd() {
  while (At(scan) != '\0' && !IsBlank(At(scan))) ++scan;
}

void InputBuffer::TakeToken(std::string& destination) {
  if (token_start == scan) return;
  destination.assign(line_ + token_start, line_ + scan);
  token_start = scan;
}

bool InputBuffer::ScanTo(char c) {
  while (At(scan) != '\0' && At(scan) != c) ++scan;
  // On success the scan position stays on c. Searching for NUL reports false, as it would
  // otherwise match the end of the line.
  return At(scan) == c && c != '\0';
}

// With `." hi"` and token start on the blank at 2, ScanTo('"') stops at 5 and the text is
// characters 3 and 4, "hi". Adjacent positions give an empty text and true; equal ones give false.
bool InputBuffer::TakeUpTo(std::string& text) {
  if (token_start == scan) return false;
  if (scan > token_start + 1) {
    text.assign(line_ + token_start + 1, line_ + scan);
  } else {
    text.clear();
  }
  token_start = scan;
  return true;
}

// The input offset cell is not updated here; ReadToken seeks to that cell, so a caller must store
// the new scan position.
void InputBuffer::StepPast() {
  if (At(scan) == '\0') return;
  token_start = ++scan;
  if (At(scan) == '\0') NextLine();
}

InputStack::~InputStack() { Clear(); }

void InputStack::PushBuffer(std::string_view text, std::string name) {
  if (saved_.size() >= kInputNestingCap) throw Fault("Too many nested input texts (include or evaluate)");
  if (current_) {
    interpreter_.DebugMessage("pushing  " + current_->name());
    saved_.push_back(std::move(current_));
  }
  current_ = std::make_unique<InputBuffer>(interpreter_, text, std::move(name));
  interpreter_.DebugMessage("New buffer is " + current_->name());
  interpreter_.SetInputOffset(0);
}

// Needs a non-empty saved_. Restoring the offset cell makes the next ReadToken seek to where this
// buffer stopped.
void InputStack::ResumeSaved() {
  current_ = std::move(saved_.back());
  saved_.pop_back();
  interpreter_.DebugMessage("pop buf now, new buffer is  " + current_->name());
  interpreter_.SetInputOffset(static_cast<Cell>(current_->scan));
}

void InputStack::PopBuffer() {
  current_.reset();
  if (!saved_.empty()) ResumeSaved();
}

bool InputStack::ReadToken(std::string& out) {
  if (!current_) {
    interpreter_.SetInputOffset(0);
    return false;
  }
  // The cell, not scan, decides where reading starts, so a program can move the position by
  // storing into it.
  current_->SeekTo(static_cast<std::uint32_t>(interpreter_.InputOffset()));
  while (!current_->SkipBlanks()) {
    if (!current_->NextLine()) {
      PopBuffer();
      if (!current_) return false;
    }
    interpreter_.SetInputOffset(static_cast<Cell>(current_->scan));
  }
  // SkipBlanks moved only the scan position; token start must catch up or the token would include
  // the leading blanks.
  current_->SkipTokenStart();
  current_->FindTokenEnd();
  current_->TakeToken(token);
  interpreter_.SetInputOffset(static_cast<Cell>(current_->scan));
  out = token;
  return true;
}

void InputStack::Clear() {
  current_.reset();
  while (!saved_.empty()) ResumeSaved(), current_.reset();
}

}  // namespace forth
