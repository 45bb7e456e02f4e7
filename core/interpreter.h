// The interpreter object: all state of a running system (stacks, dictionary, input,
// address space, output and trace files, error reporter) and the operations every word
// uses. Built-in words are free functions taking the Interpreter; they work only
// through what this header offers.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/block_registry.h"
#include "core/config.h"
#include "core/dictionary.h"
#include "core/engine/fast_engine.h"
#include "core/errors.h"
#include "core/handles.h"
#include "core/host.h"
#include "core/input.h"
#include "core/memory.h"
#include "core/object_hooks.h"
#include "core/return_record.h"
#include "core/run_time_words.h"
#include "core/stacks.h"
#include "core/tracer.h"
#include "core/trap.h"
#include "core/word.h"

namespace forth {

// A call element whose return record is pushed and not yet popped: its callee not yet
// entered, or a built-in (builtin) whose handler runs without an activation of its own.
// A fault inside it pops the record, and the report names that built-in, if any, else the
// running word.
struct OpenCall {
  bool open = false;
  Word* builtin = nullptr;
};

// Where the element loop goes on when it takes over (from the fast engine, or in a nested
// run that finishes a method): at an element; after a built-in's handler returned, its
// record still on the return stack; after a method call returned; or with the fault a
// handler raised, reported as the loop's own. kNotRun: the fast engine did not start.
enum class Resume { kElement, kAfterHandler, kAfterMethod, kFault, kNotRun };

// Where a run of the element loop starts: at the element of current_position (or
// index), after a built-in's handler returned (its record on the return stack), after
// a method call returned, or with a fault the handler raised, to be reported as the
// loop's own. An interrupt unwinds the return stack to return_depth (SIZE_MAX: the
// depth at the start). extra_records: records above the frames at the start (the
// built-in's), for the fast engine's count.
struct LoopStart {
  Resume kind = Resume::kElement;
  Word* callee = nullptr;
  std::exception_ptr fault;
  UCell index = UINT32_MAX;
  std::size_t extra_records = 0;
  std::size_t return_depth = SIZE_MAX;
};

// Throws a Fault when the host stack is nearly exhausted, or levels (the handlers
// running) exceed what it is sure to hold: host code that nests a run of the element loop
// calls it first.
void CheckHostStack(std::uint32_t levels);

// Counts a running handler for the time it runs (CheckHostStack's levels).
struct HandlerNesting {
  std::uint32_t& depth;
  explicit HandlerNesting(std::uint32_t& d) : depth(d) { ++depth; }
  ~HandlerNesting() { --depth; }
  HandlerNesting(const HandlerNesting&) = delete;
  HandlerNesting& operator=(const HandlerNesting&) = delete;
};

class Interpreter {
 public:
  Interpreter();
  virtual ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // ---- Stacks. Pops apply the missing-operand rule: an empty stack reports the
  // underflow with the running word's name and yields 0.
  void PushData(Cell value) { data.Push(value); }
  Cell PopData() { return data.Empty() ? MissingData() : data.Pop(); }
  // Pops an operand that the word reads or writes through; false when it was missing:
  // the underflow is reported, and the 0 that stands in for it must not be used.
  bool PopOperand(Cell& value) {
    bool present = !data.Empty();
    value = PopData();
    return present;
  }
  // PopOperand for ( a b ): b, the top, first; true when both were present.
  bool PopOperands(Cell& a, Cell& b) {
    bool present = PopOperand(b);
    return PopOperand(a) && present;
  }
  void PushDouble(DCell value);
  DCell PopDouble();
  void PushAux(Cell value) { aux.Push(value); }
  Cell PopAux();
  void PushFloat(double value) { floats.Push(value); }
  double PopFloat();
  void PushReturn(ReturnRecord record) { returns.Push(record); }
  ReturnRecord PopReturn() {
    if (returns.Empty()) [[unlikely]]
      return ReturnUnderflow();
    last_popped = returns.Pop();
    return last_popped;
  }
  // The record at depth pos (0 is the top); out of range: error 17 and last_popped.
  ReturnRecord PeekReturn(Cell pos) {
    if (static_cast<UCell>(pos) >= returns.Size()) [[unlikely]]
      return BadPosition("bad stack pos get");
    return returns.At(static_cast<std::size_t>(pos));
  }
  void PokeReturn(Cell pos, ReturnRecord record) {
    if (static_cast<UCell>(pos) >= returns.Size()) [[unlikely]] {
      BadPosition("bad stack pos set");
      return;
    }
    returns.At(static_cast<std::size_t>(pos)) = record;
  }
  Cell RDepth() const { return static_cast<Cell>(returns.Size()); }

