// Dictionary words: making and activating vocabularies, directing new words into one,
// telling where a name is found, `find`, withdrawing a vocabulary with `release`, and
// listing a word with `decompile`.
#include "words/compiler/dictionary_words.h"

#include <string>

#include "core/handler_toolkit.h"
#include "core/listing.h"

namespace forth::words {

namespace {

// The run-time of a vocabulary's word: activates the vocabulary the word is named after.
void ActivateVocabulary(Interpreter& in) {
  if (in.current_position.word == nullptr) return;
  std::int32_t vocabulary = in.dictionary.FindVocabulary(in.current_position.word->name);
  if (vocabulary >= 0) in.dictionary.Activate(vocabulary);
}

}  // namespace

// ( -- ) puts "forth" at the front of the search order and makes it the context.
void Forth(Interpreter& in) {
  std::int32_t vocabulary = in.dictionary.FindVocabulary("forth");
  if (vocabulary >= 0) in.dictionary.Activate(vocabulary);
}

// ( -- ) name: a new vocabulary and the word of the same name that activates it.
void DefineVocabulary(Interpreter& in) {
  std::string name;
  if (!in.ReadDefiningName(name)) return;
  if (in.dictionary.FindVocabulary(name) >= 0) {
    in.ReportError(kWordExists, name);
    return;
  }
  in.dictionary.AddVocabulary(name);
  in.BeginWord(name);
  in.CompileElement(Element::Primitive(ActivateVocabulary));
  in.FinishWord();
}

// ( -- ) new words go into the vocabulary activated last.
void Definitions(Interpreter& in) { in.dictionary.current = in.dictionary.context; }

// ( s -- ) writes the vocabulary in which the name held by the string object s is found.
void IsInVoc(Interpreter& in) {
  Cell s;
  if (!in.PopOperand(s)) return;
  const std::string& name = in.StringAt(s);
  std::string vocabulary;
  in.message += in.dictionary.VocabularyOf(name, vocabulary) ? vocabulary : "Word not found";
  in.EmitMessage();
}

// ( caddr -- caddr 0 | xt 1 | xt -1 ) looks up the text of the counted string at caddr
// (1 for an immediate word); a missing or 0 caddr pushes nothing.
void Find(Interpreter& in) {
  Cell caddr = in.PopData();
  if (caddr == 0) return;
  std::string name = in.memory.CString(WrapAdd(caddr, kCountCellSize));
  if (Word* word = in.dictionary.FindWord(name)) {
    in.PushData(in.XtOf(*word));
    in.PushData(word->Immediate() ? 1 : -1);
    return;
  }
  in.PushData(caddr);
  in.PushData(0);
}

// ( -- flag ) name: withdraws the named vocabulary from the search order; 1 when it was
// the context, which passes to the front of the search order. "forth" stays.
void Release(Interpreter& in) {
  std::string name;
  Word* word = in.ReadToken(name) ? in.dictionary.FindWord(name) : nullptr;
  Dictionary& dictionary = in.dictionary;
  std::int32_t vocabulary = word ? dictionary.FindVocabulary(word->name) : -1;
  if (vocabulary < 0 || vocabulary == dictionary.root) {
    in.PushData(0);
    return;
  }
  dictionary.Withdraw(vocabulary);
  if (vocabulary != dictionary.context) {
    in.PushData(0);
    return;
  }
  dictionary.context = dictionary.SearchOrder().empty() ? dictionary.root : dictionary.SearchOrder().front();
  in.PushData(1);
}

// ( xt -- ) writes the word's listing and a line break.
void Decompile(Interpreter& in) {
  Cell xt;
  if (!in.PopOperand(xt)) return;
  std::string listing;
  listing.reserve(1000);
  AppendListing(in, in.WordAt(xt), listing);
  in.message += listing;
  in.EmitMessage();
  in.EmitNewline();
}

}  // namespace forth::words
