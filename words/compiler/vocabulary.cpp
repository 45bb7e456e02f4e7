// Vocabulary and dictionary words: making and activating vocabularies, directing new
// words into one, telling where a name is found, parsing with `word`, listing a word
// with `decompile`, and `.s`.
#include "words/compiler/vocabulary.h"

#include <cstdio>

#include "core/interpreter.h"
#include "core/listing.h"

namespace forth {

namespace {

constexpr std::uint32_t kWordMaxCharacters = 300;

}  // namespace

// ( char -- addr ) parses the text up to the next char (leading chars and blanks skipped)
// into the next slot of the word buffer; the slot reads as a counted string.
void ParseWord(Interpreter& in) {
  if (in.data.Empty()) {
    in.PopData();
    return;
  }
  char delimiter = static_cast<char>(in.PopData() & 0xFF);
  InputBuffer* buffer = in.input.current();
  if (buffer == nullptr) return;
  buffer->SeekTo(static_cast<std::uint32_t>(in.InputOffset()));
  for (;;) {
    char c = buffer->At(buffer->scan);
    if (c == '\0') {
      if (!buffer->NextLine()) break;
    } else if (c == delimiter || IsBlank(c)) {
      ++buffer->scan;
    } else {
      break;
    }
  }
  // The last four results stay valid: the slots are taken in turn.
  in.word_buffer_slot = (in.word_buffer_slot + 1) % Interpreter::kWordSlots;
  Cell slot = static_cast<Cell>(in.WordBufferAddress() + in.word_buffer_slot * Interpreter::kWordSlotSize);
  char* characters = in.memory.Bytes(slot + 4, kWordMaxCharacters + 2);
  // The text ends at the delimiter or, when the line ends first, with the line.
  std::uint32_t count = 0;
  while (count < kWordMaxCharacters) {
    char c = buffer->At(buffer->scan);
    if (c == delimiter || c == '\0') break;
    characters[count++] = c;
    ++buffer->scan;
  }
  characters[count] = ' ';
  characters[count + 1] = '\0';
  in.memory.StoreCell(slot, static_cast<Cell>(count));
  buffer->StepPast();
  in.SetInputOffset(static_cast<Cell>(buffer->scan));
  in.PushData(slot);
}

// ( -- 32 )
void Bl(Interpreter& in) { in.PushData(32); }

// ( -- ) writes the top ten cells in decimal, whatever the base; the stack is unchanged.
void DotS(Interpreter& in) {
  if (in.data.Empty()) {
    in.message += "empty stack";
  } else {
    in.message += "Stack: ";
    AppendTopCells(in.data, in.message);
  }
  in.EmitMessage();
  in.EmitNewline();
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

void ActivateVocabulary(Interpreter& in) {
  if (in.current_position.word == nullptr) return;
  std::int32_t vocabulary = in.dictionary.FindVocabulary(in.current_position.word->name);
  if (vocabulary >= 0) in.dictionary.Activate(vocabulary);
}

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
  if (in.data.Empty()) {
    in.PopData();
    return;
  }
  const std::string& name = in.StringAt(in.PopData());
  std::string vocabulary;
  in.message += in.dictionary.VocabularyOf(name, vocabulary) ? vocabulary : "Word not found";
  in.EmitMessage();
}

}  // namespace forth
