// Dictionary words: vocabularies and the search order, `find`, `release`, `decompile`.
#pragma once

#include "core/forward.h"

namespace forth::words {

// The body of every word that `vocabulary` makes: activates the vocabulary of its name.
void Forth(Interpreter&);
void DefineVocabulary(Interpreter&);  // `vocabulary`
void Definitions(Interpreter&);
void IsInVoc(Interpreter&);
void Find(Interpreter&);
void Release(Interpreter&);
void Decompile(Interpreter&);

}  // namespace forth::words
