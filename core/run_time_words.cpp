// Looking up the run-time words once.
#include "core/run_time_words.h"

#include <stdexcept>
#include <string>

#include "core/dictionary.h"

namespace forth {

namespace {

struct RunTimeName {
  const char* name;
  // A pointer to member: it names a field without an object, so one loop can fill any
  // RunTimeWords.
  Word* RunTimeWords::*word;
};

// Each field of RunTimeWords needs an entry here. The loop checks only the names listed, so a
// field added without an entry would silently stay null.
const RunTimeName kRunTimeNames[] = {
    {"runif", &RunTimeWords::runif},
    {"runelse", &RunTimeWords::runelse},
    {"runthen", &RunTimeWords::runthen},
    {"runbegin", &RunTimeWords::runbegin},
    {"rununtil", &RunTimeWords::rununtil},
    {"runwhile", &RunTimeWords::runwhile},
    {"runrepeat", &RunTimeWords::runrepeat},
    {"runagain", &RunTimeWords::runagain},
    {"rundo", &RunTimeWords::rundo},
    {"?rundo", &RunTimeWords::question_rundo},
    {"runloop", &RunTimeWords::runloop},
    {"+runloop", &RunTimeWords::plus_runloop},
    {"runi", &RunTimeWords::runi},
    {"runj", &RunTimeWords::runj},
    {"runleave", &RunTimeWords::runleave},
    {"rununloop", &RunTimeWords::rununloop},
    {"runcase", &RunTimeWords::runcase},
    {"runof", &RunTimeWords::runof},
    {"runendof", &RunTimeWords::runendof},
    {"runendcase", &RunTimeWords::runendcase},
    {"runexit", &RunTimeWords::runexit},
    {"rundoes>", &RunTimeWords::rundoes},
    {"printstring", &RunTimeWords::printstring},
    {"+", &RunTimeWords::plus},
    {"*", &RunTimeWords::star},
    {"this", &RunTimeWords::this_word},
};

}  // namespace

RunTimeWords FindRunTimeWords(Dictionary& dictionary) {
  RunTimeWords words;
  for (const RunTimeName& entry : kRunTimeNames) {
    Word* word = dictionary.FindWord(entry.name);
    // Stops at the first missing name, so a caller never receives a partly filled set.
    if (word == nullptr) throw std::logic_error(std::string("the built-in word ") + entry.name + " is not registered");
    // For the entry "?rundo" this assigns words.question_rundo.
    words.*entry.word = word;
  }
  return words;
}

}  // namespace forth
