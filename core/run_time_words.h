// The built-in words that compile-time words compile calls to and whose execution tokens
// mark their control pairs. A new word may not take a name the search order finds, so
// no built-in name is ever redefined: each is looked up once, after the word set is
// registered.
#pragma once

#include "core/forward.h"

namespace forth {

struct RunTimeWords {
  Word* runif = nullptr;
  Word* runelse = nullptr;
  Word* runthen = nullptr;
  Word* runbegin = nullptr;
  Word* rununtil = nullptr;
  Word* runwhile = nullptr;
  Word* runrepeat = nullptr;
  Word* runagain = nullptr;
  Word* rundo = nullptr;
  Word* question_rundo = nullptr;
  Word* runloop = nullptr;
  Word* plus_runloop = nullptr;
  Word* runi = nullptr;
  Word* runj = nullptr;
  Word* runleave = nullptr;
  Word* rununloop = nullptr;
  Word* runcase = nullptr;
  Word* runof = nullptr;
  Word* runendof = nullptr;
  Word* runendcase = nullptr;
  Word* runexit = nullptr;
  Word* rundoes = nullptr;
  Word* printstring = nullptr;
  Word* plus = nullptr;
  Word* star = nullptr;
  Word* this_word = nullptr;
  // The handler of a created word's does-part element, which the word set gives (the
  // element is no word of its own): the fast engine enters does-parts itself.
  Handler does_part = nullptr;
};

// Looks every one of them up; a name the word set lacks is a fault of the build, thrown
// as std::logic_error, so the program stops at once instead of compiling nothing.
RunTimeWords FindRunTimeWords(Dictionary& dictionary);

}  // namespace forth
