// Text and number output, string literals, comments and pictured numeric output.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

void Paren(Interpreter&);
void SlashSlash(Interpreter&);
void Backslash(Interpreter&);
void Quote(Interpreter&);
void DotQuote(Interpreter&);
void Dot(Interpreter&);
void UDot(Interpreter&);
void DDot(Interpreter&);
void DuDot(Interpreter&);
void Emit(Interpreter&);
void Cr(Interpreter&);
void PrintString(Interpreter&);
void Hold(Interpreter&);
void Sign(Interpreter&);
void NumberSignS(Interpreter&);
void NumberSign(Interpreter&);
void LessNumberSign(Interpreter&);
void NumberSignGreater(Interpreter&);
void SQuote(Interpreter&);
void CQuote(Interpreter&);
void Space(Interpreter&);
void Spaces(Interpreter&);

// Reads the text after the running word up to the delimiter (or the end of its line)
// and steps past the delimiter; false when the word stood last on its line.
bool ReadDelimited(Interpreter& interpreter, char delimiter, std::string& text);

}  // namespace forth
