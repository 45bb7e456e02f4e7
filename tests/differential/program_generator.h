// The generator of test programs: console lines made from a seed, built from episodes
// (a few words defined and called, a class hierarchy used, an error provoked deep in a
// call chain, ...) whose code is made statement by statement with the data depth counted,
// so that most of it is well formed and a chosen part of it is wrong on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/differential/random_source.h"

namespace differ {

// A colon word that later code may call: the cells it takes and leaves as generated
// (code made wrong on purpose may take or leave others at run time).
struct WordShape {
  std::string name;
  int takes = 0;
  int gives = 0;
};

// A class whose instances later code may use.
struct ClassShape {
  std::string name;
  std::vector<std::string> cells;    // public [dword] members
  std::vector<WordShape> methods;    // public methods
  std::vector<std::string> objects;  // constants holding instances made by new
};

// What the program made so far, for the code that follows to use.
struct Generator {
  Random random;
  std::vector<std::string> lines;
  std::vector<WordShape> words;
  std::vector<std::string> variables;  // hold numbers
  std::vector<std::string> vectors;    // variables holding the xt of a ( n -- n ) word
  std::vector<std::string> cells;      // words that leave the address of a cell (create, fields)
  std::vector<ClassShape> classes;
  std::vector<std::string> strings;  // named string objects
  int bug_percent = 0;               // how often a statement is made wrong on purpose
  int names = 0;
};

// Code being made: its tokens and the data depth the generator counts for it.
struct Code {
  std::vector<std::string> tokens;
  int depth = 0;
  std::vector<int> loops;  // the depth at the start of each counted loop around the code
  int nesting = 0;         // control structures around the next statement
  int returns = 0;         // >r ... r> around the next statement
  int room = 1000;         // statements still to make, nested ones included
  bool in_word = true;     // compiled (false: typed at the console)
  std::string self;        // the word being defined, which must not call itself by name
};

std::vector<std::string> GenerateProgram(std::uint64_t seed);

// ---- code_generator.cpp

std::string FreshName(Generator& g, const char* prefix);
std::string Join(const std::vector<std::string>& tokens);
void Emit(Code& code, const std::string& token);
// A literal: mostly small, sometimes an edge value of the cell or of the engines.
std::string Number(Generator& g);
// Makes sure the code has at least need cells, pushing literals, unless a bug is wanted.
void Need(Generator& g, Code& code, int need);
// Brings the depth to target with drops or literals.
void Settle(Generator& g, Code& code, int target);
// count statements, each maybe a control structure holding more.
void AddStatements(Generator& g, Code& code, int count);
// A flag for if, until or while: from the cells there or from literals.
void AddFlag(Generator& g, Code& code);
// The body of a word taking takes cells, of about size statements, left with gives cells
// (gives < 0: as many as it happens to leave; a bug may leave others).
Code MakeBody(Generator& g, int takes, int gives, int size, const std::string& self);
// A colon word made by MakeBody, added as a line; its shape is kept for later callers.
WordShape DefineWord(Generator& g, int takes, int gives, int size);
// The console line that calls a word with literal arguments and prints what it left.
std::string CallLine(Generator& g, const WordShape& word);

// ---- episodes.cpp: words, recursion, control and compile-state tricks, errors, caps.

// True when no episode may follow (the data stack was left full).
bool AddEpisode(Generator& g);

// ---- data_episodes.cpp: variables and vectors, create/does>, structures, classes, strings.

void AddVectorEpisode(Generator& g);
void AddCreateEpisode(Generator& g);
void AddStructureEpisode(Generator& g);
void AddClassEpisode(Generator& g);
void AddStringEpisode(Generator& g);

}  // namespace differ
