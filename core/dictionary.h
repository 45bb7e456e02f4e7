// The dictionary: the table of every word ever added (records never move), the named
// vocabularies that map names to positions in that table, and the search order.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/word.h"

namespace forth {

// Each entry maps a name to the index of the word of that name in the table: only Add
// makes entries, and names and indexes never change.
struct Vocabulary {
  std::string name;
  std::unordered_map<std::string, std::int32_t> entries;  // name -> word index
};

class Dictionary {
 public:
  Dictionary();

  // The index of the word the name denotes along the search order, or -1.
  std::int32_t Lookup(std::string_view name) const;
  // The word Lookup finds, or nullptr.
  Word* FindWord(std::string_view name);
  // Moves the word into the table and enters it in the current vocabulary (an entry of
  // the same name there is replaced). Returns the table record.
  Word* Add(Word&& word);
  Word* LastWord() { return words_.empty() ? nullptr : &words_.back(); }
  Word& At(std::int32_t index) { return words_[static_cast<std::size_t>(index)]; }
  std::size_t WordCount() const { return words_.size(); }

  // Every name that Lookup finds along the search order and that begins with prefix,
  // sorted, each once.
  std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

  std::int32_t FindVocabulary(std::string_view name) const;
  // The name of the first vocabulary in search order that holds the name.
  bool VocabularyOf(std::string_view name, std::string& vocabulary) const;
  std::int32_t AddVocabulary(std::string name);
  // Moves the vocabulary to the front of the search order (inserting it) and makes it
  // the context.
  void Activate(std::int32_t vocabulary);
  // Removes every occurrence of the vocabulary from the search order.
  void Withdraw(std::int32_t vocabulary);

  const std::vector<std::int32_t>& SearchOrder() const { return search_order_; }
  std::int32_t context = 0;
  std::int32_t current = 0;
  std::int32_t root = 0;

 private:
  std::deque<Word> words_;
  std::vector<Vocabulary> vocabularies_;
  std::vector<std::int32_t> search_order_;  // front first
};

}  // namespace forth