  // ---- Blocks and cells of the address space.
  Cell AllocateBlock(std::uint32_t kind, std::uint32_t n, Cell extra) { return blocks.Allocate(kind, n, extra); }
  const BlockRecord* FindBlock(Cell address) const { return blocks.Find(address); }
  int ReleaseBlock(Cell address, std::uint32_t kind) { return blocks.Release(address, kind); }
  // The storage cell of a ValueSet element, holding value.
  Cell NewValueCell(Cell value);
  // The string object a handle names; a cell that names none is a fault.
  std::string& StringAt(Cell handle);
  // Execution tokens.
  Cell XtOf(Word& word);
  Word* WordFromXt(Cell xt) const { return static_cast<Word*>(handles.Get(xt, HandleKind::kWord)); }
  // The word an execution token names; a cell that names none is a fault.
  Word& WordAt(Cell xt);

  // The interpreter cells whose addresses words hand out.
  Cell Base() const { return *base_cell_; }
  void SetBase(Cell value) { *base_cell_ = value; }
  Cell CompileState() const { return *state_cell_; }
  void SetCompileState(Cell value) { *state_cell_ = value; }
  Cell InputOffset() const { return *input_offset_cell_; }
  void SetInputOffset(Cell value) { *input_offset_cell_ = value; }
  Cell BaseAddress() const { return kAddressBase + kBaseOffset; }
  Cell StateAddress() const { return kAddressBase + kStateOffset; }
  Cell InputOffsetAddress() const { return kAddressBase + kInputOffsetOffset; }
  // Pictured output: 120-byte digit area, 120-byte result area, count cell, active byte.
  Cell PictureAddress() const { return kAddressBase + kPictureOffset; }
  // The word buffer of `word`: four slots of a count cell, up to 300 characters, a
  // blank and a NUL (306 bytes, rounded up to keep the count cells aligned).
  static constexpr std::uint32_t kWordSlots = 4;
  static constexpr std::uint32_t kWordSlotSize = 308;
  Cell WordBufferAddress() const { return kAddressBase + kWordBufferOffset; }
  int word_buffer_slot = 0;
  // The string object an interpreted `"` fills.
  Cell scratch_string = 0;

