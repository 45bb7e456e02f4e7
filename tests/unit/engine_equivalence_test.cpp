// The two execution engines on the same programs: every inline operation and every
// superinstruction of the fast engine, run in a small word on prepared stacks (enough
// cells, too few, a nearly full stack), once by the reference engine alone and once with
// the fast engine on. Both runs must leave the same data, aux, float and return stacks,
// the same record popped last and current position, every byte of the address space
// alike, the same error state and the same text on the console, in the output file and
// in the trace file. The fast run must have compiled the word into the ops it is meant to
// exercise, so that a case cannot pass without the fast engine taking part.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/fast_code.h"
#include "system/forth_interpreter.h"

namespace forth {
namespace {

using Op = FastOpCode;

const char* OpName(Op op) {
#define FORTH_FAST_NAME(name, ...) #name,
  static const char* const kNames[] = {FORTH_FAST_OPS(FORTH_FAST_NAME)};
#undef FORTH_FAST_NAME
  return static_cast<std::size_t>(op) < std::size(kNames) ? kNames[static_cast<std::size_t>(op)] : "?";
}

// Definitions every case may use: a created buffer (its bytes set by the fixture), a
// constant, a variable, and a class with data, an array member, methods and a hook that
// runs a word while a method of the class is running (so `this` has an instance). The
// methods ending in k call a word (keep) that no copy holds, so their calls stay calls.
constexpr const char* kPrelude =
    "create buf 32 allot ;create 10 constant ten 3 variable v 0 variable hook-xt : keep >r r> ; "
    "class: Ctr public: [dword] n 4 [dwords] arr "
    "m: bump n @ 1 + n ! m; m: get n @ m; m: at arr @ m; m: hook hook-xt @ execute m; m: where n m; "
    "m: addn n @ + n ! m; m: bumpk n @ 1 + keep n ! m; m: getk n @ keep m; m: wherek n keep m; class; "
    "Ctr c c drop constant ctr-cd";

// The data stack before the run: `room` free cells are left below the cap (none filled
// when negative), then `text` runs at the console.
struct Prep {
  const char* text;
  long room = -1;
};

// One way of filling in a case: `word` replaces OP in the source; the fast code of t (and
// of what t calls) must contain every op of `ops`.
struct Variant {
  const char* word;
  std::vector<Op> ops;
};

struct Case {
  const char* id;
  const char* source;  // definitions, t among them; OP stands for the variant's word
  std::vector<Variant> variants;
  std::vector<Prep> stacks;
  const char* run = "t";  // the console text under test
};

const std::vector<Prep> kBinaryStacks = {{"3 4"},  {"4 3"}, {"-7 -7"}, {"2147483647 1"}, {"-2147483648 -1"},
                                         {"1 33"}, {"5"},   {""}};

// The cases are a table, one case to a few lines.
// clang-format off
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // ---- single inline operations
      {"binary", ": t OP ;",
       {{"+", {Op::kPlus}}, {"-", {Op::kMinus}}, {"*", {Op::kStar}}, {"and", {Op::kAnd}}, {"or", {Op::kOr}},
        {"xor", {Op::kXor}}, {"<", {Op::kLess}}, {">", {Op::kGreater}}, {"=", {Op::kEquals}},
        {"<>", {Op::kNotEquals}}, {"u<", {Op::kULess}}, {"<=", {Op::kLessEquals}}, {">=", {Op::kGreaterEquals}},
        {"max", {Op::kMax}}, {"min", {Op::kMin}}, {"lshift", {Op::kLShift}}, {"rshift", {Op::kRShift}}},
       kBinaryStacks},
      {"unary", ": t OP ;",
       {{"0=", {Op::kZeroEquals}}, {"0<", {Op::kZeroLess}}, {"0>", {Op::kZeroGreater}}, {"1+", {Op::kOnePlus}},
        {"1-", {Op::kOneMinus}}, {"2*", {Op::kTwoStar}}, {"negate", {Op::kNegate}}, {"cells", {Op::kCells}},
        {"cell+", {Op::kCellPlus}}, {"0<>", {Op::kZeroNotEquals}}, {"abs", {Op::kAbs}},
        {"2/", {Op::kTwoSlash}}, {"invert", {Op::kInvert}}},
       {{"0"}, {"-5"}, {"7"}, {"2147483647"}, {"-2147483648"}, {""}}},
      {"stack", ": t OP ;",
       {{"dup", {Op::kDup}}, {"drop", {Op::kDrop}}, {"swap", {Op::kSwap}}, {"over", {Op::kOver}},
        {"rot", {Op::kRot}}, {"nip", {Op::kNip}}, {"tuck", {Op::kTuck}}, {"2dup", {Op::kTwoDup}},
        {"2drop", {Op::kTwoDrop}}, {"nop", {Op::kNop}}, {"-rot", {Op::kMinusRot}}, {"2swap", {Op::kTwoSwap}},
        {"2over", {Op::kTwoOver}}, {"?dup", {Op::kQuestionDup}}, {"within", {Op::kWithin}}},
       {{"1 2 3 4"}, {"1 2 3"}, {"1 2"}, {"1"}, {""}, {"0"}, {"5 0 10"}, {"10 0 10"}, {"-1 10 0"}, {"1 2 3", 3},
        {"1 2 3", 4}, {"1 2 3", 5}}},
      {"fetch", ": t OP ;",
       {{"@", {Op::kFetch}}, {"c@", {Op::kCFetch}}, {"w@", {Op::kWFetch}}, {"2@", {Op::kTwoFetch}},
        {"count", {Op::kStringCount}}},
       {{"buf"}, {"buf 3 +"}, {"buf 31 +"}, {"v"}, {"base"}, {"0"}, {"1"}, {"-1"}, {"65535"}, {"1073807360"},
        {""}}},
      {"store", ": t OP ;",
       {{"!", {Op::kStore}}, {"c!", {Op::kCStore}}, {"+!", {Op::kPlusStore}}, {"w!", {Op::kWStore}},
        {"2!", {Op::kTwoStore}}},
       {{"-2 buf"}, {"300 buf 5 +"}, {"7 v"}, {"7 0"}, {"7 -1"}, {"7 65535"}, {"7 1073807360"}, {"buf"}, {""},
        {"16 base"}, {"1 state"}, {"1 2 buf 28 +"}, {"1 2 buf 29 +"}, {"5 7 base"}}},
      // A store into the compile state hands over at the element after it, which the
      // reference engine then compiles: the op skipping it (a Literal dropped) must not run.
      {"store_state_then", ": t 1 state ! [ 7 ] literal drop 4 ;", {{"", {Op::kStore, Op::kNop}}}, {{""}, {"1"}}},
      {"pick", ": t pick ;", {{"", {Op::kCallBuiltin}}},
       {{"1 2 3 0"}, {"1 2 3 2"}, {"1 2 3 3"}, {"1 2 3 -1"}, {"0"}, {""}}},
      {"value_words", ": t OP ;", {{"ten", {Op::kCallValue}}, {"v", {Op::kCallValue}}, {"buf", {Op::kCallValue}}},
       {{""}, {"1", 1}, {"1", 2}}},
      // A value word's cell fetched or stored (ten's is no address, and the number base
      // is watched: both keep their checks); a field word's add; a constant as an operand.
      {"value_access", "structure: pt +long px +long py structure; base constant radix : t OP ;",
       {{"v @", {Op::kFetchValue}}, {"v !", {Op::kStoreValue}}, {"ten @", {Op::kCallValue, Op::kFetch}},
        {"ten !", {Op::kCallValue, Op::kStore}}, {"py", {Op::kPlusLit}}, {"buf py @", {Op::kFetchValue}},
        {"radix @", {Op::kFetchValue}}, {"radix !", {Op::kCallValue, Op::kStore}}, {"ten +", {Op::kPlusLit}},
        {"ten mod", {Op::kModLit}}, {"ten < if 1 then", {Op::kLessLitBranch}}, {"ten drop", {Op::kNop}}},
       {{"5"}, {""}, {"5", 1}, {"5", 2}, {"16"}}},
      {"handler_calls", ": t OP ;",
       {{".", {Op::kCallBuiltin}}, {"/", {Op::kCallBuiltin}}, {">r r>", {Op::kToR, Op::kRFromPushed}},
        {">r r@ r> +", {Op::kToR, Op::kRFetchPushed, Op::kRFromPushed}}, {"r>", {Op::kRFrom}}, {"r@", {Op::kRFetch}},
        {"depth", {Op::kCallBuiltin}}, {"pick", {Op::kCallBuiltin}}},
       {{"7 0"}, {"7 2"}, {"7"}, {""}}},
      // r> and r@ of a record the word pushed run unchecked where no way from the >r passes
      // a call, a handler or another r>: also across branches and loops. A start where such a
      // record is on top (after a hand-over at /) must not reach the unchecked ops.
      {"pushed_records", ": inc >r r> 1+ ; : t OP ;",
       {{">r >r r@ r> r> -", {Op::kToR, Op::kRFetchPushed, Op::kRFromPushed}},
        {">r dup if r@ + then r>", {Op::kToR, Op::kRFetchPushed, Op::kRFromPushed}},
        {">r 3 0 do r@ + loop r> 2 0 do >r r@ r> + loop", {Op::kToR, Op::kRFetchPushed, Op::kRFromPushed}},
        {">r dup if inc then r>", {Op::kToR, Op::kRFrom}},
        {">r inc r>", {Op::kToR, Op::kRFrom}},
        {">r 3 @ drop r@ + r>", {Op::kToR, Op::kRFetchPushed, Op::kRFromPushed}},
        {">r r> r>", {Op::kToR, Op::kRFromPushed, Op::kRFrom}}},
       {{"7 2"}, {"7 0"}, {"7"}, {""}, {"7", 1}}},
      // ---- superinstructions
      {"literal_binary", ": t 3 OP ;",
       {{"+", {Op::kPlusLit}}, {"-", {Op::kMinusLit}}, {"*", {Op::kStarLit}}, {"and", {Op::kAndLit}},
        {"or", {Op::kOrLit}}, {"xor", {Op::kXorLit}}, {"<", {Op::kLessLit}}, {">", {Op::kGreaterLit}},
        {"=", {Op::kEqualsLit}}, {"<>", {Op::kNotEqualsLit}}},
       {{"4"}, {"3"}, {"-2147483648"}, {""}}},
      {"literal_pick", ": t OP pick ;",
       {{"1", {Op::kPickLit}}, {"2", {Op::kPickLit}}, {"0", {Op::kCallBuiltin}}, {"-1", {Op::kCallBuiltin}},
        {"1001", {Op::kCallBuiltin}}},
       {{"1 2 3"}, {"1 2"}, {"1"}, {""}}},
      {"literal_compare", ": t 3 OP ;",
       {{"u<", {Op::kULessLit}}, {"<=", {Op::kLessEqualsLit}}, {">=", {Op::kGreaterEqualsLit}},
        {"max", {Op::kMaxLit}}, {"min", {Op::kMinLit}}, {"lshift", {Op::kLShiftLit}}, {"rshift", {Op::kRShiftLit}}},
       {{"4"}, {"3"}, {"-1"}, {""}}},
      // A constant's structure field, fetched, stored and pushed; a literal sum.
      {"fold_offset",
       "structure: pair +long pa +long pb structure; pair new-structure constant pp "
       "0 constant nil : t OP ;",
       {{"pp pb @", {Op::kFetchValue}}, {"pp pb !", {Op::kStoreValue}}, {"pp pa", {Op::kCallValue}},
        {"nil pb @", {Op::kCallValue, Op::kFetch}}, {"5 3 +", {Op::kCallValue}}},
       {{"7"}, {""}, {"1", 1}}},
      {"fused_stack_and_compare", ": t OP ;",
       {{"drop drop", {Op::kDropN}}, {"7 mod", {Op::kModLit}}, {"2dup < if 1 then", {Op::kTwoDupLessBranch}},
        {"2dup > if 1 then", {Op::kTwoDupGreaterBranch}}, {"2dup = if 1 then", {Op::kTwoDupEqualsBranch}},
        {"2dup <> if 1 then", {Op::kTwoDupNotEqualsBranch}}, {"2dup u< if 1 then", {Op::kTwoDupULessBranch}}},
       {{"3 4"}, {"4 3"}, {"-7 -7"}, {"5"}, {""}}},
      {"drop_literal", ": t drop 7 ;", {{"", {Op::kDropLit}}}, {{"1 2"}, {"1"}, {""}, {"1", 1}}},
      {"compare_if", ": t OP if 1 else 2 then ;",
       {{"<", {Op::kLessBranch}}, {">", {Op::kGreaterBranch}}, {"=", {Op::kEqualsBranch}},
        {"<>", {Op::kNotEqualsBranch}}, {"u<", {Op::kULessBranch}}},
       {{"3 4"}, {"4 3"}, {"3 3"}, {"-1 3"}, {"3 -1"}, {"3"}, {""}}},
      {"zero_compare_if", ": t OP if 1 else 2 then ;",
       {{"0<", {Op::kLessLitBranch}}, {"0>", {Op::kGreaterLitBranch}}, {"0=", {Op::kEqualsLitBranch}},
        {"0<>", {Op::kNotEqualsLitBranch}}, {"dup 0<", {Op::kDupLessLitBranch}}, {"dup 0>", {Op::kDupGreaterLitBranch}},
        {"dup 0=", {Op::kDupEqualsLitBranch}}, {"dup 0<>", {Op::kDupNotEqualsLitBranch}}},
       {{"3"}, {"0"}, {"-3"}, {"-2147483648"}, {""}}},
      {"literal_compare_if", ": t 5 OP if 1 else 2 then ;",
       {{"<", {Op::kLessLitBranch}}, {">", {Op::kGreaterLitBranch}}, {"=", {Op::kEqualsLitBranch}},
        {"<>", {Op::kNotEqualsLitBranch}}, {"u<", {Op::kULessLitBranch}}},
       {{"3"}, {"5"}, {"7"}, {"-1"}, {""}}},
      {"dup_literal_compare_if", ": t dup 5 OP if 1 else 2 then ;",
       {{"<", {Op::kDupLessLitBranch}}, {">", {Op::kDupGreaterLitBranch}}, {"=", {Op::kDupEqualsLitBranch}},
        {"<>", {Op::kDupNotEqualsLitBranch}}, {"u<", {Op::kDupULessLitBranch}}},
       {{"3"}, {"5"}, {"7"}, {""}, {"3", 1}}},
      {"if_then", ": t if 1 then 2 ;", {{"", {Op::kBranchZero}}}, {{"0"}, {"-1"}, {""}, {"0", 1}}},
      // ---- loops
      {"do_loop", ": t 5 0 do i loop ;", {{"", {Op::kDoEntry, Op::kLoopIndex, Op::kLoop}}},
       {{""}, {"", 3}, {"", 1100}}},
      {"do_loop_stack", ": t do i loop ;", {{"", {Op::kLoop, Op::kLoopIndex}}},
       {{"3 0"}, {"0 3"}, {"2147483647 2147483645"}, {"3"}, {""}}},
      {"nested_loops", ": t 3 0 do 2 0 do i j + loop loop ;", {{"", {Op::kLoopIndex, Op::kLoopIndexPlus, Op::kLoop}}},
       {{""}}},
      {"index_plus", ": t 5 0 do i + loop ;", {{"", {Op::kLoopIndexPlus, Op::kLoop}}}, {{"0"}, {""}}},
      // An array's base and the index: one push of their sum.
      {"index_offset", ": t 4 0 do OP loop ;",
       {{"buf i + c@ +", {Op::kLoopIndexOffset}}, {"1 i + drop 7 buf i + c!", {Op::kLoopIndexOffset}},
        {"ten i + +", {Op::kLoopIndexOffset}}},
       {{"0"}, {""}, {"0", 1}}},
      {"plus_loop", ": t 10 0 do i 3 +loop ;", {{"", {Op::kPlusLoopLit, Op::kLoopIndex}}}, {{""}, {"1"}}},
      {"plus_loop_up", ": t ?do i 2 +loop ;", {{"", {Op::kQDoEntry, Op::kPlusLoopLit}}},
       {{"10 0"}, {"10 10"}, {"0"}, {""}}},
      {"plus_loop_down", ": t ?do i -3 +loop ;", {{"", {Op::kQDoEntry, Op::kPlusLoopLit}}},
       {{"0 10"}, {"10 10"}, {"10"}, {""}}},
      // The step from the stack; at the limit it stays there.
      {"plus_loop_step", ": t ?do i over +loop ;", {{"", {Op::kQDoEntry, Op::kPlusLoop}}},
       {{"2 10 0"}, {"-3 0 10"}, {"2 10 10"}, {"2 0"}, {""}}},
      {"plus_loop_at_limit", ": t 5 5 do 7 +loop 2 5 5 do 3 +loop ;", {{"", {Op::kPlusLoopLit}}}, {{""}, {"1", 1}}},
      {"plus_loop_step", ": t 10 1 do i +loop ;", {{"", {Op::kPlusLoop}}}, {{""}}},
      {"leave", ": t 10 0 do i 3 = if leave then i loop ;", {{"", {Op::kLoop, Op::kEqualsLitBranch, Op::kLeave}}},
       {{""}, {"1"}}},
      {"question_do", ": t ?do i loop ;", {{"", {Op::kQDoEntry, Op::kLoopIndex, Op::kLoop}}},
       {{"5 0"}, {"0 0"}, {"0 5"}, {"5"}, {""}}},
      // A skip at the largest cell: loop's step wraps and the body runs.
      {"question_do_wraps", ": t ?do i leave loop ;", {{"", {Op::kQDoEntry, Op::kLeave}}},
       {{"2147483647 2147483647"}, {"3 3"}, {"4 3"}}},
      // exit leaves the loop cells busy: the second run enters rundo on them.
      {"exit_from_loop", ": t 10 0 do i 3 = if exit then i loop ;", {{"", {Op::kDoEntry, Op::kLoop}}},
       {{""}}, "t t"},
      {"loop_pushes_at_cap", ": t 1100 0 do i loop ;", {{"", {Op::kLoopIndex}}},
       {{"", 1200}, {"", 1050}, {"", 1025}}},
      {"begin_while", ": t begin dup while 1- repeat ;", {{"", {Op::kDupBranchZero, Op::kJumpBack}}},
       {{"5"}, {"0"}, {""}}},
      {"dup_if", ": t dup if 1- then 3 ;", {{"", {Op::kDupBranchZero}}}, {{"5"}, {"0"}, {""}, {"5", 1}}},
      {"begin_while_compare", ": t begin dup 0> while 1- repeat ;", {{"", {Op::kZeroGreater, Op::kJumpBack}}},
       {{"5"}, {"-1"}, {""}}},
      {"until", ": t begin 1- dup 0< until ;", {{"", {Op::kBranchZeroBack}}}, {{"5"}, {"-7 1"}, {""}}},
      {"again_exit", ": t begin 1+ dup 5 > if exit then again ;",
       {{"", {Op::kDupGreaterLitBranch, Op::kJumpBack}}}, {{"0"}, {"9"}, {""}}},
      // leave goes on at the end test's Literal when the element before it is a call (the
      // record popped last is then the same); after a Literal step it hands over.
      {"leave_plus_loop", ": t 0 10 do i 4 < if leave then i OP +loop ;",
       {{"-3 1 *", {Op::kPlusLoop, Op::kLeave}}, {"-3", {Op::kPlusLoopLit}}}, {{""}, {"1"}}},
      {"case", ": t case 1 of 10 endof 2 of 20 endof 30 swap endcase ;", {{"", {Op::kOf, Op::kJump}}},
       {{"1"}, {"2"}, {"3"}, {"1 2"}, {""}}},
      {"exit", ": t dup 0< if exit then 1+ ;", {{"", {Op::kJump}}}, {{"-1"}, {"1"}, {""}}},
      // ---- calls
      {"calls", ": w1 1+ ; : u w1 depth drop ; : t u u ;", {{"", {Op::kCall, Op::kInlineEnter, Op::kOnePlus, Op::kEnd}}},
       {{"1"}, {""}}},
      // Calls of small words of built-ins run as copies of their code: faults, missing
      // cells, branches to the end, loops and stores in the copy.
      {"inline",
       ": f @ ; : g 2 + 1+ ; : h dup 1 and if exit then 2 * ; : lp 0 swap 0 do i + loop ; : sv ! ; "
       ": two dup 0< if drop 0 else 1+ then ; : fh f 1+ ; : fg fh two ; : e ; : t OP ;",
       {{"e e", {Op::kInlineEnter}}, {"['] e execute", {Op::kExecuteEnter}},
        {"f", {Op::kInlineEnter, Op::kFetch}}, {"g g", {Op::kInlineEnter, Op::kPlusLit, Op::kOnePlus}},
        {"h", {Op::kInlineEnter}}, {"lp", {Op::kInlineEnter, Op::kLoop}}, {"v sv v @", {Op::kInlineEnter, Op::kStore}},
        {"two two", {Op::kInlineEnter}}, {"fg", {Op::kInlineEnter, Op::kFetch}}},
       {{"buf"}, {"3"}, {"-3"}, {"0"}, {""}, {"1", 1}}},
      // An xt entered again, xts in turn, and the xt of a built-in between.
      // A small word's copy (u), and a word that runs as a call (ur).
      {"execute", ": u 1+ ; ' u constant ux ' dup constant dx : u2 2* ; ' u2 constant wx : ur >r r> 1+ ; : t OP ;",
       {{"['] u execute", {Op::kExecuteEnter, Op::kOnePlus}}, {"['] ur execute", {Op::kExecuteLit}},
        {"ux execute", {Op::kExecuteEnter, Op::kOnePlus}}, {"ux execute wx execute ux execute", {Op::kExecuteEnter}},
        {"dx execute", {Op::kExecute, Op::kFramePop}}, {"execute", {Op::kExecute}}},
       {{"1"}, {""}, {"1", 1}, {"1 ux"}, {"1 0"}, {"1 -1"}, {"1 buf"}}},
      // xts from the stack, one after another: the xt entered last, another word's, a
      // built-in's, none.
      {"execute_cache", ": u 1+ ; ' u constant ux ' dup constant dx : u2 2* ; ' u2 constant wx : t >r execute r> execute ;",
       {{"", {Op::kExecute, Op::kFramePop}}},
       {{"1 ux wx"}, {"1 ux ux"}, {"1 dx ux"}, {"1 wx dx"}, {"1 ux 0"}, {"1 ux"}, {""}}},
      // execute of an xt fetched from a variable: the xt it held when t was compiled runs as
      // a copy of its word; another xt (a built-in's, another word's) runs the execute op.
      // The code after it relies on the guarded word's effect: another word's is checked
      // there (u3 leaves a cell less).
      {"execute_vector", ": u 1+ ; ' u constant ux : u2 2* ; : u3 drop ; 0 variable vx ux vx ! : t OP ;",
       {{"vx @ execute", {Op::kExecuteGuard, Op::kOnePlus}},
        {"vx @ execute ['] dup vx ! vx @ execute ['] u2 vx ! vx @ execute ux vx !",
         {Op::kExecuteGuard, Op::kResumeCheck}},
        {"vx @ execute vx @ execute", {Op::kExecuteGuard}},
        {"['] u3 vx ! vx @ execute 5 + ux vx !", {Op::kExecuteGuard, Op::kResumeCheck}}},
       {{"1"}, {""}, {"1", 1}, {"1", 2}}},
      // A copy whose way on (after the case) was laid out before it: a Jump leads there.
      {"execute_copy_goes_on", ": u 1+ ; : t OP ;",
       {{"case 1 of endof ['] u execute endcase", {Op::kExecuteEnter, Op::kOf}},
        {"case 1 of endof u endcase", {Op::kInlineEnter, Op::kOf}}},
       {{"3"}, {"1"}, {""}, {"3", 1}}},
      // The executed word faults: its frame and execute's are in the dump.
      {"execute_fault", ": u @ ; ' u constant ux : ur >r r> @ ; : t OP ;",
       {{"['] u execute", {Op::kExecuteEnter, Op::kFetch}}, {"['] ur execute", {Op::kExecuteLit, Op::kPending}},
        {"ux execute", {Op::kExecute}}, {"['] u execute 1+", {Op::kExecuteEnter}}},
       {{"buf"}, {"0"}, {""}}},
      // Created words with does-parts: one that takes only the data; one that takes more,
      // which is called; one whose does-part faults and one that counts, which run as copies
      // of their does-parts; one that ends in a built-in, which is called; and one reached
      // by execute.
      {"does",
       ": cellvar create 1 cells allot does> ; cellvar hc : adder create 1 cells allot does> drop 5 + ; adder five "
       ": ptr create 1 cells allot does> @ @ ; ptr nowhere : shown create 1 cells allot does> @ . ; shown seven "
       ": counter create 1 cells allot does> dup @ 1+ swap ! ; counter hits "
       ": radix create 1 cells allot does> drop 16 swap ! ; radix hex16 base constant baddr : t OP ;",
       {{"3 hc +! hc @", {Op::kCallValue, Op::kPlusStore, Op::kFetchValue}}, {"hc", {Op::kCallValue}},
        {"five", {Op::kCallDoes}}, {"nowhere", {Op::kDoesEnter}}, {"hits hits hits", {Op::kDoesEnter, Op::kFetch}},
        {"baddr hex16 255 .", {Op::kDoesEnter, Op::kStore}},
        {"seven 1", {Op::kCallDoes}}},
       {{"1"}, {""}, {"1", 1}}},
      // A created word entered by execute: its DoesPart op, and the defining word's code.
      {"does_by_execute", ": adder create 1 cells allot does> drop 5 + ; adder five : t ['] five execute ;",
       {{"", {Op::kExecuteLit, Op::kDoesPart, Op::kHandover}}}, {{"1"}, {""}}},
      {"recurse", ": t dup if 1- recurse then ;", {{"", {Op::kRecurse}}}, {{"5"}, {"0"}, {""}}},
      {"recurse_multiply", ": t dup 1 > if dup 1- recurse * then ;", {{"", {Op::kRecurse, Op::kStar}}},
       {{"6"}, {"1"}, {""}}},
      // ---- objects
      {"methods", ": t c -: bumpk c -: bumpk c -: getk c -: wherek drop ;",
       {{"", {Op::kMethodCall, Op::kMethodCallLit, Op::kThisDataFetch, Op::kThisDataStore, Op::kThisData,
              Op::kMethodEnd}}},
       {{""}, {"1"}}},
      // A small method runs as a copy of its code, reading its instance as self; a hand-over
      // inside the copy (the missing operand of addn) first makes the call's scope.
      {"method_copies", "class: Idle public: m: idle m; class; Idle ob : t OP ;",
       {{"c -: bump c -: bump c -: get c -: where drop", {Op::kMethodEnterLit, Op::kSelfDataFetch,
                                                          Op::kSelfDataStore, Op::kSelfData}},
        {"ob -: idle ob -: idle", {Op::kMethodEnterLit}},
        {"c -: addn c -: get", {Op::kMethodEnterLit}}, {"c -: addn", {Op::kMethodEnterLit}}},
       {{""}, {"1"}, {"1 2"}}},
      // Methods of a class with a base: the scope pushes the instance onto both classes'
      // lists (the base part at offset 0; at 4, where the inherited method hands over).
      {"methods_with_bases",
       "class: P1 public: [dword] h m: hb h @ 1 + h ! m; class; "
       "class: C1 public: := P1 [dword] e m: tk e @ 1 + e ! hb m; class; C1 c1 "
       "class: C2 public: [dword] own := P1 m: tk2 own @ 1 + own ! hb m; class; C2 c2 "
       ": t c1 -: tk c1 -: tk c1 -: e @ c1 -: h @ OP ;",
       {{"", {Op::kMethodCallParts, Op::kThisDataFetch, Op::kThisDataStore}},
        {"c2 -: tk2 c2 -: own @ c2 -: h @", {Op::kMethodCallParts}}},
       {{""}, {"1"}}},
      // Copies of methods of a class with a base: the inherited member lies at its part's
      // offset; a hand-over inside (tk4's missing operands) makes both parts' scopes.
      {"method_copies_with_bases",
       "class: P1 public: [dword] h m: hb h @ 1 + h ! m; class; "
       "class: C3 public: := P1 [dword] f m: tk3 f @ 1 + f ! h @ 1 + h ! m; m: tk4 f @ + f ! h @ + h ! m; "
       "class; C3 c3 : t OP c3 -: f @ c3 -: h @ ;",
       {{"c3 -: tk3 c3 -: tk3", {Op::kMethodEnter, Op::kSelfDataFetch, Op::kSelfDataStore}},
        {"c3 -: tk4", {Op::kMethodEnter}}},
       {{""}, {"1"}, {"1 2"}}},
      // A method on an instance from the stack, as a copy and as a call; a bad address
      // faults inside the copy.
      {"method_at_address", ": t -> Ctr OP ;", {{"get", {Op::kMethodEnter}}, {"getk", {Op::kMethodCall}}},
       {{"c swap drop"}, {""}, {"0"}, {"-1"}, {"buf 30 +"}}},
      {"array_member", ": t c -: at ;", {{"", {Op::kMethodEnterLit, Op::kDataArray}}},
       {{"2"}, {"0"}, {"-1"}, {"100000000"}, {""}}},
      {"data_member", ": t c -: n ;", {{"", {Op::kPush, Op::kDataOffset}}}, {{""}}},
      // The method's handler asks for a word to run (execute): the method finishes in a
      // nested run of the reference engine, and its caller goes on after the call.
      {"execute_in_method", "' dup hook-xt ! : t c -: hook 5 ;", {{"", {Op::kMethodCall}}}, {{"1"}, {""}}},
      // this of Ctr in a method of another class, run while a method of Ctr runs, and
      // after it.
      {"this",
       "class: Peek public: m: peek [ ctr-cd ] literal this m; class; Peek pk "
       ": who pk -: peek ; ' who hook-xt ! : t c -: hook who ;",
       {{"", {Op::kMethodCall, Op::kThisLit}}}, {{""}, {"1", 2}}},
  };
  return cases;
}
// clang-format on

