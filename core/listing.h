// The decompile listing of a word: its name and one line per element. Shown by
// `decompile` and by every return-stack frame dump of an error report.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

// Appends the listing of word to text.
void AppendListing(Interpreter& interpreter, const Word& word, std::string& text);
// Appends the element lines of a listing, "\n-->Element i is " and the element's text for
// each element of word (a method lists its elements so too). data_ref_text is the phrase
// for a class data reference (word and method listings spell it differently).
void AppendElementLines(Interpreter& interpreter, const Word& word, const char* data_ref_text, std::string& text);

}  // namespace forth
