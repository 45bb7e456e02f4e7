// Construction and tear-down of the interpreter, its stack operations with their
// underflow rules, the cells it keeps in the address space, and its output operations.
#include "core/interpreter.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/cell_arithmetic.h"

namespace forth {

// Builds and tears down the state that words share, and holds the slower paths behind the header's
// inline operations. An empty data, aux or float stack reports an error and yields zero, so the
// running word goes on; a cell that names no string or word throws a Fault instead, which abandons
// the element. Output goes to the console when echo is on and, independently, to the output file;
// both need AttachHost first.
Interpreter::Interpreter() {
  // The interpreter's own cells come first in the address space.
  Cell system_area = memory.Allocate(kSystemAreaSize);
  std::memset(memory.Bytes(system_area, kSystemAreaSize), 0, kSystemAreaSize);
  // These addresses are fixed offsets from kAddressBase, so the system area must be the first
  // allocation, and it must stay in place for the cached pointers.
  base_cell_ = memory.HostCell(BaseAddress());
  state_cell_ = memory.HostCell(StateAddress());
  input_offset_cell_ = memory.HostCell(InputOffsetAddress());
  SetBase(10);
  const char* engine = std::getenv("FORTH_ENGINE");
  fast_engine = engine == nullptr || std::strcmp(engine, "reference") != 0;
  scratch_string = handles.NewString();
  message.reserve(1000);
  SetConsoleMode(false);
}

Interpreter::~Interpreter() {
  output_file_.reset();
  trace_file_.reset();
  returns.Clear();
  data.Clear();
  aux.Clear();
  // Destroying the buffers releases their line copies into memory, which as a member outlives this
  // body.
  input.Clear();
  DiscardCompilingWord();
  class_registry.reset();
  blocks.ReleaseAll();
}

// ---- Stacks

Cell Interpreter::MissingData() {
  ReportError(kStackUnderflow, CurrentWordName());
  return 0;
}

void Interpreter::PushDouble(DCell value) {
  // The low half goes below the high half: 0x100000002 pushes 2, then 1, leaving 1 on top.
  PushData(LowCell(value));
  PushData(LowCell(static_cast<DCell>(static_cast<UDCell>(value) >> 32)));
}

DCell Interpreter::PopDouble() {
  UCell high = static_cast<UCell>(PopData());
  UCell low = static_cast<UCell>(PopData());
  // Both halves are unsigned so that a low half of -1 is not sign-extended over the high one: high
  // 0 and low -1 give 4294967295.
  return static_cast<DCell>((static_cast<UDCell>(high) << 32) | low);
}

Cell Interpreter::PopAux() {
  if (aux.Empty()) {
    ReportError(kAuxUnderflow, CurrentWordName());
    return 0;
  }
  return aux.Pop();
}

double Interpreter::PopFloat() {
  if (floats.Empty()) {
    ReportError(kStackUnderflow, CurrentWordName());
    return 0.0;
  }
  return floats.Pop();
}

ReturnRecord Interpreter::ReturnUnderflow() {
  // The second underflow ends the program; where the host lets it go on, it is reported
  // as the first was.
  if (++underflow_count > 1) EndProgram(0);
  ReportError(kReturnUnderflow, "Fatal Error");
  return last_popped;
}

// Negative depths end here too, as PeekReturn and PokeReturn compare them unsigned.
ReturnRecord Interpreter::BadPosition(const char* context) {
  ReportError(kBadStackPosition, context);
  return last_popped;
}

// ---- Cells, handles

Cell Interpreter::NewValueCell(Cell value) {
  Cell address = memory.Allocate(4);
  memory.StoreCell(address, value);
  return address;
}

std::string& Interpreter::StringAt(Cell handle) {
  std::string* text = handles.String(handle);
  if (text == nullptr) {
    char description[96];
    std::snprintf(description, sizeof description, "Access violation: 0x%08X is not the address of a string object",
                  static_cast<unsigned>(handle));
    throw Fault(description);
  }
  return *text;
}

Word& Interpreter::WordAt(Cell xt) {
  Word* word = WordFromXt(xt);
  if (word == nullptr) {
    char description[80];
    std::snprintf(description, sizeof description, "Access violation: 0x%08X is not an execution token",
                  static_cast<unsigned>(xt));
    throw Fault(description);
  }
  return *word;
}

Cell Interpreter::XtOf(Word& word) {
  // The token is made on first request and then kept, so control markers, which are tokens,
  // compare equal.
  if (word.xt == 0) word.xt = handles.Add(HandleKind::kWord, &word);
  return word.xt;
}

// ---- Output

void Interpreter::SetConsoleMode(bool on) {
  echo_to_console = on;
  input.prompt = on;
}

void Interpreter::AttachHost(Host& host) {
  host_ = &host;
  trace_name_ = "InterpTrace" + std::to_string(static_cast<long long>(std::time(nullptr))) + ".txt";
  trace_file_ = host.OpenFile(trace_name_);
  // The line the trace file starts with, its tail empty: the stacks are.
  WriteTrace("Started \n");
  if (trace_file_) trace_file_->Flush();
  if (!output_name_.empty()) OpenOutput(output_name_);
}

void Interpreter::OpenOutput(const std::string& name) {
  output_name_ = name;
  if (!host_) return;
  // Closed first, since the assignment alone would open the new file while the old one, perhaps of
  // the same name, was still open.
  output_file_.reset();
  output_file_ = host_->OpenFile(name);
}

void Interpreter::EmitMessage() {
  EmitText(message);
  message.clear();
}

void Interpreter::EmitText(std::string_view text) {
  if (echo_to_console && host_) host_->Write(text);
  if (output_file_) output_file_->Write(text);
}

void Interpreter::EmitNewline() {
  if (echo_to_console && host_) {
    host_->Write("\n");
    host_->Flush();
  }
  if (output_file_) {
    output_file_->Write("\n");
    output_file_->Flush();
  }
}

void Interpreter::FlushFiles() {
  if (host_) host_->Flush();
  if (output_file_) output_file_->Flush();
  if (trace_file_) trace_file_->Flush();
}

void Interpreter::EndProgram(int status) {
  // Flushed first because the host may not return from EndProgram.
  FlushFiles();
  if (host_) host_->EndProgram(status);
}

}  // namespace forth