  // ---- Compiling: building compiling_word_, the word being defined. These do not
  // check that there is one; callers run them only while compiling.
  Word* compiling_word() { return compiling_word_.get(); }
  void BeginWord(std::string name);
  void CompileElement(const Element& element);  // appends a copy
  // With no compiling_word_ (`]` typed outside a definition) nothing is appended.
  void CompileLiteral(Cell value) { Append(Element::Literal(value)); }
  void CompileValueSet(Cell value);
  // The element owns the string object from now on.
  void CompileString(Cell handle);
  void CompileWordCall(Word& word) { Append(Element::Call(&word)); }
  void CompileMethodCall(Word* method) { Append(Element::MethodCall(method)); }
  void CompileDataRef(DataDescription* member) { Append(Element::DataRef(member)); }
  // Adds compiling_word_ to the dictionary; there is none afterwards. Returns the
  // table record (nullptr when there was no compiling_word_).
  Word* FinishWord();
  // Takes compiling_word_ away without adding it (a method body, a dropped word).
  std::unique_ptr<Word> TakeCompilingWord() { return std::move(compiling_word_); }
  // Destroys compiling_word_ and what its elements own.
  void DiscardCompilingWord();
  Cell LastElementIndex() const {
    return compiling_word_ ? static_cast<Cell>(compiling_word_->elements.size()) - 1 : -1;
  }
  // The operand of a Literal or ValueSet element (a ValueSet's lives in its cell); other
  // elements have none and give fallback.
  Cell OperandOf(const Element& element, Cell fallback) const {
    if (element.kind == ElementKind::kLiteral) return element.value;
    if (element.kind == ElementKind::kValueSet) return memory.FetchCell(element.value);
    return fallback;
  }
  // Sets the operand of a Literal or ValueSet element; false for other kinds. A Literal
  // of a finished word is changed through StoreOperandAt, which drops the code built on it.
  bool SetOperand(Element& element, Cell value) {
    if (element.kind == ElementKind::kLiteral) {
      element.value = value;
      return true;
    }
    if (element.kind == ElementKind::kValueSet) {
      memory.StoreCell(element.value, value);
      return true;
    }
    return false;
  }
  // The elements of a finished word changed: its threaded code goes, and so does the code
  // of the words that took its value in.
  void ElementsChanged(Word& word);
  // Makes a word immediate. Fast-engine frames entered before keep the mode they had.
  void MakeImmediate(Word& word);
  // Patches element index of compiling_word_ when it is a Literal or ValueSet.
  void Patch(Cell index, Cell value);
  // Control pairs on the aux stack (a value below its marker): the value under the n-th
  // marker equal to m1 or m2, from the top; -1 when there is none.
  Cell FindControlPair(Cell m1, Cell m2, int n) const;
  // The same search for m alone; the pair found is removed.
  Cell RemoveControlPair(Cell m, int n);
  // The marker of a structure's control pairs: the execution token of its run-time word.
  Cell MarkerOf(Word* run_time_word) { return XtOf(*run_time_word); }
  // Compiles a call to a run-time word (one of run_time) and returns the call's index.
  Cell CompileRunTime(Word* run_time_word) {
    CompileWordCall(*run_time_word);
    return LastElementIndex();
  }

  // ---- Branching at run time (core/branching.cpp). Run-time words branch by rewriting
  // their caller's return record (depth 0 while a built-in runs), which the inner
  // interpreter follows when the built-in returns.
  // The caller continues after element target.
  void JumpTo(Cell target);
  // The operand of element index of word (a Literal's value, a ValueSet's cell), or
  // kNoOperand when there is no word, no such element or no operand.
  Cell OperandAt(Word* word, Cell index);
  // Stores into that operand; elements without one are left alone.
  void StoreOperandAt(Word* word, Cell index, Cell value);
  // A copy of an element that owns copies of what the original owns (its string, its
  // storage cell).
  Element CopyElement(const Element& element);
  // Frees what an element owns.
  void ReleaseElement(const Element& element);
  // Adds a finished word to the dictionary.
  Word* AddWord(Word&& word);
  // A name that reads as a decimal number (digits, or a minus and digits).
  static bool NumberLike(std::string_view name);
  // The name token after the running word; error 5 when the input is exhausted.
  bool ReadName(std::string& name);
  // Whether name may name something new: error 4 (with the name) when Lookup finds it,
  // error 3 when it is number-like.
  bool CheckNewName(const std::string& name);
  // ReadName and CheckNewName.
  bool ReadNewName(std::string& name) { return ReadName(name) && CheckNewName(name); }
  // The rule of every defining word: none runs while compiling. True (after error 13)
  // when compiling.
  bool RefuseWhileCompiling();
  // The name of a defining word: refused while compiling (error 13), then read and
  // checked as every new name is (errors 5, 4, 3); false after any of them.
  bool ReadDefiningName(std::string& name) { return !RefuseWhileCompiling() && ReadNewName(name); }

  // ---- Outer interpreter.
  int InterpretText(std::string_view text, const char* name);
  int EvaluateText(std::string_view text, const std::string& name);
  bool ConvertNumber(const std::string& token);
  // The next token of the input, crossing lines and buffers; false when none is left.
  bool ReadToken(std::string& token) { return input.ReadToken(token); }

