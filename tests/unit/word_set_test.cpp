// The built-in word set as a whole: all 309 names in their fixed registration order, exactly
// the 65 immediate ones, and the names bound to one handler sharing it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "system/forth_interpreter.h"

namespace forth {
namespace {

// clang-format off
const std::vector<std::string> kOrder = {
    // 1-20
    ":", ";", "constant", "variable", "create", ";create", "allot", "rundoes>", "does>", "postpone", "(", "//",
    "\\", "\"", ".\"", ".", "u.", "d.", "du.", "emit",
    // 21-40
    "nop", "cr", "printstring", "type", "count", "word", "runif", "if", "runelse", "else", "runthen", "then",
    "runbegin", "begin", "rununtil", "until", "rundo", "do", "runloop", "loop",
    // 41-60
    "runi", "i", "runj", "j", "runleave", "leave", "+runloop", "+loop", "?rundo", "?do", "rununloop", "unloop",
    "runwhile", "while", "runrepeat", "repeat", "runagain", "again", "runcase", "case",
    // 61-80
    "runof", "of", "runendof", "endof", "runendcase", "endcase", "runexit", "exit", "recurse", "quit", "depth",
    "drop", "over", "swap", "dup", "?dup", "rot", ">r", "r>", "r@",
    // 81-100
    "nip", "pick", "tuck", "roll", "-rot", "2dup", "2drop", "2swap", "2over", "aux>", ">aux", "auxswap",
    "auxover", "auxdrop", "auxrot", "-auxrot", "aux@", "auxnip", "auxpick", "auxtuck",
    // 101-120
    "auxroll", "aux2dup", "aux2drop", "@", "!", "c!", "c@", "w!", "w@", "+!", "2!", "2@", "+", "-", "*", "*/",
    "*/mod", "/", "1+", "1-",
    // 121-140
    "2*", "2+", "2-", "2/", "abs", "and", "not", "or", "xor", "rshift", "lshift", "invert", "base", "hex",
    "decimal", "octal", "fm/mod", "sm/rem", "s>d", "m*",
    // 141-160
    "um*", "um/mod", "/mod", "mod", ">number", "d+", "dnegate", "d0<", "d-", "d0=", "d2*", "d2/", "dmax",
    "dmin", "max", "min", "negate", "hold", "sign", "#s",
    // 161-180
    "#", "<#", "#>", "<", "u<", "<>", "==", "=", ">", "0<", "0=", "0>", "0<>", ">=", "<=", "within", "str=",
    "str+", "str==", "substr",
    // 181-200
    "string", "str>cstr", "cstr>str", "char[]:", "char[]_len", "delchar[]", "strcpy", "strncpy", "memcpy",
    "memset", "msize", "bl", "s\"", "c\"", "source", "space", "spaces", ">in", "fill", "move",
    // 201-220
    "traceon", "traceoff", "addtrace", ".s", "structure:", "new-structure", "+char", "+short", "+long",
    "+long[]", "+short[]", "+object[]", "structure;", "ReadEntireFile", "include", "time&date", "find", "'",
    "execute", "decompile",
    // 221-240
    "immediate", "forth", "vocabulary", "definitions", "literal", "is-in-voc", "[", "]", "[']", "release",
    "cell", "cell+", "cells", "chars", "char+", "true", "false", "f*", "f+", "f-",
    // 241-260
    "f/", "d>f", "f>d", "f0<", "f0=", "f<", "f<=", "f>", "f>=", "fdrop", "fdup", "fnip", "froll", "fpick",
    "fover", "frot", "-frot", "ftuck", "f**", "fabs",
    // 261-280
    "facos", "fcosh", "fcos", "fasin", "fsin", "fsincos", "fsinh", "fatan", "ftan", "ftanh", "fatan2", "fexp",
    "fln", "flog", "fsqrt", "f.", "fmin", "fmax", "fnegate", "->",
    // 281-300
    "-:", "class:", "this", "m;", "m:", "[byte]", "[bytes]", "[word]", "[words]", "[dword]", "[dwords]",
    "[pointer]", "[pointers]", "[arrays]", "[class]", "[classes]", "class;", "public:", "private:",
    "protected:",
    // 301-309
    "(decompile)-class", ":=", "new", "delete", "state", "bye", "evaluate", "[char]", "char",
};

// Only membership counts here; the order is that of kOrder. Most run-time words are absent, but
// `rundoes>` and `runexit` are immediate. A new immediate word needs an entry here as well as in
// kOrder, and the count of 65 in the test has to follow.
const std::set<std::string> kImmediate = {
    ":", ";", "rundoes>", "does>", "postpone", "(", "//", "\\", "\"", ".\"", "if", "else", "then", "begin",
    "until", "do", "loop", "i", "j", "leave", "+loop", "?do", "unloop", "while", "repeat", "again", "case",
    "of", "endof", "endcase", "runexit", "exit", "s\"", "c\"", "immediate", "forth", "vocabulary",
    "definitions", "literal", "[", "]", "[']", "->", "-:", "class:", "m;", "m:", "[byte]", "[bytes]", "[word]",
    "[words]", "[dword]", "[dwords]", "[pointer]", "[pointers]", "[arrays]", "[class]", "[classes]", "class;",
    "public:", "private:", "protected:", "(decompile)-class", ":=", "[char]",
};
// clang-format on

// The names registered with one and the same handler.
const std::vector<std::vector<std::string>> kShared = {
    {"nop", "runthen", "runbegin", "runendcase"},
    {"drop", "runcase"},
    {"auxdrop", "structure;"},
    {"1+", "char+"},
    {"not", "invert"},
    {"==", "="},
    {"rununtil", "runwhile"},
    {"runelse", "runrepeat", "runagain"},
    {"runi", "runj"},
    {"public:", "protected:"},
};

// Compares the dictionary with the three tables position by position, then counts distinct
// handlers. Adding, removing or moving a built-in word therefore means changing kOrder at the same
// place, and kShared too if the word reuses a handler.
TEST(WordSetTest, AllNamesInOrderWithTheirFlagsAndSharedHandlers) {
  // The tables are checked against their stated sizes first, so a slip in editing them is not
  // mistaken for a fault of the dictionary. In the set a repeated name would collapse and lower
  // the count.
  ASSERT_EQ(kOrder.size(), 309u);
  ASSERT_EQ(kImmediate.size(), 65u);
  ForthInterpreter in;
  // Nothing has been interpreted yet, so a flag raised here can only come from construction, which
  // registers the words.
  EXPECT_FALSE(in.ErrorFlag()) << "a name was registered twice";
  // Fatal on a mismatch, because the loop below uses every index of kOrder to fetch a word by
  // position.
  ASSERT_EQ(in.dictionary.WordCount(), kOrder.size());
  std::set<Handler> handlers;
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    Word& word = in.dictionary.At(static_cast<std::int32_t>(i));
    // The message counts from 1 like the range comments in kOrder: index 20 is reported as
    // position 21, `nop`.
    EXPECT_EQ(word.name, kOrder[i]) << "at position " << i + 1;
    EXPECT_EQ(word.Immediate(), kImmediate.count(kOrder[i]) == 1) << kOrder[i];
    // Must hold before elements[0] is read below. A built-in word is a single primitive element
    // that carries its handler.
    ASSERT_EQ(word.elements.size(), 1u) << kOrder[i];
    EXPECT_EQ(word.elements[0].kind, ElementKind::kPrimitive) << kOrder[i];
    // Compares addresses: looking up the name has to reach the very word at this position, not
    // another one of the same name.
    EXPECT_EQ(in.dictionary.FindWord(kOrder[i]), &word) << kOrder[i];
    handlers.insert(word.elements[0].handler);
  }
  // Counts the names that bring no handler of their own. A group of n names has one handler, so it
  // adds n - 1: the `nop` group of 4 adds 3, and all ten groups together add 13.
  std::size_t merged = 0;
  for (const auto& group : kShared) {
    // The first name stands for its group; the others are compared with its handler.
    Word* first = in.dictionary.FindWord(group[0]);
    ASSERT_NE(first, nullptr) << group[0];
    for (const std::string& name : group) {
      Word* word = in.dictionary.FindWord(name);
      ASSERT_NE(word, nullptr) << name;
      EXPECT_EQ(word->elements[0].handler, first->elements[0].handler) << name << " and " << group[0];
    }
    // The sum is right only while the groups are disjoint. A name that joins an existing group
    // belongs in that group, not in a second one.
    merged += group.size() - 1;
  }
  // No other names share a handler.
  EXPECT_EQ(handlers.size(), kOrder.size() - merged);
}

}  // namespace
}  // namespace forth
