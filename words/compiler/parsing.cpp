// Words that read text from the input after them: comments, string literals (`"` `."`
// `s"` `c"`), `word` and `bl`, `char` and `[char]`, and the input line itself (`source`,
// `>in`).
#include "words/compiler/parsing.h"

#include <cstring>
#include <string>

#include "core/interpreter.h"

namespace forth::words {

namespace {

// Shared start of the string words: compiling, and no current input means failure.
void ReportNoQuote(Interpreter& in) { in.ReportErrorCtx(kNoTrailingQuote); }

// Reads the text after the running word up to the delimiter (or the end of its line)
// and steps past the delimiter; false when the word stood last on its line.
bool ReadDelimited(Interpreter& in, char delimiter, std::string& text) {
  InputBuffer* buffer = in.input.current();
  if (buffer == nullptr) return false;
  buffer->SeekTo(static_cast<std::uint32_t>(in.InputOffset()));
  bool found = buffer->ScanTo(delimiter);
  bool took = buffer->TakeUpTo(text);
  bool ok = found || took;
  if (ok || delimiter == ')') {
    in.SetInputOffset(static_cast<Cell>(buffer->scan));
    buffer->StepPast();
    in.SetInputOffset(static_cast<Cell>(buffer->scan));
  }
  return ok;
}

}  // namespace

// ( -- ) skips a comment up to ")" on its line.
void Paren(Interpreter& in) {
  std::string text;
  if (!ReadDelimited(in, ')', text)) in.ReportErrorCtx(kNoClosingParenthesis);
}

// ( -- ) skips the rest of the line.
void Backslash(Interpreter& in) {
  InputBuffer* buffer = in.input.current();
  if (buffer == nullptr) {
    in.ReportErrorCtx(kCommentEndOfLine);
    return;
  }
  if (!buffer->NextLine()) in.input.PopBuffer();
  if (InputBuffer* now = in.input.current()) {
    in.SetInputOffset(static_cast<Cell>(now->scan));
    return;
  }
  in.ReportErrorCtx(kCommentEndOfLine);
}

void SlashSlash(Interpreter& in) { Backslash(in); }

// Compiling: a string literal; interpreting: the scratch string's handle.
void Quote(Interpreter& in) {
  std::string text;
  if (in.CompileState()) {
    if (!ReadDelimited(in, '"', text)) {
      ReportNoQuote(in);
      return;
    }
    in.CompileString(in.handles.NewString(std::move(text)));
    return;
  }
  std::string& scratch = in.StringAt(in.scratch_string);
  scratch.clear();
  if (!ReadDelimited(in, '"', text)) {
    ReportNoQuote(in);
    return;
  }
  scratch = std::move(text);
  in.PushData(in.scratch_string);
}

// Compiling: prints its text at run time; interpreting: nothing.
void DotQuote(Interpreter& in) {
  if (!in.CompileState()) return;
  std::string text;
  if (!ReadDelimited(in, '"', text)) {
    ReportNoQuote(in);
    return;
  }
  in.CompileString(in.handles.NewString(std::move(text)));
  in.CompileRunTime(in.run_time.printstring);
}

namespace {

// The text of s" or c" in a new block laid out as a counted string (its count cell left
// for c" to set) with two NULs after the n characters; false (after error 0) when the read
// fails.
bool ReadTextBlock(Interpreter& in, Cell& block, std::uint32_t& n) {
  std::string text;
  if (!ReadDelimited(in, '"', text)) {
    ReportNoQuote(in);
    return false;
  }
  n = static_cast<std::uint32_t>(text.size());
  std::uint32_t size = kCountCellSize + n + 2;
  block = in.AllocateBlock(kBlockBytes, size, 0);
  char* characters = in.memory.Bytes(block, size) + kCountCellSize;
  std::memcpy(characters, text.data(), n);
  characters[n] = characters[n + 1] = '\0';
  return true;
}

}  // namespace

// Compiling: pushes the address and length of its text at run time.
void SQuote(Interpreter& in) {
  Cell block;
  std::uint32_t n;
  if (!in.CompileState() || !ReadTextBlock(in, block, n)) return;
  in.CompileLiteral(block + kCountCellSize);
  in.CompileLiteral(static_cast<Cell>(n));
}

// Compiling: pushes the address of its counted string at run time.
void CQuote(Interpreter& in) {
  Cell block;
  std::uint32_t n;
  if (!in.CompileState() || !ReadTextBlock(in, block, n)) return;
  in.memory.StoreCell(block, static_cast<Cell>(n));
  in.CompileLiteral(block);
}

namespace {

constexpr std::uint32_t kWordMaxCharacters = 300;

}  // namespace

// ( char -- addr ) parses the text up to the next char (leading chars and blanks skipped)
// into the next slot of the word buffer; the slot reads as a counted string.
void ParseWord(Interpreter& in) {
  Cell delimiter_code;
  if (!in.PopOperand(delimiter_code)) return;
  char delimiter = static_cast<char>(delimiter_code & 0xFF);
  InputBuffer* buffer = in.input.current();
  if (buffer == nullptr) return;
  buffer->SeekTo(static_cast<std::uint32_t>(in.InputOffset()));
  for (;;) {
    char c = buffer->At(buffer->scan);
    if (c == '\0') {
      if (!buffer->NextLine()) break;
    } else if (c == delimiter || IsBlank(c)) {
      ++buffer->scan;
    } else {
      break;
    }
  }
  // The last four results stay valid: the slots are taken in turn.
  in.word_buffer_slot = (in.word_buffer_slot + 1) % Interpreter::kWordSlots;
  Cell slot = static_cast<Cell>(in.WordBufferAddress() + in.word_buffer_slot * Interpreter::kWordSlotSize);
  char* characters = in.memory.Bytes(slot + kCountCellSize, kWordMaxCharacters + 2);
  // The text ends at the delimiter or, when the line ends first, with the line.
  std::uint32_t count = 0;
  while (count < kWordMaxCharacters) {
    char c = buffer->At(buffer->scan);
    if (c == delimiter || c == '\0') break;
    characters[count++] = c;
    ++buffer->scan;
  }
  characters[count] = ' ';
  characters[count + 1] = '\0';
  in.memory.StoreCell(slot, static_cast<Cell>(count));
  buffer->StepPast();
  in.SetInputOffset(static_cast<Cell>(buffer->scan));
  in.PushData(slot);
}

// ( -- 32 )
void Bl(Interpreter& in) { in.PushData(32); }

namespace {

// The first character of a token, sign-extended as a signed char.
Cell FirstChar(const std::string& token) { return static_cast<signed char>(token[0]); }

}  // namespace

// ( -- c ) name
void Char(Interpreter& in) {
  std::string token;
  if (!in.ReadToken(token)) {
    in.ReportErrorCtx(kBufferEnd);
    return;
  }
  if (Interpreter::NumberLike(token)) {
    in.ReportErrorCtx(kNameIsNumber);
    return;
  }
  in.PushData(FirstChar(token));
  in.DebugMessage(token);
}

// ( -- ) name: compiles the token's first character as a literal.
void BracketChar(Interpreter& in) {
  if (!in.CompileState()) {
    in.ReportErrorCtx(kCompileOnly);
    return;
  }
  std::string token;
  if (!in.ReadToken(token)) {
    in.ReportErrorCtx(kBufferEnd);
    return;
  }
  in.CompileLiteral(FirstChar(token));
}

// ( -- caddr u ) the current line copy, or 0 0 without input.
void Source(Interpreter& in) {
  InputBuffer* buffer = in.input.current();
  if (in.trace_on) {
    in.DebugMessage(buffer ? "Source Line " + std::string(buffer->Line()) + ", (source)"
                           : "Source Line NULL in source");
  }
  in.PushData(buffer ? buffer->LineAddress() : 0);
  in.PushData(buffer ? static_cast<Cell>(buffer->LineLength()) : 0);
}

// ( -- addr )
void ToIn(Interpreter& in) { in.PushData(in.InputOffsetAddress()); }

}  // namespace forth::words
