// The built-in word set: one row per word, in the fixed order in which words enter the
// dictionary, with its immediate flag. Names that share a handler are one operation.
#include <vector>

#include "core/forth_interpreter.h"
#include "core/system_words.h"
#include "objects/class_listing.h"
#include "objects/class_words.h"
#include "objects/instances.h"
#include "objects/object_system.h"
#include "words/compiler/arithmetic.h"
#include "words/compiler/case.h"
#include "words/compiler/compile_time.h"
#include "words/compiler/control.h"
#include "words/compiler/data_stack.h"
#include "words/compiler/defining.h"
#include "words/compiler/dictionary_words.h"
#include "words/compiler/double_arithmetic.h"
#include "words/compiler/execution.h"
#include "words/compiler/loops.h"
#include "words/compiler/number_base.h"
#include "words/compiler/output.h"
#include "words/compiler/parsing.h"
#include "words/library/aux_stack.h"
#include "words/library/files.h"
#include "words/library/floats.h"
#include "words/library/logic.h"
#include "words/library/memory.h"
#include "words/library/return_stack.h"
#include "words/library/strings.h"
#include "words/library/structures.h"
#include "words/library/time_and_date.h"
#include "words/library/trace_words.h"

namespace forth {

namespace {

using namespace words;  // the handlers

// A compile-time word needs this flag because it must act on the definition being built when its
// name is read, not become part of it. Control words therefore come in pairs of rows: `if` is
// immediate, while `runif`, the word it compiles a call to, is not and does its work when the
// finished word runs. Without the flag `if` itself would be compiled and no branch would be set
// up.
constexpr bool I = true;   // immediate
// A word with this flag runs at once while interpreting and is compiled into the definition while
// compiling. Where a definition needs the other behaviour there is a second, immediate row: `char`
// has `[char]`, and `'` has `[']`.
constexpr bool N = false;  // not immediate

// One row of the registration table.
struct Registration {
  const char* name;
  // The handler gets no hint of which row led to it, so rows may share one only when their
  // run-time action is identical. `runelse`, `runrepeat` and `runagain` all use RunElse, and
  // `runcase` is simply Drop. Such rows must still stay separate: compile-time words tell control
  // pairs apart by the word, not by the handler, and RunTimeWords has a field for each of these
  // names. Changing a shared handler changes every word that lists it, for instance OnePlus serves
  // both `1+` and `char+`.
  Handler handler;
  // The flag belongs to the row and cannot be inferred from the name: among the run-time words,
  // `rundoes>` and `runexit` are immediate, while `runif`, `runloop` and the rest are not.
  bool immediate;
};

// InstallBuiltIns walks these rows from first to last, so a row's position is the position at
// which its word is registered; insert or move rows only if nothing depends on that order, and
// keep the numbering comments in step. Being a vector, the table is filled during program
// start-up, before main; an interpreter built by a global object in another source file could run
// before that and find no rows. To add a word, add a row here, and add one to kInlineOps only if
// the inner interpreter has an inline case for its handler.
const std::vector<Registration> kWordSet = {
    // 1-20
    {":", Colon, I},
    {";", Semicolon, I},
    {"constant", Constant, N},
    {"variable", Variable, N},
    {"create", Create, N},
    {";create", SemicolonCreate, N},
    {"allot", Allot, N},
    {"rundoes>", RunDoes, I},
    {"does>", Does, I},
    {"postpone", Postpone, I},
    {"(", Paren, I},
    {"//", SlashSlash, I},
    {"\\", Backslash, I},
    {"\"", Quote, I},
    {".\"", DotQuote, I},
    {".", Dot, N},
    {"u.", UDot, N},
    {"d.", DDot, N},
    {"du.", DuDot, N},
    {"emit", Emit, N},
    // 21-40
    {"nop", Nop, N},
    {"cr", Cr, N},
    {"printstring", PrintString, N},
    {"type", Type, N},
    {"count", Count, N},
    {"word", ParseWord, N},
    {"runif", RunIf, N},
    {"if", If, I},
    {"runelse", RunElse, N},
    {"else", Else, I},
    {"runthen", Nop, N},
    {"then", Then, I},
    {"runbegin", Nop, N},
    {"begin", Begin, I},
    {"rununtil", RunUntil, N},
    {"until", Until, I},
    {"rundo", RunDo, N},
    {"do", Do, I},
    {"runloop", RunLoop, N},
    {"loop", Loop, I},
    // 41-60
    {"runi", RunI, N},
    {"i", LoopI, I},
    {"runj", RunI, N},
    {"j", LoopJ, I},
    {"runleave", RunLeave, N},
    {"leave", Leave, I},
    {"+runloop", PlusRunLoop, N},
    {"+loop", PlusLoop, I},
    {"?rundo", QuestionRunDo, N},
    {"?do", QuestionDo, I},
    {"rununloop", RunUnloop, N},
    {"unloop", Unloop, I},
    {"runwhile", RunUntil, N},
    {"while", While, I},
    {"runrepeat", RunElse, N},
    {"repeat", Repeat, I},
    {"runagain", RunElse, N},
    {"again", Again, I},
    {"runcase", Drop, N},
    {"case", Case, I},
    // 61-80
    {"runof", RunOf, N},
    {"of", Of, I},
    {"runendof", RunEndof, N},
    {"endof", Endof, I},
    {"runendcase", Nop, N},
    {"endcase", Endcase, I},
    {"runexit", RunExit, I},
    {"exit", Exit, I},
    {"recurse", Recurse, N},
    {"quit", Quit, N},
    {"depth", Depth, N},
    {"drop", Drop, N},
    {"over", Over, N},
    {"swap", Swap, N},
    {"dup", Dup, N},
    {"?dup", QuestionDup, N},
    {"rot", Rot, N},
    {">r", ToR, N},
    {"r>", RFrom, N},
    {"r@", RFetch, N},
    // 81-100
    {"nip", Nip, N},
    {"pick", Pick, N},
    {"tuck", Tuck, N},
    {"roll", Roll, N},
    {"-rot", MinusRot, N},
    {"2dup", TwoDup, N},
    {"2drop", TwoDrop, N},
    {"2swap", TwoSwap, N},
    {"2over", TwoOver, N},
    {"aux>", AuxFrom, N},
    {">aux", ToAux, N},
    {"auxswap", AuxSwap, N},
    {"auxover", AuxOver, N},
    {"auxdrop", AuxDrop, N},
    {"auxrot", AuxRot, N},
    {"-auxrot", MinusAuxRot, N},
    {"aux@", AuxFetch, N},
    {"auxnip", AuxNip, N},
    {"auxpick", AuxPick, N},
    {"auxtuck", AuxTuck, N},
    // 101-120
    {"auxroll", AuxRoll, N},
    {"aux2dup", AuxTwoDup, N},
    {"aux2drop", AuxTwoDrop, N},
    {"@", Fetch, N},
    {"!", Store, N},
    {"c!", CStore, N},
    {"c@", CFetch, N},
    {"w!", WStore, N},
    {"w@", WFetch, N},
    {"+!", PlusStore, N},
    {"2!", TwoStore, N},
    {"2@", TwoFetch, N},
    {"+", Plus, N},
    {"-", Minus, N},
    {"*", Star, N},
    {"*/", StarSlash, N},
    {"*/mod", StarSlashMod, N},
    {"/", Slash, N},
    {"1+", OnePlus, N},
    {"1-", OneMinus, N},
    // 121-140
    {"2*", TwoStar, N},
    {"2+", TwoPlus, N},
    {"2-", TwoMinus, N},
    {"2/", TwoSlash, N},
    {"abs", Abs, N},
    {"and", And, N},
    {"not", Invert, N},
    {"or", Or, N},
    {"xor", Xor, N},
    {"rshift", RShift, N},
    {"lshift", LShift, N},
    {"invert", Invert, N},
    {"base", BaseAddress, N},
    {"hex", Hex, N},
    {"decimal", Decimal, N},
    {"octal", Octal, N},
    {"fm/mod", FmSlashMod, N},
    {"sm/rem", SmSlashRem, N},
    {"s>d", SToD, N},
    {"m*", MStar, N},
    // 141-160
    {"um*", UmStar, N},
    {"um/mod", UmSlashMod, N},
    {"/mod", SlashMod, N},
    {"mod", Mod, N},
    {">number", ToNumber, N},
    {"d+", DPlus, N},
    {"dnegate", DNegate, N},
    {"d0<", DZeroLess, N},
    {"d-", DMinus, N},
    {"d0=", DZeroEquals, N},
    {"d2*", DTwoStar, N},
    {"d2/", DTwoSlash, N},
    {"dmax", DMax, N},
    {"dmin", DMin, N},
    {"max", Max, N},
    {"min", Min, N},
    {"negate", Negate, N},
    {"hold", Hold, N},
    {"sign", Sign, N},
    {"#s", NumberSignS, N},
    // 161-180
    {"#", NumberSign, N},
    {"<#", LessNumberSign, N},
    {"#>", NumberSignGreater, N},
    {"<", Less, N},
    {"u<", ULess, N},
    {"<>", NotEquals, N},
    {"==", Equals, N},
    {"=", Equals, N},
    {">", Greater, N},
    {"0<", ZeroLess, N},
    {"0=", ZeroEquals, N},
    {"0>", ZeroGreater, N},
    {"0<>", ZeroNotEquals, N},
    {">=", GreaterEquals, N},
    {"<=", LessEquals, N},
    {"within", Within, N},
    {"str=", StrAssign, N},
    {"str+", StrAppend, N},
    {"str==", StrEquals, N},
    {"substr", Substr, N},
    // 181-200
    {"string", String, N},
    {"str>cstr", StrToCstr, N},
    {"cstr>str", CstrToStr, N},
    {"char[]:", CharArray, N},
    {"char[]_len", CharArrayLength, N},
    {"delchar[]", DelCharArray, N},
    {"strcpy", Strcpy, N},
    {"strncpy", Strncpy, N},
    {"memcpy", Memcpy, N},
    {"memset", Memset, N},
    {"msize", MSize, N},
    {"bl", Bl, N},
    {"s\"", SQuote, I},
    {"c\"", CQuote, I},
    {"source", Source, N},
    {"space", Space, N},
    {"spaces", Spaces, N},
    {">in", ToIn, N},
    {"fill", Fill, N},
    {"move", Move, N},
    // 201-220
    {"traceon", TraceOn, N},
    {"traceoff", TraceOff, N},
    {"addtrace", AddTrace, N},
    {".s", DotS, N},
    {"structure:", StructureColon, N},
    {"new-structure", NewStructure, N},
    {"+char", PlusChar, N},
    {"+short", PlusShort, N},
    {"+long", PlusLong, N},
    {"+long[]", PlusLongArray, N},
    {"+short[]", PlusShortArray, N},
    {"+object[]", PlusObjectArray, N},
    {"structure;", AuxDrop, N},
    {"ReadEntireFile", ReadEntireFile, N},
    {"include", Include, N},
    {"time&date", TimeAndDate, N},
    {"find", Find, N},
    {"'", Tick, N},
    {"execute", Execute, N},
    {"decompile", Decompile, N},
    // 221-240
    {"immediate", Immediate, I},
    {"forth", Forth, I},
    {"vocabulary", DefineVocabulary, I},
    {"definitions", Definitions, I},
    {"literal", Literal, I},
    {"is-in-voc", IsInVoc, N},
    {"[", LeftBracket, I},
    {"]", RightBracket, I},
    {"[']", BracketTick, I},
    {"release", Release, N},
    {"cell", CellConstant, N},
    {"cell+", CellPlus, N},
    {"cells", Cells, N},
    {"chars", Chars, N},
    {"char+", OnePlus, N},
    {"true", True, N},
    {"false", False, N},
    {"f*", FStar, N},
    {"f+", FPlus, N},
    {"f-", FMinus, N},
    // 241-260
    {"f/", FSlash, N},
    {"d>f", DToF, N},
    {"f>d", FToD, N},
    {"f0<", FZeroLess, N},
    {"f0=", FZeroEquals, N},
    {"f<", FLess, N},
    {"f<=", FLessEquals, N},
    {"f>", FGreater, N},
    {"f>=", FGreaterEquals, N},
    {"fdrop", FDrop, N},
    {"fdup", FDup, N},
    {"fnip", FNip, N},
    {"froll", FRoll, N},
    {"fpick", FPick, N},
    {"fover", FOver, N},
    {"frot", FRot, N},
    {"-frot", MinusFRot, N},
    {"ftuck", FTuck, N},
    {"f**", FStarStar, N},
    {"fabs", FAbs, N},
    // 261-280
    {"facos", FACos, N},
    {"fcosh", FCosh, N},
    {"fcos", FCos, N},
    {"fasin", FASin, N},
    {"fsin", FSin, N},
    {"fsincos", FSinCos, N},
    {"fsinh", FSinh, N},
    {"fatan", FATan, N},
    {"ftan", FTan, N},
    {"ftanh", FTanh, N},
    {"fatan2", FATan2, N},
    {"fexp", FExp, N},
    {"fln", FLn, N},
    {"flog", FLog, N},
    {"fsqrt", FSqrt, N},
    {"f.", FDot, N},
    {"fmin", FMin, N},
    {"fmax", FMax, N},
    {"fnegate", FNegate, N},
    {"->", Arrow, I},
    // 281-300
    {"-:", MinusColon, I},
    {"class:", ClassColon, I},
    {"this", This, N},
    {"m;", MethodSemicolon, I},
    {"m:", MethodColon, I},
    {"[byte]", BracketByte, I},
    {"[bytes]", BracketBytes, I},
    {"[word]", BracketWord, I},
    {"[words]", BracketWords, I},
    {"[dword]", BracketDword, I},
    {"[dwords]", BracketDwords, I},
    {"[pointer]", BracketPointer, I},
    {"[pointers]", BracketPointers, I},
    {"[arrays]", BracketArrays, I},
    {"[class]", BracketClass, I},
    {"[classes]", BracketClasses, I},
    {"class;", ClassSemicolon, I},
    {"public:", PublicColon, I},
    {"private:", PrivateColon, I},
    {"protected:", PublicColon, I},
    // 301-309
    {"(decompile)-class", DecompileClass, I},
    {":=", ColonEquals, I},
    {"new", New, N},
    {"delete", Delete, N},
    {"state", State, N},
    {"bye", Bye, N},
    {"evaluate", Evaluate, N},
    {"[char]", BracketChar, I},
    {"char", Char, N},
};

// Built-in words whose common case the inner interpreter runs inline; their handlers
// still run for every other case.
const std::pair<Handler, InlineOp> kInlineOps[] = {
    {Nop, InlineOp::kNop},
    {Dup, InlineOp::kDup},
    {Drop, InlineOp::kDrop},
    {Swap, InlineOp::kSwap},
    {Over, InlineOp::kOver},
    {Rot, InlineOp::kRot},
    {Plus, InlineOp::kPlus},
    {Minus, InlineOp::kMinus},
    {Star, InlineOp::kStar},
    {And, InlineOp::kAnd},
    {Or, InlineOp::kOr},
    {Xor, InlineOp::kXor},
    {Less, InlineOp::kLess},
    {Greater, InlineOp::kGreater},
    {Equals, InlineOp::kEquals},
    {NotEquals, InlineOp::kNotEquals},
    {ZeroEquals, InlineOp::kZeroEquals},
    {ZeroLess, InlineOp::kZeroLess},
    {OnePlus, InlineOp::kOnePlus},
    {OneMinus, InlineOp::kOneMinus},
    {Fetch, InlineOp::kFetch},
    {Store, InlineOp::kStore},
    {CFetch, InlineOp::kCFetch},
    {CStore, InlineOp::kCStore},
    {RunIf, InlineOp::kRunIf},
    {RunElse, InlineOp::kRunElse},
    {RunUntil, InlineOp::kRunUntil},
    {RunI, InlineOp::kRunI},
    {RunLoop, InlineOp::kRunLoop},
    {PlusRunLoop, InlineOp::kPlusRunLoop},
    {Recurse, InlineOp::kRecurse},
    {Nip, InlineOp::kNip},
    {Tuck, InlineOp::kTuck},
    {TwoDup, InlineOp::kTwoDup},
    {TwoDrop, InlineOp::kTwoDrop},
    {Pick, InlineOp::kPick},
    {ZeroGreater, InlineOp::kZeroGreater},
    {TwoStar, InlineOp::kTwoStar},
    {Negate, InlineOp::kNegate},
    {Cells, InlineOp::kCells},
    {CellPlus, InlineOp::kCellPlus},
    {PlusStore, InlineOp::kPlusStore},
    {RunDo, InlineOp::kRunDo},
    {This, InlineOp::kThis},
    {Mod, InlineOp::kMod},
    {RunDoes, InlineOp::kRunDoes},
    {RunDoesPart, InlineOp::kDoesPart},
    {ToR, InlineOp::kToR},
    {RFrom, InlineOp::kRFrom},
    {RFetch, InlineOp::kRFetch},
};

}  // namespace

// Must finish before FindRunTimeWords is called on the same dictionary, since that function throws
// for the first name it cannot find. The two steps run in a fixed order, the object system first
// and then the whole table, so the class words such as `class:` and `m:` are registered only after
// InstallObjectSystem has returned.
void InstallBuiltIns(ForthInterpreter& interpreter) {
  InstallObjectSystem(interpreter);
  // Register takes the handler before the name, the reverse of the field order in Registration.
  // The name passed on is a string literal, so the pointer stays valid for the whole run of the
  // program.
  for (const Registration& row : kWordSet) interpreter.Register(row.handler, row.name, row.immediate);
}

// Maps a handler to the operation that the inner interpreter can run inline, or to kNone. Because
// the key is the handler and not the word, all names sharing a handler get the same operation:
// RunI gives kRunI for both `runi` and `runj`, and Drop gives kDrop for both `drop` and `runcase`.
// A word that needs inline treatment of its own therefore needs a handler of its own.
InlineOp InlineOpOf(Handler handler) {
  // A linear search over some fifty pairs, where the first match wins, so a second pair for the
  // same handler would have no effect. A pair need not belong to a named word: RunDoesPart is
  // listed here but has no row in kWordSet.
  for (const auto& [inline_handler, op] : kInlineOps) {
    if (inline_handler == handler) return op;
  }
  // The normal answer for a handler without an inline case, not an error. Slash, for example, has
  // a row in kWordSet but no pair here, so `/` yields kNone and is run through its handler.
  return InlineOp::kNone;
}

}  // namespace forth
