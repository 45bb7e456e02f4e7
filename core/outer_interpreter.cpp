// The outer interpreter: reads tokens from the input, offers each to the object system,
// runs or compiles the word of that name, or converts it to a number.
#include <cstdint>

#include "core/digits.h"
#include "core/interpreter.h"

namespace forth {

namespace {

// The whole token as an unsigned 32-bit number the way strtoul reads it: optional sign,
// a 0x prefix for radix 16 (radix 0 chooses 16, 8 or 10 from the form), digits below the
// radix; a minus negates modulo 2^32; a value beyond 32 bits clamps to all ones.
bool ParseUnsigned(const std::string& token, Cell radix, UCell& result) {
  if (radix < 0 || radix == 1 || radix > 36) return false;
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  auto has_hex_prefix = [&] {
    return i + 2 < token.size() && token[i] == '0' && (token[i + 1] == 'x' || token[i + 1] == 'X') &&
           DigitValue(token[i + 2]) < 16;
  };
  if (radix == 0) {
    if (has_hex_prefix()) {
      radix = 16;
      i += 2;
    } else if (i < token.size() && token[i] == '0') {
      radix = 8;
    } else {
      radix = 10;
    }
  } else if (radix == 16 && has_hex_prefix()) {
    i += 2;
  }
  if (i >= token.size()) return false;
  std::uint64_t value = 0;
  bool overflow = false;
  for (; i < token.size(); ++i) {
    UCell digit = DigitValue(token[i]);
    if (digit >= static_cast<UCell>(radix)) return false;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    if (value > UINT32_MAX) {
      overflow = true;
      value = UINT32_MAX;
    }
  }
  if (overflow) {
    result = UINT32_MAX;
  } else {
    result = negative ? 0u - static_cast<UCell>(value) : static_cast<UCell>(value);
  }
  return true;
}

}  // namespace

bool Interpreter::ConvertNumber(const std::string& token) {
  UCell value;
  if (!ParseUnsigned(token, Base(), value)) return false;
  if (CompileState()) {
    CompileLiteral(static_cast<Cell>(value));
  } else {
    PushData(static_cast<Cell>(value));
  }
  return true;
}

// One token of the outer loop; false when the loop must stop.
static bool InterpretToken(Interpreter& in, const std::string& token) {
  if (in.hooks.parse_member_name && in.hooks.parse_member_name(in, token)) return true;
  if (Word* word = in.dictionary.FindWord(token)) {
    in.ExecuteWord(word, 0);
    return true;
  }
  if (!in.ConvertNumber(token)) {
    in.ReportError(kNoSuchWord, token);
    return false;
  }
  return true;
}

int Interpreter::InterpretText(std::string_view text, const char* name) {
  errors.error_flag = false;
  DebugMessage("Interpreter language Parser");
  try {
    input.PushBuffer(text, name ? name : "");
    std::string token;
    while (input.ReadToken(token)) {
      if (!InterpretToken(*this, token) || ErrorFlag()) break;
    }
  } catch (const std::exception& fault) {
    // A fault outside any element: reading the text itself (a line too long for the
    // address space) or nesting too deep for the host stack.
    ReportFault(fault.what(), CurrentWordName());
  }
  DebugMessage("Emptied input buffer");
  if (ErrorFlag()) {
    DebugMessage("fatal error in language, poping buffer");
    input.PopBuffer();
    return 0;
  }
  return 1;
}

int Interpreter::EvaluateText(std::string_view text, const std::string& name) {
  errors.error_flag = false;
  DebugMessage("Interpreter Data Parser");
  input.PushBuffer(text, name);
  std::string token;
  while (input.ReadToken(token)) {
    if (!InterpretToken(*this, token) || ErrorFlag()) {
      input.DropCurrent();
      if (input.SavedCount() > 0) input.ResumeSaved();
      DebugMessage("Fatal error in Interpreter poping buffer");
      break;
    }
  }
  DebugMessage("Emptied input buffer in interpreter");
  return 1;
}

}  // namespace forth
