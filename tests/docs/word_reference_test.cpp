// The word reference (docs/words.md) against the word set the interpreter registers: each
// built-in word has exactly one entry, each entry names a built-in word, the immediate
// column is the word's flag, and exactly the run-time words ("run" names) are marked
// internal. Usage: word_reference_test <docs/words.md>; every difference is printed.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "system/forth_interpreter.h"

namespace {

// The header row of a table of the reference; other tables (the standard words this
// system lacks) are not entries.
constexpr const char* kHeader = "| Word | Stack effect | Immediate | What it does |";
constexpr const char* kInternal = "Internal:";

struct Entry {
  std::string name;
  bool immediate;
  bool internal;
  int line;
};

std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table row "| a | b |": a, b.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t start = 1;
  for (std::size_t bar = row.find('|', start); bar != std::string::npos; bar = row.find('|', start)) {
    cells.push_back(Trim(row.substr(start, bar - start)));
    start = bar + 1;
  }
  return cells;
}

// The run-time words that control structures compile: `runif`, `+runloop`, `?rundo` ...
bool IsRunTimeName(const std::string& name) {
  std::size_t start = (name[0] == '+' || name[0] == '?') ? 1 : 0;
  return name.compare(start, 3, "run") == 0;
}

class Check {
 public:
  explicit Check(std::string path) : path_(std::move(path)) {}
  void Problem(int line, const std::string& text) {
    std::cout << path_ << ":" << line << ": " << text << "\n";
    ++problems_;
  }
  void Problem(const std::string& text) {
    std::cout << path_ << ": " << text << "\n";
    ++problems_;
  }
  int problems() const { return problems_; }

  // The entries of the reference tables; rows that cannot be read are problems.
  std::vector<Entry> ReadEntries(std::istream& file) {
    std::vector<Entry> entries;
    bool in_table = false;
    std::string row;
    for (int line = 1; std::getline(file, row); ++line) {
      if (row == kHeader) {
        in_table = true;
        continue;
      }
      if (row.rfind('|', 0) != 0) in_table = false;
      if (!in_table || row.rfind("|---", 0) == 0) continue;
      std::vector<std::string> cells = Cells(row);
      const std::string& word = cells.size() == 4 ? cells[0] : row;
      if (cells.size() != 4 || word.size() < 3 || word.front() != '`' || word.back() != '`' ||
          word.find('`', 1) != word.size() - 1 || (cells[2] != "yes" && cells[2] != "no") || cells[1].empty() ||
          cells[3].empty()) {
        Problem(line, "not an entry (| `name` | effect | yes or no | what it does |): " + row);
        continue;
      }
      entries.push_back({word.substr(1, word.size() - 2), cells[2] == "yes", cells[3].rfind(kInternal, 0) == 0, line});
    }
    return entries;
  }

 private:
  std::string path_;
  int problems_ = 0;
};

// Name and immediate flag of every built-in word, as the interpreter registers them. The
// interpreter writes its output and trace files into a scratch directory of its own.
std::map<std::string, bool> RegisteredWords() {
  std::string scratch = (std::filesystem::temp_directory_path() / "word_reference_XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) return {};
  std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(scratch);
  std::map<std::string, bool> words;
  {
    forth::ForthInterpreter in;
    for (std::size_t i = 0; i < in.dictionary.WordCount(); ++i) {
      const forth::Word& word = in.dictionary.At(static_cast<std::int32_t>(i));
      words[word.name] = word.Immediate();
    }
  }
  std::filesystem::current_path(back);
  std::filesystem::remove_all(scratch);
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: word_reference_test <docs/words.md>\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  Check check(argv[1]);
  std::vector<Entry> entries = check.ReadEntries(file);
  std::map<std::string, bool> words = RegisteredWords();
  if (words.empty()) check.Problem("the interpreter registered no words");

  std::map<std::string, int> seen;  // name -> line of its first entry
  for (const Entry& entry : entries) {
    auto [first, fresh] = seen.emplace(entry.name, entry.line);
    if (!fresh)
      check.Problem(entry.line, "`" + entry.name + "` again (first at line " + std::to_string(first->second) + ")");
    auto word = words.find(entry.name);
    if (word == words.end()) {
      check.Problem(entry.line, "`" + entry.name + "` is no built-in word");
      continue;
    }
    if (entry.immediate != word->second) {
      check.Problem(entry.line, "`" + entry.name + "` is " + (word->second ? "" : "not ") +
                                    "immediate, the entry says " + (entry.immediate ? "yes" : "no"));
    }
    if (entry.internal && !IsRunTimeName(entry.name)) {
      check.Problem(entry.line, "`" + entry.name + "` is marked internal but is no run-time word");
    }
    if (!entry.internal && IsRunTimeName(entry.name)) {
      check.Problem(entry.line, "`" + entry.name + "` is a run-time word: its entry starts with \"" +
                                    std::string(kInternal) + "\"");
    }
  }
  for (const auto& [name, immediate] : words) {
    if (seen.count(name) == 0) check.Problem("built-in word `" + name + "` has no entry");
  }

  if (check.problems() > 0) {
    std::cout << check.problems() << (check.problems() == 1 ? " difference" : " differences")
              << " between the reference and the word set\n";
    return 1;
  }
  std::cout << entries.size() << " entries, one for each built-in word\n";
  return 0;
}