std::string Replace(std::string text, const std::string& word) {
  for (std::size_t at = text.find("OP"); at != std::string::npos; at = text.find("OP", at + word.size())) {
    text.replace(at, 2, word);
  }
  return text;
}

// One run: a case with one variant on one stack, its console text typed directly or
// inside a word calling it.
struct RunSpec {
  std::string name;
  std::string source;
  std::vector<Op> ops;
  Prep prep;
  std::string run;
  std::string word;  // the word run: t, or w calling it
};

void PrintTo(const RunSpec& run, std::ostream* out) { *out << run.name; }

// A run's name: the case, the op under test and the stack ("-7 3" reads m7_3, with the room
// left as r<n>); a variant index where the first op would not tell variants apart.
std::string StackName(const Prep& prep) {
  std::string name;
  for (const char* c = prep.text; *c != '\0'; ++c) {
    if (*c == ' ') {
      name += '_';
    } else if (*c == '-') {
      name += 'm';
    } else if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += *c;
    }
  }
  if (name.empty()) name = "empty";
  if (prep.room >= 0) name += "_r" + std::to_string(prep.room);
  return name;
}

std::string VariantName(const Case& c, std::size_t v) {
  const std::vector<Op>& ops = c.variants[v].ops;
  std::string name = ops.empty() ? "v" + std::to_string(v) : OpName(ops.front());
  for (std::size_t other = 0; other < c.variants.size(); ++other) {
    const std::vector<Op>& theirs = c.variants[other].ops;
    if (other != v && !theirs.empty() && !ops.empty() && theirs.front() == ops.front()) {
      return name + "_v" + std::to_string(v);
    }
  }
  return name;
}