  // ---- Inner interpreter.
  // Runs the word from element start, or compiles a call to it when compiling and the
  // word is not immediate.
  void ExecuteWord(Word* word, Cell start);
  // The same, for a handler whose last act is to run a word (`execute`, `recurse`, the
  // does-part): the running inner loop enters the word itself, so such nesting costs no
  // host stack.
  void ExecuteWordLast(Word* word, Cell start);
  // Runs a word's elements from start without the entry checks (method bodies); its
  // calls run in the given mode.
  void RunBody(Word* word, Cell start, RunMode mode);
  ReturnRecord current_position;
  // Whether compiled words run in the fast engine (on unless FORTH_ENGINE=reference is set
  // in the environment at start); the reference engine alone gives the same results.
  bool fast_engine = true;
  const std::string& CurrentWordName() const {
    return (returns.Size() > 0 && current_position.word != nullptr) ? current_position.word->name : unknown_name_;
  }

  // ---- Output and trace.
  std::string message;  // text being assembled for output
  void EmitMessage();
  // Writes text where EmitMessage writes message, without assembling it first.
  void EmitText(std::string_view text);
  void EmitNewline();
  // From now on the console, the output file and the trace file are the host's, and the
  // host ends the program. Opens the trace file (InterpTrace<seconds>.txt, its first line
  // "Started ") and the output file named so far. Without a host nothing is written.
  void AttachHost(Host& host);
  // Console mode: echo to the console and the prompt flag.
  void SetConsoleMode(bool on);
  bool echo_to_console = false;
  // Reopens the output file under a new name, empty (once a host is attached).
  void OpenOutput(const std::string& name);
  const std::string& TraceName() const { return trace_name_; }
  void FlushFiles();
  // Flushes the files and asks the host to end the program with the status; returns
  // when the host lets the program go on (or there is none).
  void EndProgram(int status);

  // ---- Trace (the tracer, core/tracer.cpp). Each line ends with a stack tail; nothing
  // is written before a host is attached. The entry and exit lines are written whether
  // tracing is on or not: their callers test trace_on.
  TraceSwitch trace_on{trap_};
  // ` Entered word "name" ` (a method likewise), ` Resolve Class data name`; the full tail.
  void TraceEntered(Traced what, std::string_view name);
  // ` ---Exited word "name" ` (a method likewise), ` ---Exited Resolve class Data name`;
  // the full tail.
  void TraceExited(Traced what, std::string_view name);
  // The text and the full tail.
  void TraceLine(std::string_view text);
  // When tracing is on: " << debug: ", the text and the short tail.
  void DebugMessage(std::string_view text);
  // The pieces of a line: text as it is, and the tail that ends the line.
  void WriteTrace(std::string_view text);
  void TraceTail(TailKind kind);

  // ---- Interrupts. A request (Ctrl-C at the console) stops the running code before its
  // next element: the first inner loop to see it reports error 31 for the element about
  // to run, then every nested run drops its activations and return records and leaves,
  // and the error flag drops the rest of the input text. The request stands until it is
  // cleared. Safe to call from a signal handler or another thread.
  void RequestInterrupt() {
    int idle = kNoInterrupt;
    interrupt_.compare_exchange_strong(idle, kInterruptRequested);
    call_limit_.store(returns.Bottom(), std::memory_order_relaxed);
    trap_.Raise(Trap::kInterrupt);
  }
  // Ends the current request, reported or not; true when there was one.
  bool ClearInterrupt() {
    call_limit_.store(returns.Limit() - 1, std::memory_order_relaxed);
    return interrupt_.exchange(kNoInterrupt) != kNoInterrupt;
  }

  // ---- Errors.
  void ReportError(int code, std::string_view context) { errors.Report(*this, code, context); }
  void ReportErrorCtx(int code) { errors.Report(*this, code, kNoContext); }
  bool ErrorFlag() const { return errors.error_flag; }
  // The error-31 sequence for a fault: pending output, the system's text for the fault,
  // then the report with the name of the word whose element faulted.
  void ReportFault(const char* description, const std::string& word_name);

