// Words that read text from the input: comments, string literals, `word`, `char`, `source`, `>in`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void Paren(Interpreter&);
void Backslash(Interpreter&);
void SlashSlash(Interpreter&);
void Quote(Interpreter&);
void DotQuote(Interpreter&);
void SQuote(Interpreter&);
void CQuote(Interpreter&);
void ParseWord(Interpreter&);  // `word`
void Bl(Interpreter&);
void Char(Interpreter&);
void BracketChar(Interpreter&);
void Source(Interpreter&);
void ToIn(Interpreter&);

}  // namespace forth::words
