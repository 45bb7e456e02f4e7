// The decompile listing of a word: its name and one line per element. Shown by
// `decompile` and by every return-stack frame dump of an error report.
#pragma once

#include <string>

#include "core/forward.h"

namespace forth {

// Appends the listing of word to text.
void AppendListing(Interpreter& interpreter, const Word& word, std::string& text);
// Appends the text that the listing shows for one element after "-->Element i is ".
// data_ref_text is the phrase for a class data reference (word and method listings
// spell it differently).
void AppendElementText(Interpreter& interpreter, const Element& element, const char* data_ref_text,
                       std::string& text);

}  // namespace forth
