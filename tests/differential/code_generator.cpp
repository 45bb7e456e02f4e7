// Statements for word bodies and console lines, with the data depth counted so that the
// code is mostly well formed: operands are pushed before the words that take them, the
// branches of an if leave the same depth, loop bodies leave what they found. A bug, when
// one is drawn, leaves an operand out or a branch unbalanced.
#include <algorithm>

#include "core/word.h"
#include "tests/differential/program_generator.h"

namespace differ {

namespace {

struct StackWord {
  const char* name;
  int need;
  int delta;
};

const StackWord kShuffles[] = {{"dup", 1, 1},   {"drop", 1, -1}, {"swap", 2, 0},   {"over", 2, 1}, {"rot", 3, 0},
                               {"-rot", 3, 0},  {"nip", 2, -1},  {"tuck", 2, 1},   {"2dup", 2, 2}, {"2drop", 2, -2},
                               {"2swap", 4, 0}, {"2over", 4, 2}, {"within", 3, -2}};

const std::vector<std::string> kUnary = {
    "1+", "1-", "2*", "2/", "negate", "abs", "invert", "0=", "0<", "0>", "cells", "cell+", "2+", "2-", "not", "0<>"};
const std::vector<std::string> kBinary = {"+",  "-",   "*",   "and", "or", "xor", "<",      ">",     "=",
                                          "<>", "max", "min", "u<",  "<=", ">=",  "lshift", "rshift"};
const std::vector<std::string> kComparisons = {"<", ">", "=", "<>"};
const std::vector<std::string> kTexts = {"a", "hi", "x y", "done", "-", "ok"};

bool Bug(Generator& g) { return Chance(g.random, g.bug_percent); }

void Change(Code& code, int need, int delta) { code.depth = std::max(0, code.depth - need) + need + delta; }

// A word of the cell stack: need cells in, need + delta out.
void StackOp(Generator& g, Code& code, const std::string& name, int need, int delta) {
  Need(g, code, need);
  Emit(code, name);
  Change(code, need, delta);
}

void AddCall(Generator& g, Code& code) {
  std::vector<const WordShape*> callees;
  for (const WordShape& word : g.words) {
    if (word.name != code.self) callees.push_back(&word);
  }
  if (callees.empty()) {
    StackOp(g, code, PickOne(g.random, kUnary), 1, 0);
    return;
  }
  const WordShape& callee = *callees[static_cast<std::size_t>(Below(g.random, static_cast<int>(callees.size())))];
  Need(g, code, callee.takes);
  if (Chance(g.random, 15)) {
    Emit(code, code.in_word ? "[']" : "'");
    Emit(code, callee.name);
    Emit(code, "execute");
  } else {
    Emit(code, callee.name);
  }
  Change(code, callee.takes, callee.gives - callee.takes);
}

void AddOutput(Generator& g, Code& code) {
  switch (Below(g.random, 6)) {
    case 0:
      StackOp(g, code, ".", 1, -1);
      return;
    case 1:
      Emit(code, std::to_string(Between(g.random, 65, 90)));
      Emit(code, "emit");
      return;
    case 2:
      Emit(code, Chance(g.random, 50) ? "cr" : "space");
      return;
    case 3:
      if (code.in_word) {
        Emit(code, ".\" " + PickOne(g.random, kTexts) + "\"");
      } else {
        Emit(code, "\" " + PickOne(g.random, kTexts) + "\" printstring");
      }
      return;
    case 4:
      StackOp(g, code, "u.", 1, -1);
      return;
    default:
      Emit(code, Chance(g.random, 70) ? "depth ." : ".s");
      return;
  }
}

void AddDivision(Generator& g, Code& code) {
  Need(g, code, 1);
  std::string divisor = Bug(g) ? "0" : std::to_string(Between(g.random, 1, 9) * (Chance(g.random, 20) ? -1 : 1));
  if (Chance(g.random, 20)) divisor = Chance(g.random, 50) ? "dup" : "over";
  Emit(code, divisor);
  Change(code, 0, 1);
  switch (Below(g.random, 4)) {
    case 0:
      StackOp(g, code, "/", 2, -1);
      return;
    case 1:
      StackOp(g, code, "mod", 2, -1);
      return;
    case 2:
      StackOp(g, code, "/mod", 2, 0);
      return;
    default:
      Emit(code, "3");
      Change(code, 0, 1);
      Emit(code, "swap");
      StackOp(g, code, "*/", 3, -2);
      return;
  }
}

void AddVariableUse(Generator& g, Code& code) {
  if (g.variables.empty() && g.cells.empty()) {
    StackOp(g, code, PickOne(g.random, kBinary), 2, -1);
    return;
  }
  bool cell = !g.cells.empty() && (g.variables.empty() || Chance(g.random, 30));
  const std::string& name = PickOne(g.random, cell ? g.cells : g.variables);
  switch (Below(g.random, 8)) {
    case 0:
      Emit(code, name);
      Emit(code, "@");
      Change(code, 0, 1);
      return;
    case 3:
      Emit(code, name);
      Emit(code, Chance(g.random, 50) ? "w@" : "c@");
      Change(code, 0, 1);
      return;
    case 4:
      Need(g, code, 1);
      Emit(code, name);
      Emit(code, Chance(g.random, 50) ? "w!" : "c!");
      Change(code, 1, -1);
      return;
    case 5:
      // Two cells from a one-cell variable: valid or not as its neighbours lie.
      Emit(code, name);
      Emit(code, Chance(g.random, 50) ? "2@" : "count");
      Change(code, 0, 2);
      return;
    case 6:
      Need(g, code, 2);
      Emit(code, name);
      Emit(code, "2!");
      Change(code, 2, -2);
      return;
    case 1:
      Need(g, code, 1);
      Emit(code, name);
      Emit(code, "!");
      Change(code, 1, -1);
      return;
    default:
      Need(g, code, 1);
      Emit(code, name);
      Emit(code, "+!");
      Change(code, 1, -1);
      return;
  }
}

// An address that is no valid cell, or a bad execution token.
void AddBadAccess(Generator& g, Code& code) {
  static const std::vector<std::string> kBad = {"0 @",       "-4 @",  "1 0 !",    "12345 execute",
                                                "0 execute", "-1 c@", "5 0 c!",   "99999999 @",
                                                "7 0 +!",    "0 2@",  "3 delete", "0 msize ."};
  std::string bad = PickOne(g.random, kBad);
  Emit(code, bad);
}

// Run-time words of the control structures called by name with operands of the
// generator's choosing: branches into the middle of the word, before it or past its end.
void AddRawBranch(Generator& g, Code& code) {
  std::string target = std::to_string(Between(g.random, -2, static_cast<int>(code.tokens.size()) + 4));
  switch (Below(g.random, 5)) {
    case 0:
      Emit(code, target);
      Emit(code, code.in_word && Chance(g.random, 50) ? "['] runelse execute" : "runelse");
      return;
    case 1:
      Emit(code, Chance(g.random, 50) ? "0" : "1");
      Emit(code, std::to_string(Between(g.random, -1, 8)));
      Emit(code, target);
      Emit(code, "runif");
      return;
    case 2:
      Emit(code, "0");
      Emit(code, target);
      Emit(code, code.in_word && Chance(g.random, 50) ? "['] rununtil execute" : "rununtil");
      return;
    case 3:
      Emit(code, target);
      Emit(code, Chance(g.random, 50) ? "runloop" : "runi");
      return;
    default:
      Emit(code, Chance(g.random, 50) ? "runexit" : "rununloop");
      return;
  }
}

void AddIf(Generator& g, Code& code) {
  AddFlag(g, code);
  Emit(code, "if");
  code.depth = std::max(0, code.depth - 1);
  int start = code.depth;
  ++code.nesting;
  AddStatements(g, code, Between(g.random, 1, 3));
  int true_depth = code.depth;
  if (Chance(g.random, 50)) {
    Emit(code, "else");
    code.depth = start;
    AddStatements(g, code, Between(g.random, 1, 3));
    if (!Bug(g)) Settle(g, code, true_depth);
  } else {
    if (!Bug(g)) Settle(g, code, start);
  }
  Emit(code, "then");
  --code.nesting;
}

void AddDoLoop(Generator& g, Code& code) {
  bool question = Chance(g.random, 35);
  bool plus = Chance(g.random, 40);
  int step = 1;
  if (plus) step = Chance(g.random, 45) ? -Between(g.random, 1, 3) : Between(g.random, 1, 3);
  if (plus && Bug(g) && Chance(g.random, 10)) step = 0;
  int start = Between(g.random, -3, 5);
  int passes = Between(g.random, question ? 0 : 1, 5);
  int limit = step < 0 ? start - passes : start + passes;
  if (Chance(g.random, 3)) start = limit = forth::kLoopIdle;  // the idle mark of the loop cells
  Emit(code, std::to_string(limit));
  Emit(code, std::to_string(start));
  Emit(code, question ? "?do" : "do");
  code.loops.push_back(code.depth);
  ++code.nesting;
  AddStatements(g, code, Between(g.random, 1, 3));
  if (!Bug(g)) Settle(g, code, code.loops.back());
  if (plus) {
    Emit(code, std::to_string(step));
    Emit(code, "+loop");
  } else {
    Emit(code, "loop");
  }
  --code.nesting;
  code.loops.pop_back();
}

// Statements that see only the cells they push themselves (unless a bug reaches below):
// the cells under them, a loop's counter, stay as they were.
void AddHiddenStatements(Generator& g, Code& code, int count) {
  int below = code.depth;
  code.depth = 0;
  AddStatements(g, code, count);
  if (!Bug(g)) Settle(g, code, 0);
  code.depth += below;
}

// A counter bounds the indefinite loops: on the stack, or, where bugs may take it from
// there, in a variable of the loop's own, defined on a line before the code.
void AddIndefiniteLoop(Generator& g, Code& code) {
  int count = Between(g.random, 1, 4);
  if (g.bug_percent > 0 && Chance(g.random, 85)) {
    std::string counter = FreshName(g, "cnt");
    g.lines.push_back("0 variable " + counter);
    Emit(code, std::to_string(count) + " " + counter + " ! begin");
    ++code.nesting;
    AddHiddenStatements(g, code, Between(g.random, 1, 3));
    if (code.in_word && Chance(g.random, 30)) {
      Emit(code, "-1 " + counter + " +! " + counter + " @ 0= if exit then again");
    } else {
      Emit(code, "-1 " + counter + " +! " + counter + " @ 0= until");
    }
    --code.nesting;
    return;
  }
  int kind = Below(g.random, code.in_word ? 3 : 2);
  Emit(code, std::to_string(count));
  Emit(code, "begin");
  ++code.nesting;
  int start = ++code.depth;
  if (kind == 1) {
    Emit(code, "dup");
    Emit(code, "0>");
    Emit(code, "while");
  }
  AddHiddenStatements(g, code, Between(g.random, 1, 3));
  if (kind == 0) {
    Emit(code, "1- dup 0= until drop");
  } else if (kind == 1) {
    Emit(code, "1- repeat drop");
  } else {
    Emit(code, "1- dup 0= if drop exit then again");
  }
  code.depth = start - 1;
  --code.nesting;
}

void AddCase(Generator& g, Code& code) {
  Need(g, code, 1);
  Emit(code, "case");
  int start = std::max(1, code.depth);
  ++code.nesting;
  int clauses = Between(g.random, 1, 3);
  for (int k = 0; k < clauses; ++k) {
    Emit(code, std::to_string(Between(g.random, -1, 4)));
    Emit(code, "of");
    code.depth = start - 1;
    AddStatements(g, code, Between(g.random, 0, 2));
    if (!Bug(g)) Settle(g, code, start - 1);
    Emit(code, "endof");
  }
  code.depth = start;
  if (Chance(g.random, 60)) {
    AddStatements(g, code, Between(g.random, 1, 2));
    if (!Bug(g)) Settle(g, code, start);
  }
  Emit(code, "endcase");
  code.depth = start - 1;
  --code.nesting;
}

// >r ... r> around a few statements, r@ sometimes inside.
void AddReturnStackUse(Generator& g, Code& code) {
  Need(g, code, 1);
  Emit(code, ">r");
  Change(code, 1, -1);
  int start = code.depth;
  ++code.nesting;
  ++code.returns;
  AddStatements(g, code, Between(g.random, 0, 2));
  if (Chance(g.random, 40)) {
    Emit(code, "r@");
    Change(code, 0, 1);
  }
  if (!Bug(g)) Settle(g, code, start);
  Emit(code, "r>");
  Change(code, 0, 1);
  --code.returns;
  --code.nesting;
}

void AddAuxStackUse(Generator& g, Code& code) {
  Need(g, code, 1);
  Emit(code, ">aux");
  Change(code, 1, -1);
  int start = code.depth;
  AddStatements(g, code, Between(g.random, 0, 1));
  if (!Bug(g)) Settle(g, code, start);
  Emit(code, Chance(g.random, 80) ? "aux>" : "aux@ auxdrop");
  Change(code, 0, 1);
}

// What only a loop body has: i and j, leave, unloop and exit.
void AddLoopWord(Generator& g, Code& code) {
  int kind = Below(g.random, 5);
  if (kind <= 1 || code.depth != code.loops.back()) {
    Emit(code, code.loops.size() >= 2 && kind == 1 ? "j" : "i");
    Change(code, 0, 1);
    return;
  }
  AddFlag(g, code);
  Emit(code, "if");
  code.depth = std::max(0, code.depth - 1);
  if (kind == 2) {
    Emit(code, "leave");
  } else if (kind == 3 && code.in_word && (code.returns == 0 || Bug(g))) {
    for (std::size_t k = 0; k < code.loops.size(); ++k) Emit(code, "unloop");
    Emit(code, "exit");
  } else {
    // Without unloop: the loop stays busy, and the next run of the word goes on with it.
    Emit(code, code.in_word && (code.returns == 0 || Bug(g)) ? "exit" : "leave");
  }
  Emit(code, "then");
}

void AddSimple(Generator& g, Code& code) {
  int r = Below(g.random, 100);
  if (r < 16) {
    Emit(code, Number(g));
    Change(code, 0, 1);
  } else if (r < 28) {
    StackOp(g, code, PickOne(g.random, kUnary), 1, 0);
  } else if (r < 42) {
    StackOp(g, code, PickOne(g.random, kBinary), 2, -1);
  } else if (r < 54) {
    const StackWord& word = kShuffles[Below(g.random, sizeof kShuffles / sizeof kShuffles[0])];
    StackOp(g, code, word.name, word.need, word.delta);
  } else if (r < 57) {
    int n = Between(g.random, 0, 3);
    Need(g, code, n + 1);
    Emit(code, std::to_string(n));
    Emit(code, "pick");
    Change(code, n + 1, 1);
  } else if (r < 64) {
    AddOutput(g, code);
  } else if (r < 70) {
    AddVariableUse(g, code);
  } else if (r < 82) {
    AddCall(g, code);
  } else if (r < 85) {
    if (g.vectors.empty()) {
      AddCall(g, code);
      return;
    }
    Need(g, code, 1);
    Emit(code, PickOne(g.random, g.vectors));
    Emit(code, "@ execute");
  } else if (r < 89) {
    AddDivision(g, code);
  } else if (r < 91) {
    if (code.in_word) {
      Emit(code, Chance(g.random, 50) ? "s\" " + PickOne(g.random, kTexts) + "\" type"
                                      : "c\" " + PickOne(g.random, kTexts) + "\" count type");
    } else {
      Emit(code, "\" " + PickOne(g.random, kTexts) + "\" printstring");
    }
  } else if (r < 93 && Bug(g)) {
    if (Chance(g.random, 50)) {
      StackOp(g, code, "?dup", 1, 0);
    } else {
      AddBadAccess(g, code);
    }
  } else if (r < 95 && Bug(g) && Chance(g.random, 40)) {
    AddRawBranch(g, code);
  } else if (r < 96 && code.in_word && Chance(g.random, 30)) {
    Emit(code, Chance(g.random, 50) ? "[ 3 4 + ] literal" : "[ depth ] literal");
    Change(code, 0, 1);
  } else {
    Emit(code, Number(g));
    Change(code, 0, 1);
  }
}

void AddStatement(Generator& g, Code& code) {
  --code.room;
  bool control = code.nesting < 3 && code.room > 2 && (code.in_word || Chance(g.random, 5));
  int r = Below(g.random, 100);
  if (!code.loops.empty() && r < 14) {
    AddLoopWord(g, code);
  } else if (control && r < 30) {
    AddIf(g, code);
  } else if (control && r < 40) {
    AddDoLoop(g, code);
  } else if (control && r < 45) {
    AddIndefiniteLoop(g, code);
  } else if (control && r < 49) {
    AddCase(g, code);
  } else if (code.in_word && r < 51) {
    AddReturnStackUse(g, code);
  } else if (r < 54) {
    AddAuxStackUse(g, code);
  } else if (code.in_word && r < 55 && code.nesting > 0 && (code.returns == 0 || Bug(g))) {
    Emit(code, "exit");
  } else {
    AddSimple(g, code);
  }
}

}  // namespace

std::string FreshName(Generator& g, const char* prefix) { return prefix + std::to_string(++g.names); }

std::string Join(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

void Emit(Code& code, const std::string& token) { code.tokens.push_back(token); }

std::string Number(Generator& g) {
  // The cell limits, the loop cells' idle mark, what run-time words read where there is no
  // operand, and other values at edges.
  static const std::vector<std::string> kEdges = {"2147483647",
                                                  "-2147483648",
                                                  std::to_string(forth::kLoopIdle),
                                                  std::to_string(forth::kNoOperand),
                                                  "65535",
                                                  "-1",
                                                  "4294967295",
                                                  "0",
                                                  "256",
                                                  "1000000"};
  if (Chance(g.random, 8)) return PickOne(g.random, kEdges);
  return std::to_string(Between(g.random, -3, 12));
}

void Need(Generator& g, Code& code, int need) {
  if (code.depth >= need || Bug(g)) return;
  while (code.depth < need) {
    Emit(code, Number(g));
    ++code.depth;
  }
}

void Settle(Generator& g, Code& code, int target) {
  while (code.depth > target) {
    if (code.depth - target >= 2 && Chance(g.random, 30)) {
      Emit(code, "2drop");
      code.depth -= 2;
    } else {
      Emit(code, Chance(g.random, 85) ? "drop" : "nip");
      --code.depth;
    }
  }
  while (code.depth < target) {
    Emit(code, Number(g));
    ++code.depth;
  }
}

void AddStatements(Generator& g, Code& code, int count) {
  for (int k = 0; k < count && code.room > 0; ++k) AddStatement(g, code);
}

void AddFlag(Generator& g, Code& code) {
  int r = Below(g.random, code.loops.empty() ? 8 : 10);
  if (r < 2) {
    // dup Literal compare: a fused branch in the fast engine.
    Need(g, code, 1);
    Emit(code, "dup");
    Emit(code, std::to_string(Between(g.random, -1, 5)));
    Emit(code, PickOne(g.random, kComparisons));
    Change(code, 1, 1);
  } else if (r < 3) {
    Need(g, code, 2);
    Emit(code, "2dup");
    Emit(code, PickOne(g.random, kComparisons));
    Change(code, 2, 1);
  } else if (r < 4) {
    Need(g, code, 1);
    Emit(code, "dup");
    Emit(code, Chance(g.random, 50) ? "0=" : "0<");
    Change(code, 1, 1);
  } else if (r < 5) {
    Need(g, code, 2);
    Emit(code, PickOne(g.random, kComparisons));
    Change(code, 2, -1);
  } else if (r < 6) {
    Need(g, code, 1);
    Emit(code, std::to_string(Between(g.random, 0, 4)));
    Emit(code, PickOne(g.random, kComparisons));
    Change(code, 1, 0);
  } else if (r < 7 && !g.variables.empty()) {
    Emit(code, PickOne(g.random, g.variables));
    Emit(code, "@ 0=");
    Change(code, 0, 1);
  } else if (r < 8) {
    static const std::vector<std::string> kFlags = {"0", "1", "-1", "true", "false", "5"};
    Emit(code, PickOne(g.random, kFlags));
    Change(code, 0, 1);
  } else {
    Emit(code, "i");
    Emit(code, std::to_string(Between(g.random, 0, 4)));
    Emit(code, Chance(g.random, 50) ? PickOne(g.random, kComparisons) : "mod 0=");
    Change(code, 0, 1);
  }
}

Code MakeBody(Generator& g, int takes, int gives, int size, const std::string& self) {
  Code code;
  code.depth = takes;
  code.self = self;
  code.room = size * 2;
  AddStatements(g, code, size);
  if (gives >= 0 && !Bug(g)) Settle(g, code, gives);
  if (code.depth > 3 && !Bug(g)) Settle(g, code, Between(g.random, 0, 2));
  return code;
}

WordShape DefineWord(Generator& g, int takes, int gives, int size) {
  WordShape shape;
  shape.name = FreshName(g, "w");
  shape.takes = takes;
  Code code = MakeBody(g, takes, gives, size, shape.name);
  shape.gives = code.depth;
  g.lines.push_back(": " + shape.name + " " + Join(code.tokens) + " ;");
  g.words.push_back(shape);
  return shape;
}

std::string CallLine(Generator& g, const WordShape& word) {
  Code code;
  code.in_word = false;
  for (int k = 0; k < word.takes; ++k) {
    if (!Bug(g)) Emit(code, std::to_string(Between(g.random, -2, 9)));
  }
  Emit(code, word.name);
  if (Chance(g.random, 25)) {
    Emit(code, ".s");
  }
  for (int k = 0; k < word.gives; ++k) Emit(code, ".");
  if (Chance(g.random, 20)) Emit(code, "depth .");
  return Join(code.tokens);
}

}  // namespace differ
