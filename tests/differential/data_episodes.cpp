// Episodes about data: variables holding execution tokens that are changed between
// calls, create ... does> words, structures with fields added after a word used them,
// class hierarchies with constructors, destructors and methods, and string objects.
#include "tests/differential/program_generator.h"

namespace differ {

namespace {

std::string SmallArgument(Generator& g) { return std::to_string(Between(g.random, 0, 9)); }

// The text of a method, made like a word body with the class's members as cells and the
// methods defined before it callable.
std::string MethodText(Generator& g, const std::string& name, int size, WordShape& shape) {
  shape.name = name;
  shape.takes = 0;
  Code code = MakeBody(g, 0, -1, size, name);
  shape.gives = code.depth;
  return "m: " + name + " " + Join(code.tokens) + " m;";
}

}  // namespace

void AddVectorEpisode(Generator& g) {
  std::string v = FreshName(g, "xv");
  WordShape first = DefineWord(g, 1, 1, Between(g.random, 1, 4));
  WordShape second = DefineWord(g, 1, 1, Between(g.random, 1, 4));
  g.lines.push_back("0 variable " + v + "  ' " + first.name + " " + v + " !");
  static const std::vector<std::string> kBodies = {"@ execute", "@ execute 1+", "@ dup execute swap drop",
                                                   "@ execute dup ."};
  std::string caller = FreshName(g, "call");
  std::string body;
  switch (Below(g.random, 4)) {
    case 0:
      body = v + " " + PickOne(g.random, kBodies);
      break;
    case 1:
      body = "3 0 do " + v + " @ execute loop";
      break;
    case 2:
      body = "dup 0> if " + v + " @ execute then";
      break;
    default:
      body = v + " @ >r r@ execute r> drop";
      break;
  }
  g.lines.push_back(": " + caller + " " + body + " ;  " + SmallArgument(g) + " " + caller + " .");
  g.lines.push_back("' " + second.name + " " + v + " !  " + SmallArgument(g) + " " + caller + " .");
  switch (Below(g.random, 12)) {
    case 0:
      // The vector now names its caller: recursion through execute without end.
      g.lines.push_back("' " + caller + " " + v + " !  " + SmallArgument(g) + " " + caller + " depth .");
      return;
    case 1:
      g.lines.push_back("0 " + v + " !  " + SmallArgument(g) + " " + caller + " .s");
      return;
    case 2:
      g.lines.push_back("' dup " + v + " !  " + SmallArgument(g) + " " + caller + " .s");
      return;
    case 3:
      g.lines.push_back("' " + first.name + " " + v + " !  " + SmallArgument(g) + " " + caller + " .");
      break;
    default:
      break;
  }
  g.vectors.push_back(v);
  g.words.push_back(WordShape{caller, 1, 1});
}

void AddCreateEpisode(Generator& g) {
  std::string maker = FreshName(g, "mk");
  std::vector<std::string> bodies = {"", "@", "1 +", "dup @ 1+ over ! @", "@ 2*", "drop 7"};
  Code generated = MakeBody(g, 1, 1, Between(g.random, 1, 3), maker);
  bodies.push_back(Join(generated.tokens));
  int choice = Below(g.random, static_cast<int>(bodies.size()));
  std::string size = Chance(g.random, 90) ? std::to_string(Between(g.random, 0, 3) * 4 + 4) : "-1";
  std::string made = FreshName(g, "x");
  std::string other = FreshName(g, "x");
  std::string line = ": " + maker + " create " + size + " allot does> " + bodies[static_cast<std::size_t>(choice)] +
                     " ;  " + maker + " " + made + " " + maker + " " + other;
  if (Chance(g.random, 10))
    line = ": " + maker + " create does> @ ;  " + maker + " " + made + " " + maker + " " + other;
  g.lines.push_back(line);
  g.lines.push_back(SmallArgument(g) + " " + made + " ! " + made + " @ . " + other + " " + made + " - .");
  std::string user = FreshName(g, "ux");
  g.lines.push_back(": " + user + " 0 5 0 do " + made + " @ + " + other + " drop loop . ; " + user + " 9 " + made +
                    " ! " + user);
  if (choice == 0) {
    g.cells.push_back(made);
    g.cells.push_back(other);
  }
  if (Chance(g.random, 30)) {
    std::string buffer = FreshName(g, "buf");
    g.lines.push_back("create " + buffer + " " + std::to_string(Between(g.random, 4, 16)) + " allot ;create  " +
                      buffer + " msize .");
    g.cells.push_back(buffer);
  }
}

void AddStructureEpisode(Generator& g) {
  std::string s = FreshName(g, "s");
  std::string line = "structure: " + s;
  std::vector<std::string> longs;
  std::string array;
  for (int k = Between(g.random, 1, 4); k > 0; --k) {
    std::string field = FreshName(g, "f");
    switch (Below(g.random, 5)) {
      case 0:
        line += " +short " + field;
        break;
      case 1:
        line += " " + std::to_string(Between(g.random, 1, 5)) + " +char " + field;
        break;
      case 2:
        line += " " + std::to_string(Between(g.random, 1, 4)) + " +long[] " + field;
        array = field;
        break;
      default:
        line += " +long " + field;
        longs.push_back(field);
        break;
    }
  }
  bool closed = Chance(g.random, 92);
  if (closed) line += " structure;";
  g.lines.push_back(line);
  std::string p = FreshName(g, "p");
  g.lines.push_back(s + " . " + s + " new-structure constant " + p + "  " + p + " msize .");
  std::string user = FreshName(g, "us");
  g.lines.push_back(": " + user + " " + s + " new-structure msize ; " + user + " .");
  if (!longs.empty()) {
    const std::string& field = PickOne(g.random, longs);
    g.lines.push_back(SmallArgument(g) + " " + p + " " + field + " ! " + p + " " + field + " @ . 0 " + field + " .");
    g.cells.push_back(p + " " + field);
  }
  if (!array.empty()) g.lines.push_back(p + " 1 " + array + " " + p + " - .  7 " + p + " 0 " + array + " !");
  // Fields added after a word used the structure: its size literal is rewritten.
  if (Chance(g.random, 60)) {
    std::string late = FreshName(g, "f");
    g.lines.push_back("' " + s + " >aux +long " + late + " +short " + late + "s structure;");
    g.lines.push_back(user + " . " + s + " . 0 " + late + " . " + p + " " + late + " " + p + " - .");
  }
  if (!closed) g.lines.push_back("structure;");
}

void AddClassEpisode(Generator& g) {
  ClassShape base;
  base.name = FreshName(g, "K");
  std::vector<std::string> saved_cells = g.cells;
  std::size_t saved_words = g.words.size();
  std::string line = "class: " + base.name;
  if (Chance(g.random, 30)) line += " [dword] " + FreshName(g, "hid") + " m: " + FreshName(g, "hm") + " 1 . m;";
  line += " public:";
  for (int k = Between(g.random, 1, 3); k > 0; --k) {
    std::string member = FreshName(g, "m");
    line += " [dword] " + member;
    base.cells.push_back(member);
  }
  g.cells = base.cells;
  if (Chance(g.random, 70)) line += " m: " + base.name + " " + SmallArgument(g) + " " + base.cells[0] + " ! m;";
  if (Chance(g.random, 50)) line += " m: ~" + base.name + " .\" ~" + base.name + " \" m;";
  for (int k = Between(g.random, 1, 3); k > 0; --k) {
    WordShape method;
    line += " " + MethodText(g, FreshName(g, "get"), Between(g.random, 1, 4), method);
    base.methods.push_back(method);
    g.words.push_back(method);
  }
  line += " class;";
  g.lines.push_back(line);

  // A class derived from it, with its own members and methods using the inherited ones.
  ClassShape derived;
  derived.name = FreshName(g, "D");
  std::string member = FreshName(g, "m");
  derived.cells = base.cells;
  derived.cells.push_back(member);
  g.cells = derived.cells;
  // The base part first (at offset 0), or after an own member, where every access to an
  // inherited member or method adds the part's offset. Either way the inheritance is private.
  std::string text = "class: " + derived.name;
  if (Chance(g.random, 50)) {
    text += " := " + base.name + " public: [dword] " + member;
  } else {
    text += " public: [dword] " + member + " private: := " + base.name + " public:";
  }
  if (Chance(g.random, 60)) text += " m: " + derived.name + " " + SmallArgument(g) + " " + member + " ! m;";
  if (Chance(g.random, 40)) text += " m: ~" + derived.name + " .\" ~" + derived.name + " \" m;";
  derived.methods = base.methods;
  for (int k = Between(g.random, 1, 2); k > 0; --k) {
    WordShape method;
    text += " " + MethodText(g, FreshName(g, "all"), Between(g.random, 1, 4), method);
    derived.methods.push_back(method);
    g.words.push_back(method);
  }
  if (Chance(g.random, 30)) text += " m: me this m;";
  text += " class;";
  g.lines.push_back(text);
  g.words.resize(saved_words);
  g.cells = saved_cells;

  const ClassShape& used = Chance(g.random, 70) ? derived : base;
  const WordShape& method =
      used.methods[static_cast<std::size_t>(Below(g.random, static_cast<int>(used.methods.size())))];
  std::string object = FreshName(g, "o");
  g.lines.push_back("new " + used.name + " constant " + object + "  " + object + " -> " + used.name + " " +
                    method.name + " .s");
  std::string caller = FreshName(g, "mc");
  switch (Below(g.random, 4)) {
    case 0:
      g.lines.push_back(": " + caller + " 3 0 do " + object + " -> " + used.name + " " + method.name + " loop ; " +
                        caller + " .s");
      break;
    case 1: {
      std::string instance = FreshName(g, "i");
      g.lines.push_back(used.name + " " + instance + "  " + instance + " -: " + method.name + " .s");
      g.lines.push_back(": " + caller + " " + instance + " -: " + used.cells[0] + " @ " + instance +
                        " -: " + method.name + " ; " + caller + " .s");
      break;
    }
    case 2:
      g.lines.push_back(": " + caller + " ( a -- ) -> " + used.name + " " + used.cells.back() + " @ . ; " + object +
                        " " + caller + " 0 " + caller);
      break;
    default:
      g.lines.push_back(SmallArgument(g) + " " + object + " -> " + used.name + " " + used.cells[0] + " ! " + object +
                        " -> " + used.name + " " + PickOne(g.random, used.cells) + " @ .");
      break;
  }
  if (Chance(g.random, 40)) {
    g.lines.push_back(object + " delete " + object + " msize .");
    if (Chance(g.random, 30)) g.lines.push_back(object + " -> " + used.name + " " + method.name + " .s");
  }
  if (Chance(g.random, 15)) g.lines.push_back(": " + caller + "x " + object + " -> " + used.name + " nosuch ;");
  if (Chance(g.random, 15)) g.lines.push_back("(decompile)-class " + used.name);
  g.classes.push_back(used);
}

void AddStringEpisode(Generator& g) {
  static const std::vector<std::string> kTexts = {"abc", "de", "hello", "", "x y z", "12"};
  std::string a = FreshName(g, "str");
  std::string b = FreshName(g, "str");
  g.lines.push_back("\" " + PickOne(g.random, kTexts) + "\" string " + a + "  \" " + PickOne(g.random, kTexts) +
                    "\" string " + b);
  switch (Below(g.random, 6)) {
    case 0:
      g.lines.push_back(a + " " + b + " str+ printstring " + a + " " + b + " str== . " + b + " printstring");
      break;
    case 1: {
      std::string part = FreshName(g, "part");
      g.lines.push_back("\" \" string " + part + "  " + part + " " + a + " " +
                        std::to_string(Between(g.random, -1, 4)) + " " + std::to_string(Between(g.random, -1, 4)) +
                        " substr printstring");
      break;
    }
    case 2: {
      std::string user = FreshName(g, "sw");
      g.lines.push_back(": " + user + " 3 0 do " + a + " " + b + " str+ drop loop " + a + " printstring ; " + user +
                        " " + user);
      break;
    }
    case 3: {
      std::string buffer = FreshName(g, "cb");
      g.lines.push_back("10 char[]: " + buffer + "  " + a + " " + buffer + " str>cstr " + buffer + " char[]_len . " +
                        buffer + " 5 type " + buffer + " " + b + " cstr>str " + b + " printstring");
      break;
    }
    case 4: {
      std::string user = FreshName(g, "st");
      g.lines.push_back(": " + user + " s\" " + PickOne(g.random, kTexts) + "\" type c\" " + PickOne(g.random, kTexts) +
                        "\" count type <# 123 #s #> type ; " + user);
      break;
    }
    default:
      g.lines.push_back(a + " " + b + " str= printstring " + a + " 5 str+ " + b + " str==");
      break;
  }
  g.strings.push_back(a);
}

}  // namespace differ
