// The built-in word set: one row per word, in the fixed order in which words enter the
// dictionary, with its immediate flag. Names that share a handler are one operation.
#include "core/forth_interpreter.h"
#include "core/system_words.h"
#include "objects/class_listing.h"
#include "objects/class_words.h"
#include "objects/instances.h"
#include "words/compiler/arithmetic.h"
#include "words/compiler/defining.h"
#include "words/compiler/output.h"
#include "words/compiler/vocabulary.h"
#include "words/library/logic.h"
#include "words/library/memory.h"
#include "words/library/strings.h"

namespace forth {

namespace {

constexpr bool I = true;   // immediate
constexpr bool N = false;  // not immediate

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
    // 61-80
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
    // 81-100
    {"-rot", MinusRot, N},
    // 101-120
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
    // 181-200
    {"msize", MSize, N},
    {"s\"", SQuote, I},
    {"c\"", CQuote, I},
    {"space", Space, N},
    {"spaces", Spaces, N},
    {"fill", Fill, N},
    {"move", Move, N},
    // 201-220
    {".s", DotS, N},
    {"'", Tick, N},
    {"execute", Execute, N},
    // 221-240
    {"immediate", Immediate, I},
    {"literal", Literal, I},
    {"[", LeftBracket, I},
    {"]", RightBracket, I},
    {"[']", BracketTick, I},
    {"cell", CellConstant, N},
    {"cell+", CellPlus, N},
    {"cells", Cells, N},
    {"chars", Chars, N},
    {"char+", OnePlus, N},
    {"true", True, N},
    {"false", False, N},
    // 261-280
    {"->", Arrow, I},
    // 281-300
    {"-:", L_DashDot, I},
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
    {"new", L_NewClass, N},
    {"delete", Delete, N},
    {"bye", Bye, N},
};

}  // namespace

const std::vector<Registration>& WordSet() { return kWordSet; }

}  // namespace forth
