// Vocabulary and dictionary words: vocabularies and the search order, `word` and `bl`,
// `decompile`, and the stack display `.s`.
#pragma once

#include "core/forward.h"

namespace forth {

void ParseWord(Interpreter&);  // `word`
void Bl(Interpreter&);
void DotS(Interpreter&);
void Decompile(Interpreter&);
void Forth(Interpreter&);
void DefineVocabulary(Interpreter&);  // `vocabulary`
void Definitions(Interpreter&);
void IsInVoc(Interpreter&);
// The body of every word that `vocabulary` makes: activates the vocabulary of its name.
void ActivateVocabulary(Interpreter&);

}  // namespace forth
