// Words and their elements. A built-in word is a Word whose body is one Primitive element;
// a user word holds the elements compiled from its definition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/forward.h"

namespace forth {

enum class ElementKind : std::uint32_t {
  kPrimitive = 0,      // calls a handler
  kWordCall = 1,       // runs a word
  kLiteral = 2,        // pushes a cell
  kStringLiteral = 3,  // pushes the handle of the string object the element owns
  kValueSet = 4,       // pushes the address of its own storage cell
  kMethodCall = 5,     // runs a method (a Word with an owning class)
  kClassDataRef = 6,   // resolves a data member on the current instance
};

// One step of a body: a kind and one operand (16 bytes).
struct Element {
  ElementKind kind = ElementKind::kLiteral;
  union {
    Handler handler;        // kPrimitive
    Word* word;             // kWordCall, kMethodCall
    Cell value;             // kLiteral; the string handle of kStringLiteral;
                            // the storage cell's address of kValueSet
    DataDescription* data;  // kClassDataRef
  };

  Element() : value(0) {}
  // clang-format off
  static Element Primitive(Handler h) { Element e; e.kind = ElementKind::kPrimitive; e.handler = h; return e; }
  static Element Call(Word* w) { Element e; e.kind = ElementKind::kWordCall; e.word = w; return e; }
  static Element Literal(Cell v) { Element e; e.kind = ElementKind::kLiteral; e.value = v; return e; }
  // A string literal's operand is the handle of a string object the element owns.
  static Element String(Cell handle) { Element e; e.kind = ElementKind::kStringLiteral; e.value = handle; return e; }
  // A value set's operand is the address of its storage cell in the address space.
  static Element ValueSet(Cell cell_address) { Element e; e.kind = ElementKind::kValueSet; e.value = cell_address; return e; }
  static Element MethodCall(Word* method) { Element e; e.kind = ElementKind::kMethodCall; e.word = method; return e; }
  static Element DataRef(DataDescription* d) { Element e; e.kind = ElementKind::kClassDataRef; e.data = d; return e; }
  // clang-format on
};
static_assert(sizeof(Element) == 16, "elements stay small: they are the inner interpreter's code");

inline constexpr std::uint32_t kImmediateFlag = 1;

// What run-time words read from an element of their caller that holds no operand.
inline constexpr Cell kNoOperand = 1001;
// The value both cells of a counted loop hold while the loop is idle.
inline constexpr Cell kLoopIdle = 1234567;
// Whether +loop runs its body again: the index moved from index to next without crossing
// the limit (from below it, next stays below; from above or at it, next stays at or above).
inline bool PlusLoopGoesOn(Cell index, Cell limit, Cell next) { return index < limit ? next < limit : next >= limit; }

// Built-in words whose common case the engines carry out themselves, with the same
// effects as the call (core/engine/inline_ops.h for the reference engine, which leaves those
// from kRunDo on to their handlers; core/engine/fast_engine.cpp); every other case (missing
// operands, an invalid address, a full stack, tracing, compiling) goes through the
// word's handler.
enum class InlineOp : std::uint8_t {
  kNone,
  kNop,
  kDup,
  kDrop,
  kSwap,
  kOver,
  kRot,
  kPlus,
  kMinus,
  kStar,
  kAnd,
  kOr,
  kXor,
  kLess,
  kGreater,
  kEquals,
  kNotEquals,
  kZeroEquals,
  kZeroLess,
  kOnePlus,
  kOneMinus,
  kFetch,
  kStore,
  kCFetch,
  kCStore,
  kRunIf,
  kRunElse,
  kRunUntil,
  kRunI,
  kRunLoop,
  kPlusRunLoop,
  kRecurse,
  kNip,
  kTuck,
  kTwoDup,
  kTwoDrop,
  kPick,
  kZeroGreater,
  kTwoStar,
  kNegate,
  kCells,
  kCellPlus,
  kPlusStore,
  kMod,
  kULess,
  kLessEquals,
  kGreaterEquals,
  kMax,
  kMin,
  kZeroNotEquals,
  kAbs,
  kLShift,
  kRShift,
  kTwoSlash,
  kInvert,
  // The fast engine's own from here on: the reference engine runs their handlers.
  kRunDo,
  kThis,
  kRunDoes,
  kToR,
  kRFrom,
  kRFetch,
  kMinusRot,
  kTwoSwap,
  kTwoOver,
  kQuestionDup,
  kWithin,
  kWFetch,
  kWStore,
  kTwoFetch,
  kTwoStore,
  kCount,
  kExecute,
  kRunExit,
  kRunLeave,
  kRunOf,
  kRunEndof,
  kQuestionRunDo,
};

// Whether the calls of a running word obey the compile state: while compiling, such a
// call compiles a call to its word into the word being defined, unless the word is
// immediate. Inside an immediate word every call runs even while compiling, and so does
// every call inside the words those calls run: the mode passes from caller to callee.
enum class RunMode : std::uint8_t { kObeyState, kRunWhileCompiling };

struct FastCode;
// Frees a word's threaded code (core/engine/fast_compile.cpp).
struct FastCodeDeleter {
  void operator()(FastCode* code) const;
};

// The effect on the data depth of a word's run that ends in the fast engine, when every
// way through it has the same: the depth was at least `need` before the run and changed by
// `delta`. Callers' code that relies on it is listed in the word's FastLinks.
struct FastEffect {
  bool known = false;
  std::uint32_t need = 0;
  int delta = 0;
  bool operator==(const FastEffect&) const = default;
};

// What the code of other words took from a word: its effect (the callers whose checks
// rely on it) and its one pushed value (the callers that pushed it themselves). The code
// of the users goes when what they took changes.
struct FastLinks {
  FastEffect effect;  // the effect of the word's last code
  std::vector<Word*> effect_users;
  std::vector<Word*> value_users;
  // How often the word's own elements changed after it was finished: a word that keeps
  // changing is left to the reference engine.
  std::uint32_t changes = 0;
};

struct Word {
  std::string name;
  std::uint32_t flags = 0;  // bit 0: immediate
  std::vector<Element> elements;
  // The handler when the body is exactly one Primitive element (a built-in word): lets
  // the inner interpreter call it without entering the word. Set when the word is added.
  Handler primitive = nullptr;
  // For some built-in words: the operation the inner interpreter runs inline.
  InlineOp op = InlineOp::kNone;
  // The word's execution token, issued when first asked for (0 until then).
  Cell xt = 0;
  // The fast engine's threaded code of the word, compiled at its first run, and what
  // other words' code took from it (core/engine/fast_code.h).
  std::unique_ptr<FastCode, FastCodeDeleter> fast;
  FastLinks links;
  // When the word became immediate (Interpreter::MakeImmediate), 0 when it was from the start.
  std::uint64_t immediate_since = 0;

  Word() = default;
  explicit Word(std::string n) : name(std::move(n)) {}
  virtual ~Word() = default;
  Word(Word&&) = default;
  Word& operator=(Word&&) = default;

  bool Immediate() const { return (flags & kImmediateFlag) != 0; }
  // Appends an element; whenever fewer than 10 slots remain free, the body grows by 20
  // slots or by half, whichever is more, so that a long body builds in linear time.
  void AddElement(const Element& e) {
    std::size_t capacity = elements.capacity();
    if (capacity - elements.size() < 10) elements.reserve(capacity + (capacity / 2 > 20 ? capacity / 2 : 20));
    elements.push_back(e);
  }
};

// The mode of the calls inside word, entered by a call in the given mode.
inline RunMode ModeInside(const Word& word, RunMode caller) {
  return word.Immediate() ? RunMode::kRunWhileCompiling : caller;
}

}  // namespace forth
