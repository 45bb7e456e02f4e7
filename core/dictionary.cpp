// Dictionary lookups and insertions, vocabularies and the search order.
#include "core/dictionary.h"

#include <algorithm>

namespace forth {

// Words sit in one shared list, and each vocabulary maps names to indexes into it. Add enters a
// word under current, while lookups walk search_order_ from the front and stop at the first hit,
// so a vocabulary nearer the front hides equal names behind it. At the start vocabulary 0 fills
// every role.
Dictionary::Dictionary() {
  vocabularies_.reserve(25);
  AddVocabulary("forth");
  search_order_.push_back(0);
  context = current = root = 0;
}

std::int32_t Dictionary::Lookup(std::string_view name) const {
  std::string key(name);
  for (std::int32_t v : search_order_) {
    const auto& entries = vocabularies_[static_cast<std::size_t>(v)].entries;
    auto it = entries.find(key);
    if (it != entries.end()) return it->second;
  }
  return -1;
}

Word* Dictionary::FindWord(std::string_view name) {
  std::int32_t index = Lookup(name);
  return index < 0 ? nullptr : &At(index);
}

Word* Dictionary::Add(Word&& word) {
  words_.push_back(std::move(word));
  Word& added = words_.back();
  const auto& body = added.elements;
  // Set only when the body is exactly one primitive element; any other body, even an empty one,
  // gives null.
  added.primitive = (body.size() == 1 && body[0].kind == ElementKind::kPrimitive) ? body[0].handler : nullptr;
  try {
    // A name already in this vocabulary is redirected to the new word; the older word keeps its
    // place and index in words_.
    vocabularies_[static_cast<std::size_t>(current)].entries[added.name] = static_cast<std::int32_t>(words_.size() - 1);
  } catch (...) {
    // No room in the name index: the word goes back to the caller, so none is left that
    // no name finds.
    word = std::move(added);
    words_.pop_back();
    throw;
  }
  return &added;
}

std::vector<std::string> Dictionary::NamesStartingWith(std::string_view prefix) const {
  std::vector<std::string> names;
  for (std::int32_t v : search_order_) {
    for (const auto& [name, index] : vocabularies_[static_cast<std::size_t>(v)].entries) {
      // Skips hidden entries: if a nearer vocabulary maps the name to 7 and this one to 3, Lookup
      // gives 7 and this entry is passed over.
      if (name.starts_with(prefix) && Lookup(name) == index) names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::int32_t Dictionary::FindVocabulary(std::string_view name) const {
  for (std::size_t i = 0; i < vocabularies_.size(); ++i) {
    if (vocabularies_[i].name == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}

bool Dictionary::VocabularyOf(std::string_view name, std::string& vocabulary) const {
  std::string key(name);
  for (std::int32_t v : search_order_) {
    const Vocabulary& voc = vocabularies_[static_cast<std::size_t>(v)];
    auto it = voc.entries.find(key);
    if (it != voc.entries.end()) {
      vocabulary = voc.name;
      return true;
    }
  }
  return false;
}

std::int32_t Dictionary::AddVocabulary(std::string name) {
  vocabularies_.push_back(Vocabulary{std::move(name), {}});
  return static_cast<std::int32_t>(vocabularies_.size() - 1);
}

void Dictionary::Activate(std::int32_t vocabulary) {
  // Moved rather than duplicated: activating 1 in the order 0, 1 gives 1, 0. New words still go to
  // current, which stays unchanged.
  auto it = std::find(search_order_.begin(), search_order_.end(), vocabulary);
  if (it != search_order_.end()) search_order_.erase(it);
  search_order_.insert(search_order_.begin(), vocabulary);
  context = vocabulary;
}

void Dictionary::Withdraw(std::int32_t vocabulary) {
  // The order may end up empty, and then Lookup finds nothing; context is left as it was.
  search_order_.erase(std::remove(search_order_.begin(), search_order_.end(), vocabulary), search_order_.end());
}

}  // namespace forth