  // ---- State. Declaration order is construction order: memory first.
  Memory memory;
  Handles handles;
  BlockRegistry blocks{memory};
  Stack<ReturnRecord> returns{kReturnStackCap, "return stack"};
  Stack<Cell> data{kDataStackCap, "data stack", kFastSlack};
  Stack<Cell> aux{kDataStackCap, "aux stack"};
  Stack<double> floats{kDataStackCap, "float stack"};
  ReturnRecord last_popped;
  Dictionary dictionary;
  InputStack input{*this};
  ErrorReporter errors;
  ObjectHooks hooks;
  std::unique_ptr<Extension> class_registry;
  // The word `nop`, which marks data records on the return stack. No later word can take
  // its name from it (every defining word refuses a name that Lookup finds, and "forth"
  // never leaves the search order), so it is looked up once.
  Word* nop_word = nullptr;
  RunTimeWords run_time;
  int underflow_count = 0;
  // Handlers running, one inside another (HandlerNesting).
  std::uint32_t handler_depth_ = 0;

 protected:
  // Layout of the interpreter's own cells at the start of the address space.
  static constexpr std::uint32_t kBaseOffset = 0;
  static constexpr std::uint32_t kStateOffset = 4;
  static constexpr std::uint32_t kInputOffsetOffset = 8;
  static constexpr std::uint32_t kPictureOffset = 16;  // 120 + 120 + 4 + 1 bytes
  static constexpr std::uint32_t kWordBufferOffset = 264;
  static constexpr std::uint32_t kWordBufferSize = kWordSlots * kWordSlotSize;
  static constexpr std::uint32_t kSystemAreaSize = kWordBufferOffset + kWordBufferSize;

 private:
  Cell MissingData();
  ReturnRecord ReturnUnderflow();
  ReturnRecord BadPosition(const char* context);
  void Append(const Element& element) {
    if (compiling_word_) compiling_word_->AddElement(element);
  }
  // Appends an element that owns a string object or a storage cell to compiling_word_.
  void AppendOwned(const Element& element);
  // Depth (from the top) of the n-th marker equal to m1 or m2, or -1.
  int FindMarker(Cell m1, Cell m2, int n) const;
  bool EnterWord(Word* word, Cell start, RunMode mode, bool by_call);
  void ElementLoop(std::size_t base, const LoopStart& start = LoopStart{});
  // The element loop's hot state and the paths its elements take (core/engine/inner_interpreter.cpp).
  class ElementRun;
  // The fast engine: runs the top activation's word from element index and hands over,
  // saying where the element loop goes on (at element index of the rebuilt top
  // activation); kNotRun when it could not start (nothing changed). A fault a handler
  // raised is thrown on. The protocol: core/engine/fast_engine.h.
  Resume RunFast(UCell& index, OpenCall& call);
  // The word's current threaded code, compiled and linked when missing or stale; nullptr
  // when it cannot be made.
  // labels[check][op] is the entry of an op with that check.
  FastCode* FastCodeFor(Word& word, const void* const* const* labels);
  // The entry into a does-part (element b of the defining word a) that a DoesPart op keeps,
  // made and kept; nullptr when there is none, or making it changed code a run started
  // with changes may be in.
  const FastOp* FastDoesPartEntry(const FastOp& part, const void* const* const* labels, std::uint64_t changes);

 public:
  // The word's current threaded code, compiled (not linked) when missing or stale;
  // nullptr when it cannot be made or is being made (a cycle of calls).
  FastCode* CurrentFastCode(Word& word);

 private:
  // Sets last_popped to what the reference engine would hold before op of word runs,
  // seen through the engine frames [bottom, top).
  void FastLastPopped(const FastFrame* bottom, const FastFrame* top, const FastOp* op);
  // Pushes the reference engine's activations for the engine frames [bottom, top), the
  // innermost running word.
  // modes_at: the immediate words the frames obey (those made immediate up to it).
  void FastRebuild(FastFrame* bottom, FastFrame* top, Word* word, std::uint64_t modes_at);
  // The mode of the calls of the word running innermost, as the frames [bottom, top) pass
  // it on.
  RunMode FastMode(const FastFrame* bottom, const FastFrame* top, Word* innermost, std::uint64_t modes_at);
  // The innermost method call among the frames [bottom, top), or nullptr.
  FastFrame* InnermostMethodFrame(FastFrame* bottom, FastFrame* top);
  // Finishes the method called by method_frame in a nested run of the element loop, the
  // frames above it rebuilt on its activation, starting as start says at op; then leaves
  // its instance scope, as the object system does after a method body.
  // fast_modes_at_ passes the run's modes_at (FastRebuild): a seventh argument would go on
  // the host stack, which costs RunFast a register for the whole run.
  void FastFinishMethod(FastFrame* bottom, FastFrame* method_frame, FastFrame* top, const FastOp* op, LoopStart start);
  std::uint64_t fast_modes_at_ = 0;
  void StopForInterrupt(std::size_t base, std::size_t return_depth);