std::vector<RunSpec> Runs() {
  std::vector<RunSpec> runs;
  for (const Case& c : Cases()) {
    for (std::size_t v = 0; v < c.variants.size(); ++v) {
      for (std::size_t s = 0; s < c.stacks.size(); ++s) {
        for (bool wrapped : {false, true}) {
          RunSpec r;
          r.name =
              std::string(c.id) + "_" + VariantName(c, v) + "_" + StackName(c.stacks[s]) + (wrapped ? "_called" : "");
          r.source = Replace(c.source, c.variants[v].word);
          if (wrapped) r.source += std::string(" : w ") + c.run + " ;";
          r.ops = c.variants[v].ops;
          r.prep = c.stacks[s];
          r.run = wrapped ? "w" : c.run;
          r.word = wrapped ? "w" : "t";
          runs.push_back(r);
        }
      }
    }
  }
  return runs;
}

std::string Describe(const ReturnRecord& record) {
  return (record.word ? "\"" + record.word->name + "\"" : std::string("null")) + ":" + std::to_string(record.index);
}

// Everything a run can leave behind that the language or its user can see.
struct Snapshot {
  std::vector<Cell> data;
  std::vector<Cell> aux;
  std::vector<double> floats;
  std::vector<std::string> returns;
  std::string last_popped;
  std::string position;
  std::vector<char> memory;     // every byte handed out in the address space
  std::vector<Cell> instances;  // the class's current instances
  bool error_flag = false;
  int error_code = 0;
  std::string last_message;
  int underflows = 0;
  Cell state = 0;
  std::string console;
  std::string output;
  std::string trace;
};

