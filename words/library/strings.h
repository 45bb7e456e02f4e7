// String words, the input-line words and the interpreter cells `>in`, `state`, `depth`.
#pragma once

#include "core/forward.h"

namespace forth {

void StrAssign(Interpreter&);
void StrAppend(Interpreter&);
void StrEquals(Interpreter&);
void Substr(Interpreter&);
void String(Interpreter&);
void StrToCstr(Interpreter&);
void CstrToStr(Interpreter&);
void CharArray(Interpreter&);
void CharArrayLength(Interpreter&);
void DelCharArray(Interpreter&);
void Strcpy(Interpreter&);
void Strncpy(Interpreter&);
void Memcpy(Interpreter&);
void Memset(Interpreter&);
void Type(Interpreter&);
void Count(Interpreter&);
void Char(Interpreter&);
void BracketChar(Interpreter&);
void Source(Interpreter&);
void ToIn(Interpreter&);
void State(Interpreter&);
void Depth(Interpreter&);

}  // namespace forth