  // One running word of the inner interpreter.
  struct Activation {
    Word* word;          // the word whose elements run
    Word* frame_word;    // the word pushed in return records (the local frame)
    RunMode mode;        // that of its calls, passed on to the words they enter
    bool by_call;        // entered by a call element: its end pops a return record
    bool traced = true;  // its end writes the exit line (a method body has its own lines)
    // The built-in whose call ends with this word (`recurse` run inline): its exit line
    // follows this word's.
    Word* ends_call = nullptr;
  };
  Stack<Activation> activations_{kActivationCap, "return stack"};
  // The word a handler asked to run when it returns (ExecuteWordLast).
  Word* pending_word_ = nullptr;
  Cell pending_start_ = 0;
  int loop_depth_ = 0;
  // The fast engine's frames, its nesting, and code dropped while a run could use it.
  std::unique_ptr<FastEngineState, FastEngineStateDeleter> fast_ = MakeFastEngineState();
  int fast_depth_ = 0;
  std::vector<std::unique_ptr<FastCode, FastCodeDeleter>> stale_codes_;
  // While this many dropped codes wait for the runs that may use them to end, no new
  // fast run starts: memory stays bounded when a nested run keeps changing code.
  static constexpr std::size_t kStaleCodeCap = 256;
  std::vector<const Word*> fast_compiling_;
  // Counts what makes a running fast run's code or frames stale (code dropped, a word
  // made immediate): a run hands over when it changed across a handler. A word made
  // immediate keeps the count it made (Word::immediate_since).
  std::uint64_t fast_changes_ = 0;
  // The xt that execute entered last from the fast engine, and the entry into its word's
  // code: an xt names one word for good, and dropping any code clears the entry.
  Cell fast_executed_xt_ = 0;
  const FastOp* fast_executed_entry_ = nullptr;
  // The instance of the method whose copy the fast engine runs (MethodEnter), kept here
  // rather than in the engine's registers, which its other ops need.
  Cell fast_self_ = 0;
  // Drops the word's code (no run may enter it again; a run that may still be in it keeps
  // it allocated until it ends) and clears the entries other code keeps into it.
  void DropFastCode(Word& word);
  // Puts a word's new code in place; the words relying on an effect it no longer has
  // lose their code.
  void InstallFastCode(Word& word, std::unique_ptr<FastCode> fresh);

  static constexpr int kNoInterrupt = 0;
  static constexpr int kInterruptRequested = 1;
  static constexpr int kInterruptReported = 2;
  static_assert(std::atomic<int>::is_always_lock_free, "the interrupt request is set from a signal handler");
  std::atomic<int> interrupt_{kNoInterrupt};
  // Where the fast engine's calls stop: the last record with room for one above it, or,
  // while an interrupt request may stand, the bottom (every call then hands over, and the
  // element loop sees the request): the calls' poll and room check in one comparison.
  std::atomic<ReturnRecord*> call_limit_{returns.Limit() - 1};
  // Raised while tracing is on or a request may stand (core/trap.h).
  Trap trap_;

  std::unique_ptr<Word> compiling_word_;
  Host* host_ = nullptr;
  std::unique_ptr<HostFile> output_file_;
  std::unique_ptr<HostFile> trace_file_;
  std::string output_name_;
  std::string trace_name_;
  std::string unknown_name_ = "Unknown";
  Cell* base_cell_ = nullptr;
  Cell* state_cell_ = nullptr;
  Cell* input_offset_cell_ = nullptr;
};

}  // namespace forth
