// Episodes of a program: a few console lines that define words and use them. This file
// has the words and their calls, recursion (by recurse and through execute), errors deep
// in call chains, the stack caps, compile state switched by running words, immediate and
// postpone, evaluate, words that take their caller's return record, and tracing.
#include <algorithm>

#include "tests/differential/program_generator.h"

namespace differ {

namespace {

std::string SmallArgument(Generator& g) { return std::to_string(Between(g.random, 0, 9)); }

// Each new word may be called on the line that defines it or on a line of its own, so both a fresh
// definition in mid-line and one from an earlier line get run.
void AddWords(Generator& g) {
  int count = Between(g.random, 1, 3);
  for (int k = 0; k < count; ++k) {
    WordShape word = DefineWord(g, Between(g.random, 0, 3), -1, Between(g.random, 2, 7));
    if (Chance(g.random, 70)) {
      std::string call = CallLine(g, word);
      if (Chance(g.random, 40)) {
        g.lines.back() += "  " + call;
      } else {
        g.lines.push_back(call);
      }
    }
  }
  // The list is shared by the whole program, so the word picked can come from an earlier episode.
  // The test for an empty list comes first because Below needs at least one index to choose from.
  if (Chance(g.random, 40) && !g.words.empty()) {
    g.lines.push_back(
        CallLine(g, g.words[static_cast<std::size_t>(Below(g.random, static_cast<int>(g.words.size())))]));
  }
}

// A word whose branches need and leave different numbers of cells, called with about as
// many cells as the branch taken needs, by callers that go on using the stack after it.
void AddUnbalancedCallee(Generator& g) {
  // need is how deep the code reaches into the stack, not counting the flag that if takes. Cells
  // that are only read count too: 3 pick drop has need 4 although it leaves the depth as it was.
  struct Part {
    const char* code;
    int need;
  };
  static const Part kParts[] = {{"drop", 1},        {"drop drop", 2}, {"rot drop drop", 3}, {"", 0},
                                {"1", 0},           {"1 2", 0},       {"swap", 2},          {"nip", 2},
                                {"+", 2},           {"2drop 0", 2},   {"rot", 3},           {"2swap 2drop", 4},
                                {"3 pick drop", 4}, {"over +", 2},    {"rot drop", 3},      {"tuck 2drop", 2},
                                {"2over 2drop", 4}, {"-rot 2drop", 3}};
  constexpr int kPartCount = sizeof kParts / sizeof kParts[0];
  const Part& first = kParts[Below(g.random, kPartCount)];
  const Part& second = kParts[Below(g.random, kPartCount)];
  std::string callee = FreshName(g, "c");
  g.lines.push_back(": " + callee + " if " + first.code + " else " + second.code + " then ;");
  std::string user = FreshName(g, "u");
  static const std::vector<std::string> kUses = {"drop", "+", "dup *", ". .", "swap drop", "1+", "drop drop", "."};
  std::string use = PickOne(g.random, kUses);
  // In the loop only the first pass finds the flag typed at the console on top. Later passes hand
  // the callee whatever the pass before left, so the branch taken can change from pass to pass.
  if (Chance(g.random, 25)) {
    g.lines.back() += "  : " + user + " 3 0 do " + callee + " " + use + " loop ;";
  } else if (Chance(g.random, 20)) {
    std::string middle = FreshName(g, "u");
    g.lines.back() += "  : " + middle + " " + callee + " " + use + " ;  : " + user + " " + middle + " 7 ;";
  } else {
    g.lines.back() += "  : " + user + " " + callee + " " + use + " ;";
  }
  bool flag = Chance(g.random, 50);
  // One cell too few, just enough or one too many for the branch that the flag selects. With rot
  // drop drop (need 3) and an offset of -1 the line pushes two arguments and then the flag, and
  // the callee underflows if the stack was empty before.
  int args = std::max(0, (flag ? first.need : second.need) + Between(g.random, -1, 1));
  std::string line;
  for (int k = 0; k < args; ++k) line += SmallArgument(g) + " ";
  // The flag goes last because if takes it from the top. The sum after the call prints 3 only if
  // the rest of the line still runs.
  g.lines.push_back(line + (flag ? "1 " : "0 ") + user + "  1 2 + .");
  if (Chance(g.random, 50)) g.lines.push_back(".s depth .");
}

// An error a few calls deep: a fault, an underflow or a division by 0 in the innermost word.
void AddDeepError(Generator& g) {
  static const std::vector<std::string> kErrors = {
      "0 @",     "1 0 /", "drop drop drop",          "+ + +",    "12345 execute",
      "1 0 mod", "-8 c@", "r> r> r> drop drop drop", "swap rot", "2147483647 1+ 0 /"};
  std::string inner = FreshName(g, "e");
  // Generated code runs before the error, so the stack is not in the same state each time the
  // error is reached.
  Code before = MakeBody(g, 1, -1, Between(g.random, 0, 3), inner);
  g.lines.push_back(": " + inner + " " + Join(before.tokens) + " " + PickOne(g.random, kErrors) + " ;");
  std::string caller = inner;
  // Builds the chain from the inside out: each round defines a word that calls the one before and
  // then becomes the caller itself. With two rounds the console calls the second wrapper, which
  // calls the first, which calls the word with the error.
  for (int level = Between(g.random, 1, 4); level > 0; --level) {
    std::string next = FreshName(g, "e");
    switch (Below(g.random, 4)) {
      case 0:
        g.lines.push_back(": " + next + " 3 0 do i " + caller + " loop ;");
        break;
      case 1:
        // An argument of 0 skips the call, so the error may not happen at once. Called from the
        // loop form above, this word does nothing but leave 7 in the pass with i = 0 and goes
        // deeper in the pass with i = 1.
        g.lines.push_back(": " + next + " dup if " + caller + " else drop then 7 ;");
        break;
      case 2:
        g.lines.push_back(": " + next + " ['] " + caller + " execute 8 ;");
        break;
      default:
        g.lines.push_back(": " + next + " 5 swap " + caller + " 9 ;");
        break;
    }
    caller = next;
  }
  // The argument is what the wrappers test or pass down. The depth is asked for on a separate
  // line, which is read after the error has been handled and shows what was left on the stack.
  g.lines.push_back(SmallArgument(g) + " " + caller + " .s");
  g.lines.push_back("depth .");
}

void AddRecursion(Generator& g) {
  // 1048570 and 1048580 lie on either side of 1048576, the figure that the depths in AddCaps are
  // grouped around.
  static const std::vector<std::string> kDeep = {"1000", "100000", "1048570", "1048580", "2000000"};
  std::string f = FreshName(g, "r");
  std::string n = Chance(g.random, 88) ? std::to_string(Between(g.random, 0, 12)) : PickOne(g.random, kDeep);
  // Nine kinds, equally likely at first. Kinds 3 and 5 give up half of their share to kind 8,
  // which leaves them 1 in 18 each and makes kind 8 come up 2 times in 9.
  int kind = Below(g.random, 9);
  // Runaway recursion costs a million calls: less often.
  if ((kind == 3 || kind == 5) && Chance(g.random, 50)) kind = 8;
  switch (kind) {
    case 0:
      // Counts down to 0 on the way in and back up on the way out, so a run that is not cut short
      // prints n itself.
      g.lines.push_back(": " + f + " dup 0> if 1- recurse 1+ then ;  " + n + " " + f + " .");
      break;
    case 1: {
      static const std::vector<std::string> kEnds = {"0 @", "drop drop", "1 0 /", "r> drop", "leave", "+"};
      // The error sits at the bottom of n + 1 nested calls. The counter has been dropped by then,
      // so drop drop or + finds only what earlier lines left on the stack.
      g.lines.push_back(": " + f + " dup if 1- recurse else drop " + PickOne(g.random, kEnds) + " then ;");
      g.lines.push_back(n + " " + f + " .s");
      break;
    }
    case 2:
      // Fibonacci numbers: 10 gives 55. It draws its own small argument instead of using n,
      // because the number of calls grows exponentially and the deep values would never finish
      // within the budget.
      g.lines.push_back(": " + f + " dup 2 < if exit then dup 1- recurse swap 2 - recurse + ;  " +
                        std::to_string(Between(g.random, 0, 16)) + " " + f + " .");
      break;
    case 3: {
      // Some of these move only the return stack, while 1 recurse adds a data cell with every
      // call, so both stacks grow together.
      static const std::vector<std::string> kRunaway = {"recurse", "1 recurse", "dup recurse", "1+ recurse 1-",
                                                        "3 0 do recurse loop"};
      g.lines.push_back(": " + f + " " + PickOne(g.random, kRunaway) + " ;");
      g.lines.push_back(f + " depth .");
      break;
    }
    case 4: {
      // Through execute of an xt fetched from a variable.
      std::string v = FreshName(g, "fv");
      // The variable must exist before the word that reads it, and the xt can be stored only once
      // the word is finished, hence this order.
      g.lines.push_back("0 variable " + v + "  : " + f + " dup 0> if 1- " + v + " @ execute 1+ then ;  ' " + f + " " +
                        v + " !");
      g.lines.push_back(n + " " + f + " .");
      break;
    }
    case 5: {
      // Runaway through execute, then more on the same line.
      std::string v = FreshName(g, "xt");
      g.lines.push_back("0 variable " + v + "  : " + f + " " + v + " @ execute ;  ' " + f + " " + v + " !  " + f +
                        "  1 2 + .");
      break;
    }
    case 6: {
      // Two words calling each other, one of them through a vector.
      std::string v = FreshName(g, "ev");
      std::string other = FreshName(g, "r");
      // The first word is compiled before the second exists, so it can reach it only through the
      // variable. Each call takes 1 off the counter: 3 goes down as 2, 1, 0 through the two words
      // in turn, and 0 is printed.
      g.lines.push_back("0 variable " + v + "  : " + f + " dup 0> if 1- " + v + " @ execute then ;  : " + other +
                        " dup 0> if 1- " + f + " then ;  ' " + other + " " + v + " !");
      g.lines.push_back(n + " " + other + " . " + SmallArgument(g) + " " + f + " .");
      break;
    }
    case 7: {
      // recurse inside a loop: the inner run finds the loop of the outer one busy.
      static const std::vector<std::string> kLoops = {"2 0 do dup 1- recurse loop", "0 3 do dup 1- recurse -1 +loop",
                                                      "2 0 do i . loop 1- recurse",
                                                      "3 0 ?do i 1 = if leave then dup 1- recurse loop"};
      g.lines.push_back(": " + f + " dup 0> if " + PickOne(g.random, kLoops) + " then ;");
      // A small argument of its own, since several of the loops recurse more than once a level and
      // the calls multiply.
      g.lines.push_back(std::to_string(Between(g.random, 0, 4)) + " " + f + " .s");
      break;
    }
    default: {
      // A generated body around the recursive call, bounded by a counter in a variable.
      std::string v = FreshName(g, "n");
      g.variables.push_back(v);
      Code before = MakeBody(g, 0, 0, Between(g.random, 0, 3), f);
      Code after = MakeBody(g, 0, -1, Between(g.random, 0, 3), f);
      // The counter is in a variable because the generated code around the call may leave the
      // stack in any shape. It is lowered before the recursive call, so if nothing else changes
      // it, n = 2 gives three calls, the last of which does nothing.
      g.lines.push_back(n + " variable " + v + "  : " + f + " " + v + " @ 0> if -1 " + v + " +! " +
                        Join(before.tokens) + " recurse " + Join(after.tokens) + " then ;");
      g.lines.push_back(f + " .s depth .");
      break;
    }
  }
}

// Errors typed at the console, with and without the rest of the line.
void AddConsoleError(Generator& g) {
  // Many of these are words meant for the inside of a definition, or closing words with nothing
  // open. In -2147483648 -1 / the true quotient, 2147483648, is one more than a signed 32-bit cell
  // can hold.
  static const std::vector<std::string> kLines = {"1 0 /",
                                                  "0 @ 5 .",
                                                  "nosuch 1 .",
                                                  "r@ .",
                                                  "leave r@",
                                                  "exit r@",
                                                  "5 i .",
                                                  "7 j .",
                                                  "3 loop",
                                                  "4 unloop .s",
                                                  "1 2 3 ?rundo",
                                                  "0 9 9 if",
                                                  "drop",
                                                  "+ .",
                                                  "12345 execute",
                                                  "-2147483648 -1 /",
                                                  "create huge 2147483647 allot",
                                                  "1 >r r> .",
                                                  "r> . depth .",
                                                  ";",
                                                  "then",
                                                  "does>",
                                                  "3 rundoes>",
                                                  "class;",
                                                  "m;",
                                                  "structure;",
                                                  "-5 new-structure",
                                                  "aux> .",
                                                  "5 0 mod"};
  int count = Between(g.random, 1, 3);
  for (int k = 0; k < count; ++k) {
    // The added 11 . shows whether the rest of the line is still run after the error.
    g.lines.push_back(PickOne(g.random, kLines) + (Chance(g.random, 50) ? " 11 ." : ""));
  }
}

// The return stack at its cap and the data stack near its cap (the last episode: the
// full data stack stays).
void AddCaps(Generator& g, bool& last) {
  if (Chance(g.random, 70)) {
    static const std::vector<std::string> kDepths = {"1048574", "1048575", "1048576", "524288", "1048000"};
    std::string f = FreshName(g, "deep");
    // A depth of n makes n + 1 nested calls, because the call that finds 0 counts too: 1048575
    // gives 1048576 of them.
    g.lines.push_back(": " + f + " dup if 1- recurse 1+ then ;  " + PickOne(g.random, kDepths) + " " + f + " .");
    // The second word has nothing left to do after its inner call and ends in a fault at the
    // bottom, so the error is met at full depth instead of on the way back.
    g.lines.push_back(": " + f + "x dup if 1- " + f + "x else 0 @ then ;  " + PickOne(g.random, kDepths) + " " + f +
                      "x depth .");
    return;
  }
  // 16 cells a pass: the cap is 16777216 cells, 1048576 passes.
  std::string fill = FreshName(g, "fill");
  g.lines.push_back(": " + fill + " 0 do 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 loop ;");
  int room = Between(g.random, 0, 40);
  // Stops one to three passes short of the cap. With room = 0 it runs 1048575 passes and leaves 16
  // cells free; with room = 40 it runs 1048573 and leaves 48, less whatever was on the stack
  // before.
  g.lines.push_back(std::to_string(1048576 - 1 - room / 16) + " " + fill);
  std::string big = FreshName(g, "big");
  std::string pushes;
  // The pushes are compiled as one straight run without a loop, and there may be fewer or more of
  // them than the cells left free, so the cap can be met anywhere inside the word or not at all.
  for (int k = Between(g.random, 1, 300); k > 0; --k) pushes += Chance(g.random, 80) ? "1 " : "dup ";
  g.lines.push_back(": " + big + " " + pushes + ";  " + big + " depth .");
  g.lines.push_back("depth . 1 2 3 depth .");
  // Set only on this path; the return-stack variant above leaves a stack that later episodes can
  // use.
  last = true;
}

// Compile state switched on and off by running words, immediate words, postpone, literal.
void AddCompileState(Generator& g) {
  Code body = MakeBody(g, 1, 1, Between(g.random, 1, 3), "");
  std::string b = Join(body.tokens);
  std::string w = FreshName(g, "cs");
  switch (Below(g.random, 7)) {
    case 0:
      // Running the first word turns compilation on in the middle of the second. The [ on the next
      // line turns it off again; without it .s would be compiled instead of run.
      g.lines.push_back(": " + w + "on ] ;  : " + w + " " + w + "on " + b + " 3 ;");
      g.lines.push_back(SmallArgument(g) + " " + w + " [ .s");
      g.lines.push_back("depth . " + w + "on 5 [ .s");
      break;
    case 1:
      g.lines.push_back(": " + w + " 1 state ! " + b + " 4 ;  " + SmallArgument(g) + " " + w + " [ .s");
      g.lines.push_back("depth .");
      break;
    case 2:
      g.lines.push_back(": " + w + " " + b + " ; immediate");
      // The word is immediate, so it runs while this definition is being compiled. The number
      // before it is compiled, not pushed, and the body works on whatever the stack holds at that
      // moment.
      g.lines.push_back(": " + w + "u " + SmallArgument(g) + " " + w + " 7 ; " + w + "u .s");
      break;
    case 3:
      // The immediate word compiles dup + into its user, which therefore doubles its argument: 4
      // prints 8.
      g.lines.push_back(": " + w + " postpone dup postpone + ; immediate  : " + w + "u " + w + " ; " +
                        SmallArgument(g) + " " + w + "u .");
      break;
    case 4:
      // The if comes from the immediate word, while else and then stand in the user's own text.
      // The two calls print 2 for the flag 0 and 1 for the flag 1.
      g.lines.push_back(": " + w + " postpone if ; immediate  : " + w + "u " + w + " 1 else 2 then ;  0 " + w +
                        "u . 1 " + w + "u .");
      break;
    case 5:
      g.lines.push_back(": " + w + "i 0 state ! " + SmallArgument(g) + " " + b + " . 1 state ! ; immediate  : " + w +
                        " " + w + "i 7 . ; " + w);
      g.lines.push_back("' " + w + " decompile");
      break;
    default:
      // The body runs once, while the word is being defined, and literal compiles its result as a
      // constant.
      g.lines.push_back(": " + w + " [ " + SmallArgument(g) + " " + b + " ] literal ; " + w + " .s");
      g.lines.push_back(": " + w + "x ['] dup execute ; immediate : " + w + "y " + w + "x ; 3 " + w + "y .s");
      break;
  }
}

// Text without quotes for s" ... " evaluate.
std::string EvaluateText(Generator& g) {
  Code code;
  // The statements are generated as console code, although one case of AddEvaluate wraps them in a
  // definition.
  code.in_word = false;
  code.room = 6;
  AddStatements(g, code, Between(g.random, 1, 4));
  std::string text = Join(code.tokens);
  // A quote inside the text would end the surrounding s" string early and leave the rest to be
  // compiled as code, so such text is replaced by a fixed harmless sum.
  if (text.find('"') != std::string::npos) return "1 2 + .";
  return text;
}

void AddEvaluate(Generator& g) {
  std::string w = FreshName(g, "ev");
  switch (Below(g.random, 5)) {
    case 0:
      g.lines.push_back(": " + w + " s\" " + EvaluateText(g) + "\" evaluate ; " + w + " .s");
      break;
    case 1: {
      std::string defined = FreshName(g, "w");
      // The inner word does not exist until evaluate has run the text, so the outer word has to be
      // called before the inner name appears on the line.
      g.lines.push_back(": " + w + " s\" : " + defined + " " + EvaluateText(g) + " ;\" evaluate ; " + w + " " +
                        SmallArgument(g) + " " + defined + " .s");
      break;
    }
    case 2:
      // Two levels of evaluate: the outer text calls the word that supplies the inner text,
      // evaluates that, and must then carry on in its own text to reach the 4.
      g.lines.push_back(": " + w + " s\" " + EvaluateText(g) + "\" ; : " + w + "n s\" " + w + " evaluate 4\" ; " + w +
                        "n evaluate .s");
      break;
    case 3:
      // The text is the word's own name, so evaluate nests without end until some limit stops it;
      // 10 . shows whether the line goes on afterwards.
      g.lines.push_back(": " + w + " s\" " + w + "\" evaluate ; " + w + " 10 .");
      break;
    default:
      g.lines.push_back(": " + w + " 3 0 do s\" i . 1\" evaluate loop ; " + w + " .s");
      break;
  }
}

// Words that take, swap or drop their caller's return record.
void AddReturnRecords(Generator& g) {
  std::string w = FreshName(g, "rr");
  switch (Below(g.random, 5)) {
    case 0:
      // Dropping the record skips the rest of the direct caller: 2 is not printed, and control
      // goes on one level further out, which gives 1 3 4.
      g.lines.push_back(": " + w + " r> drop ;  : " + w + "a 1 . " + w + " 2 . ;  : " + w + "b " + w + "a 3 . ;  " + w +
                        "b 4 .");
      break;
    case 1:
      // The caller is left at i = 2 from inside its loop, with neither leave nor unloop, so the
      // loop is still unfinished when the outer word goes on.
      g.lines.push_back(": " + w + " r> drop ;  : " + w + "l 5 0 do i . i 2 = if " + w + " then loop 9 . ;  : " + w +
                        "c " + w + "l 4 . ;  " + w + "c 8 .");
      break;
    case 2:
      g.lines.push_back(": " + w + " r> >r ;  : " + w + "a 1 . " + w + " 2 . ;  " + w + "a 3 .");
      break;
    case 3:
      // With the two records swapped, the outer word's remainder runs before the inner one's, and
      // the console shows 2 1 3 instead of 1 2 3.
      g.lines.push_back(": " + w + " r> r> swap >r >r ;  : " + w + "i " + w + " 1 . ;  : " + w + "o " + w +
                        "i 2 . ;  " + w + "o 3 .");
      break;
    default:
      // Here a plain number lies where the end of the word expects a return record. The next line
      // does the reverse and leaves a record on the data stack.
      g.lines.push_back(": " + w + " 5 >r ;  : " + w + "c " + w + " 9 . ;  " + w + "c 10 .");
      g.lines.push_back(": " + w + "g r> ;  " + w + "g msize . depth .");
      break;
  }
}

void AddTrace(Generator& g) {
  WordShape word = DefineWord(g, 1, 1, Between(g.random, 1, 4));
  std::string w = FreshName(g, "tr");
  switch (Below(g.random, 3)) {
    case 0:
      g.lines.push_back("traceon " + SmallArgument(g) + " " + word.name + " . traceoff");
      break;
    case 1:
      // Tracing starts inside a word that is already running: the pass with i = 0 is not traced,
      // those with 1 and 2 are.
      g.lines.push_back(": " + w + " 3 0 do i 1 = if traceon then i " + word.name + " . loop traceoff ; " + w);
      break;
    default:
      g.lines.push_back(": " + w + " ['] traceon execute " + SmallArgument(g) + " " + word.name + " . traceoff ; " + w);
      break;
  }
}

}  // namespace

// Returns true when no episode may follow. Only AddCaps can cause that, and it is chosen for 2
// values of r in 100.
bool AddEpisode(Generator& g) {
  bool last = false;
  int r = Below(g.random, 100);
  if (r < 22) {
    AddWords(g);
  } else if (r < 28) {
    AddUnbalancedCallee(g);
  } else if (r < 34) {
    AddDeepError(g);
  } else if (r < 45) {
    AddRecursion(g);
  } else if (r < 51) {
    AddVectorEpisode(g);
  } else if (r < 55) {
    AddCreateEpisode(g);
  } else if (r < 60) {
    AddStructureEpisode(g);
  } else if (r < 69) {
    AddClassEpisode(g);
  } else if (r < 74) {
    AddStringEpisode(g);
  } else if (r < 78) {
    AddConsoleError(g);
  } else if (r < 80) {
    AddCaps(g, last);
  } else if (r < 86) {
    AddCompileState(g);
  } else if (r < 91) {
    AddEvaluate(g);
  } else if (r < 95) {
    AddReturnRecords(g);
  } else if (r < 97) {
    AddTrace(g);
  } else {
    // The last 3 values of r go to plain words as well, which brings their share to 25 in 100.
    AddWords(g);
  }
  return last;
}

std::vector<std::string> GenerateProgram(std::uint64_t seed) {
  Generator g;
  // The choices are drawn in sequence from this one state, so adding, removing or moving a draw
  // changes the program that a given seed stands for.
  g.random.state = seed;
  static const int kBugPercents[] = {0, 2, 5, 10, 25};
  // Drawn once for the whole program, so one program in five has a bug percentage of 0.
  g.bug_percent = kBugPercents[Below(g.random, 5)];
  // Underflows happen only on an empty stack: a word that empties it, called before some
  // episodes, takes away what the lines before left.
  std::string empty = FreshName(g, "empty");
  // ?do skips the loop when the depth is 0, where a plain do would enter it and drop from an empty
  // stack. With three cells the loop drops three times.
  g.lines.push_back(": " + empty + " depth 0 ?do drop loop ;");
  int episodes = Between(g.random, 1, 4);
  for (int k = 0; k < episodes; ++k) {
    if (k > 0 && Chance(g.random, 60)) g.lines.push_back(empty);
    // Ends the program at once, so neither the emptying word nor a bye comes after the full stack.
    if (AddEpisode(g)) return g.lines;
  }
  // Comes last because bye ends the session; in the longer form 2 . shows whether anything after
  // bye on its line still runs.
  if (Chance(g.random, 4)) g.lines.push_back(Chance(g.random, 50) ? "bye" : "1 . bye 2 .");
  return g.lines;
}

}  // namespace differ