// The bytes handed out so far: the largest n for which [base, base + n) is valid.
std::uint32_t UsedBytes(const Memory& memory) {
  std::uint64_t low = 0;
  std::uint64_t high = kAddressSpaceSize;
  while (low < high) {
    std::uint64_t mid = (low + high + 1) / 2;
    if (memory.Valid(static_cast<Cell>(kAddressBase), static_cast<std::uint32_t>(mid))) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return static_cast<std::uint32_t>(low);
}

std::string Shown(const std::string& entry) { return entry; }
template <typename T>
std::string Shown(T entry) {
  std::ostringstream text;
  text << +entry;
  return text.str();
}

// Where a cell sequence first differs, with a few cells from there (the tops of stacks
// may hold 16 M cells).
template <typename T>
void CompareSequence(const char* what, const std::vector<T>& ref, const std::vector<T>& fast, std::ostream& out) {
  if (ref == fast) return;
  std::size_t at = 0;
  while (at < ref.size() && at < fast.size() && ref[at] == fast[at]) ++at;
  const std::size_t from = at > 4 ? at - 4 : 0;
  auto show = [from](const std::vector<T>& cells) {
    std::ostringstream text;
    text << cells.size() << " entries, from entry " << from << " (the bottom is 0):";
    for (std::size_t k = from; k < cells.size() && k < from + 12; ++k) text << " " << Shown(cells[k]);
    return text.str();
  };
  out << what << " differ\n  reference: " << show(ref) << "\n  fast:      " << show(fast) << "\n";
}

void CompareText(const char* what, const std::string& ref, const std::string& fast, std::ostream& out) {
  if (ref != fast) out << what << " differ\n  reference: \"" << ref << "\"\n  fast:      \"" << fast << "\"\n";
}

std::string Differences(const Snapshot& ref, const Snapshot& fast) {
  std::ostringstream out;
  CompareSequence("data stacks", ref.data, fast.data, out);
  CompareSequence("aux stacks", ref.aux, fast.aux, out);
  CompareSequence("float stacks", ref.floats, fast.floats, out);
  CompareSequence("return stacks", ref.returns, fast.returns, out);
  CompareText("last popped records", ref.last_popped, fast.last_popped, out);
  CompareText("current positions", ref.position, fast.position, out);
  if (ref.memory != fast.memory) {
    std::size_t at = 0;
    while (at < ref.memory.size() && at < fast.memory.size() && ref.memory[at] == fast.memory[at]) ++at;
    out << "memory differs: " << ref.memory.size() << " and " << fast.memory.size() << " bytes handed out, first "
        << "difference at address " << kAddressBase + at << "\n";
  }
  CompareSequence("current instances", ref.instances, fast.instances, out);
  if (ref.error_flag != fast.error_flag)
    out << "error flags differ: " << ref.error_flag << " " << fast.error_flag << "\n";
  if (ref.error_code != fast.error_code)
    out << "error codes differ: " << ref.error_code << " " << fast.error_code << "\n";
  CompareText("last error messages", ref.last_message, fast.last_message, out);
  if (ref.underflows != fast.underflows) out << "return underflow counts differ\n";
  if (ref.state != fast.state) out << "compile states differ: " << ref.state << " " << fast.state << "\n";
  CompareText("console output", ref.console, fast.console, out);
  CompareText("output files", ref.output, fast.output, out);
  CompareText("trace files", ref.trace, fast.trace, out);
  return out.str();
}

// One interpreter in console mode, its console and files kept by an in-memory host.
struct Side {
  MemoryHost host;
  std::unique_ptr<ForthInterpreter> in;

  explicit Side(bool fast) : in(std::make_unique<ForthInterpreter>()) {
    in->fast_engine = fast;
    in->AttachHost(host);
    in->SetConsoleMode(true);
  }

  bool Line(const std::string& text) { return in->InterpretText(text, "STDIN") != 0 && !in->ErrorFlag(); }
  Word* Find(const char* name) { return in->dictionary.FindWord(name); }

  Snapshot Take() {
    Snapshot s;
    s.data.assign(in->data.begin(), in->data.end());
    s.aux.assign(in->aux.begin(), in->aux.end());
    s.floats.assign(in->floats.begin(), in->floats.end());
    for (const ReturnRecord& record : in->returns) s.returns.push_back(Describe(record));
    s.last_popped = Describe(in->last_popped);
    s.position = Describe(in->current_position);
    std::uint32_t used = UsedBytes(in->memory);
    const char* bytes = in->memory.Bytes(static_cast<Cell>(kAddressBase), used);
    s.memory.assign(bytes, bytes + used);
    if (Word* cd = Find("ctr-cd"); cd && in->hooks.class_instances) {
      if (std::vector<Cell>* list = in->hooks.class_instances(*in, cd->elements[0].value)) s.instances = *list;
    }
    s.error_flag = in->ErrorFlag();
    s.error_code = in->errors.CurrentCode();
    s.last_message = in->errors.LastMessage();
    s.underflows = in->underflow_count;
    s.state = in->CompileState();
    in->FlushFiles();
    s.console = host.ConsoleText();
    s.output = host.FileText("InterpOut.txt");
    s.trace = host.FileText(in->TraceName());
    return s;
  }
};

// The ops reachable from the start of a word's fast code and of the code of the words and
// methods it calls, directly or not (past a hand-over: at the element after it).
void ReachableOps(const Word& word, std::set<const Word*>& words, std::set<Op>& found) {
  if (!word.fast || !words.insert(&word).second) return;
  const FastCode& code = *word.fast;
  std::vector<const FastOp*> todo = {code.At(0)};
  std::set<const FastOp*> seen;
  while (!todo.empty()) {
    const FastOp* op = todo.back();
    todo.pop_back();
    if (op == nullptr || !seen.insert(op).second) continue;
    found.insert(op->code);
    // Words entered otherwise than by a call element: an executed literal xt, a created
    // word, a does-part's defining word.
    if (op->code == Op::kExecuteLit || op->code == Op::kCallDoes || op->code == Op::kDoesPart) {
      ReachableOps(*op->a.word, words, found);
    }
    if (GoesOnAfter(op->code)) todo.push_back(op + 1);
    if (op->code == Op::kHandover && op->index + 1 < code.Elements()) todo.push_back(code.At(op->index + 1));
    todo.push_back(op->target);
  }
  for (const Element& e : word.elements) {
    if (e.kind == ElementKind::kWordCall || e.kind == ElementKind::kMethodCall) ReachableOps(*e.word, words, found);
  }
}

class EngineEquivalence : public ::testing::TestWithParam<RunSpec> {
 protected:
  // Prepares a side up to the run under test; a set-up that goes wrong is a fatal failure.
  static void Prepare(Side& side, const RunSpec& run) {
    ASSERT_TRUE(side.Line(kPrelude)) << side.host.ConsoleText();
    Word* buf = side.Find("buf");
    ASSERT_TRUE(buf && buf->elements.size() == 1);
    char* bytes = side.in->memory.Bytes(buf->elements[0].value, 32);
    for (int k = 0; k < 32; ++k) bytes[k] = static_cast<char>(k * 37 + 200);
    ASSERT_TRUE(side.Line(run.source)) << side.host.ConsoleText();
    if (run.prep.room >= 0) {
      // The cells below are all alike: written at once, as pushing 16 M cells one by one
      // is slow in the sanitizer build.
      ASSERT_TRUE(side.in->data.Empty());
      std::size_t cells = kDataStackCap - static_cast<std::size_t>(run.prep.room);
      std::memset(side.in->data.Bottom(), 0x11, cells * sizeof(Cell));
      side.in->data.SetTopPointer(side.in->data.Bottom() + cells);
    }
    ASSERT_TRUE(side.Line(run.prep.text)) << side.host.ConsoleText();
  }
};

TEST_P(EngineEquivalence, BothEnginesLeaveTheSameState) {
  const RunSpec& run = GetParam();
  Side reference(false);
  Side fast(true);
  Prepare(reference, run);
  Prepare(fast, run);
  if (HasFatalFailure()) return;
  reference.Line(run.run);
  fast.Line(run.run);

  std::string differences = Differences(reference.Take(), fast.Take());
  EXPECT_EQ(differences, "") << "after the common definitions, definitions: " << run.source
                             << "\nstack: " << run.prep.text
                             << (run.prep.room >= 0 ? " with " + std::to_string(run.prep.room) + " cells free before it"
                                                    : std::string())
                             << "\nrun: " << run.run;

  // The fast engine compiled the word run (t, or w calling it, which may have taken t's
  // work in) into the ops under test; the reference engine compiled nothing.
  Word* t_reference = reference.Find(run.word.c_str());
  Word* t_fast = fast.Find(run.word.c_str());
  ASSERT_TRUE(t_reference && t_fast);
  EXPECT_EQ(t_reference->fast, nullptr);
  ASSERT_NE(t_fast->fast, nullptr);
  std::set<const Word*> words;
  std::set<Op> ops;
  ReachableOps(*t_fast, words, ops);
  for (Op op : run.ops) EXPECT_TRUE(ops.count(op)) << run.word << "'s fast code has no " << OpName(op) << " op";
}

// A new op cannot go untested: every op is one a case must find in its fast code.
TEST(EngineEquivalenceCases, EveryOpHasACase) {
  std::set<Op> listed;
  for (const Case& c : Cases()) {
    for (const Variant& v : c.variants) listed.insert(v.ops.begin(), v.ops.end());
  }
  for (int k = 0; k < static_cast<int>(Op::kCount); ++k) {
    EXPECT_TRUE(listed.count(static_cast<Op>(k))) << "no case of the " << OpName(static_cast<Op>(k)) << " op";
  }
}

INSTANTIATE_TEST_SUITE_P(Ops, EngineEquivalence, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<RunSpec>& run) { return run.param.name; });

}  // namespace
}  // namespace forth
