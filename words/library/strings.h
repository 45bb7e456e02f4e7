// String words: string objects, character buffers, NUL-terminated and counted strings.
#pragma once

#include "core/forward.h"

namespace forth::words {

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
void Count(Interpreter&);

}  // namespace forth::words
