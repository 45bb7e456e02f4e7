// A property of the fast engine's depth analysis, on generated words: whatever the words
// do with the stack (branches that take different numbers of cells, loops, calls of
// other generated words, recursion, exits), and however few cells they find, both
// engines leave the same stacks, output and error state. Builds with FORTH_PROOF_CHECKS
// (the sanitizer build) also verify, at every op the fast engine runs, that the data
// depth is at least what the analysis proved there: a wrong proof stops the test.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/engine/fast_code.h"
#include "system/forth_interpreter.h"

namespace forth {
namespace {

// Stack words the generated bodies are made of: each takes or leaves cells, some need
// cells they may not find.
const char* const kStackWords[] = {"dup", "drop", "swap", "over", "rot", "nip",  "tuck", "2dup", "2drop",  "+",
                                   "-",   "*",    "and",  "=",    "<",   "0=",   "1+",   "1-",   "negate", "3",
                                   "0",   "1",    "-1",   "7",    "dup", "drop", "swap", "abs",  "?dup",   "pick"};

// Runs of stack words with the same effect on the depth but taking different numbers of
// cells, by that effect (-2 to +1): the two branches of an if.
const std::vector<const char*> kBalanced[] = {
    {"2drop", "drop drop", "rot drop drop", "nip nip", "+ +", "tuck 2drop drop"},
    {"drop", "nip", "+", "rot drop drop dup", "over + nip", "swap drop"},
    {"swap", "rot", "1+", "dup drop", "over drop", "rot rot", "2dup 2drop", "tuck drop drop"},
    {"dup", "over", "1", "2dup drop", "rot rot over", "tuck"},
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  // A body of about `size` items for word `name`, which may call the words before it.
  std::string Body(const std::string& name, int size, int words_before, int nesting = 0) {
    std::string text;
    for (int i = 0; i < size; ++i) text += Item(name, words_before, nesting) + " ";
    return text;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Item(const std::string& name, int words_before, int nesting) {
    int kind = Pick(nesting < 2 ? 15 : 9);
    if (kind == 14) kind = 13;  // the branches the analysis must prove, twice as often
    if (kind < 6) return kStackWords[Pick(static_cast<int>(std::size(kStackWords)))];
    if (kind == 6 && words_before > 0) return "g" + std::to_string(Pick(words_before));
    if (kind == 7) return Pick(4) == 0 ? "dup 0< if exit then" : "1";
    // A recursion a few levels deep, whatever the stack holds.
    if (kind == 8) return Pick(6) == 0 ? "levels @ 3 < if 1 levels +! recurse -1 levels +! then" : "dup";
    if (kind == 9) return "if " + Body(name, 1 + Pick(3), words_before, nesting + 1) + "then";
    if (kind == 13) {
      const std::vector<const char*>& runs = kBalanced[Pick(4)];
      return std::string("if ") + runs[Pick(static_cast<int>(runs.size()))] + " else " +
             runs[Pick(static_cast<int>(runs.size()))] + " then";
    }
    if (kind == 10) {
      return "if " + Body(name, 1 + Pick(3), words_before, nesting + 1) + "else " +
             Body(name, 1 + Pick(4), words_before, nesting + 1) + "then";
    }
    if (kind == 11) return "3 0 do " + Body(name, 1 + Pick(3), words_before, nesting + 1) + "loop";
    if (kind == 12) return "dup 3 and 0 ?do " + Body(name, 1 + Pick(3), words_before, nesting + 1) + "loop";
    return "4 0 do i " + Body(name, Pick(3), words_before, nesting + 1) + "drop 2 +loop";
  }

  std::mt19937 random_;
};

struct EngineRun {
  MemoryHost host;
  std::unique_ptr<ForthInterpreter> in = std::make_unique<ForthInterpreter>();

  explicit EngineRun(bool fast) {
    in->fast_engine = fast;
    in->AttachHost(host);
    in->SetConsoleMode(true);
  }
  void Line(const std::string& text) { in->InterpretText(text, "STDIN"); }
  std::string State() {
    std::string text = "data:";
    for (Cell cell : in->data) text += " " + std::to_string(cell);
    text += " returns: " + std::to_string(in->returns.Size()) + " errors: " + std::to_string(in->ErrorFlag());
    in->FlushFiles();
    return text + "\n" + host.ConsoleText() + host.FileText("InterpOut.txt");
  }
};

TEST(DepthAnalysis, GeneratedWordsRunAlikeOnBothEngines) {
#ifdef FORTH_SANITIZE
  constexpr int kPrograms = 100;
#else
  constexpr int kPrograms = 300;
#endif
  constexpr int kWords = 6;
  int compiled = 0;
  for (int program = 0; program < kPrograms; ++program) {
    Generator generator(1000 + program);
    std::vector<std::string> lines = {"0 variable levels"};
    for (int w = 0; w < kWords; ++w) {
      std::string name = "g" + std::to_string(w);
      lines.push_back(": " + name + " " + generator.Body(name, 3 + w, w) + ";");
    }
    // Each word runs on stacks from empty to a few cells.
    for (int depth = 0; depth <= 4; ++depth) {
      std::string cells;
      for (int i = 0; i < depth; ++i) cells += std::to_string(i % 3 + 1) + " ";
      for (int w = 0; w < kWords; ++w) lines.push_back("0 levels ! " + cells + "g" + std::to_string(w) + " .s");
    }
    EngineRun reference(false);
    EngineRun fast(true);
    for (const std::string& line : lines) {
      reference.Line(line);
      fast.Line(line);
    }
    ASSERT_EQ(reference.State(), fast.State()) << "program " << program << ":\n"
                                               << [&] {
                                                    std::string text;
                                                    for (const std::string& line : lines) text += line + "\n";
                                                    return text;
                                                  }();
    for (int w = 0; w < kWords; ++w) {
      Word* word = fast.in->dictionary.FindWord("g" + std::to_string(w));
      if (word != nullptr && word->fast) ++compiled;
    }
  }
  // The fast engine took part: most generated words were compiled and run by it.
  EXPECT_GT(compiled, kPrograms * kWords / 2);
}

}  // namespace
}  // namespace forth
