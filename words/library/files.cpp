// Source files, evaluation and trace words. `include` and `evaluate` hand their text to
// the outer interpreter as a nested input buffer; the older input resumes once the text
// is exhausted. Nesting is bounded by the input stack and the host-stack check of the
// inner interpreter, both of which fault cleanly.
#include "words/library/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <string>

#include "core/interpreter.h"
#include "core/text_file.h"

namespace forth {

namespace {

// `include` uses at most this many characters of the file name.
constexpr std::size_t kIncludeNameLimit = 255;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Opens a file in the given mode and sets length to its size in bytes. A directory counts
// as a file that cannot be opened, as on hosts where opening one fails.
File OpenFile(const std::string& name, const char* mode, std::size_t& length) {
  File file(std::fopen(name.c_str(), mode));
  struct stat info;
  if (file && fstat(fileno(file.get()), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    length = static_cast<std::size_t>(info.st_size);
  }
  return file;
}

}  // namespace

// ( -- ) switches tracing on.
void TraceOn(Interpreter& in) {
  in.trace_on = true;
  in.TraceLine(" \n----------TRACE-TURNED_ON----------\n ");
}

// ( -- ) switches tracing off; the banner is written even when it was off already.
void TraceOff(Interpreter& in) {
  in.TraceLine(" \n----------DONE_TRACE----------\n ");
  in.trace_on = false;
}

// ( s -- ) writes s's text to the trace file; with tracing off s stays on the stack.
void AddTrace(Interpreter& in) {
  if (!in.trace_on) return;
  Cell s;
  if (!in.PopOperand(s)) return;
  in.TraceLine(" >>>  " + in.StringAt(s));
}

// ( s -- addr ) loads the file into a new byte buffer, NUL-terminated; 0 when the file
// cannot be opened.
void ReadEntireFile(Interpreter& in) {
  Cell s;
  if (!in.PopOperand(s)) {
    in.PushData(0);
    return;
  }
  std::size_t length = 0;
  File file = OpenFile(in.StringAt(s), "r", length);
  if (!file) {
    in.PushData(0);
    return;
  }
  if (length >= kAddressSpaceSize) throw Fault("Not enough memory for a block of " + std::to_string(length) + " bytes");
  std::uint32_t n = static_cast<std::uint32_t>(length);
  Cell block = in.AllocateBlock(kBlockBytes, n + 1, 0);
  char* bytes = in.memory.Bytes(block, n + 1);
  std::memset(bytes, 0, n + 1);
  std::string text;
  ReadText(file.get(), text, n);
  std::memcpy(bytes, text.data(), text.size());
  in.PushData(block);
}

// ( s -- ) interprets the file named by s. A file that cannot be opened for reading and
// writing is only noted in the trace.
void Include(Interpreter& in) {
  Cell s;
  if (!in.PopOperand(s)) return;
  std::string name = in.StringAt(s).substr(0, kIncludeNameLimit);
  std::size_t length = 0;
  File file = OpenFile(name, "r+", length);
  if (!file) {
    std::string reason = std::strerror(errno);
    in.DebugMessage(name);
    in.DebugMessage(reason);
    return;
  }
  std::string text;
  try {
    text.reserve(length + 1);
  } catch (const std::bad_alloc&) {
    in.DebugMessage(name);
    in.DebugMessage("NULL buffer from new");
    return;
  }
  ReadText(file.get(), text, length);
  in.DebugMessage(name);
  in.DebugMessage(" was read");
  file.reset();
  in.EvaluateText(text, name);
}

// ( caddr u -- ) interprets the NUL-terminated text at caddr; u is not used.
void Evaluate(Interpreter& in) {
  in.PopData();
  Cell caddr;
  if (!in.PopOperand(caddr)) return;
  std::string text = in.memory.CString(caddr);
  in.EvaluateText(text, "evaluate");
}

// ( -- sec min hour day month year ) the local date and time.
void TimeAndDate(Interpreter& in) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  in.PushData(local.tm_sec);
  in.PushData(local.tm_min);
  in.PushData(local.tm_hour);
  in.PushData(local.tm_mday);
  in.PushData(local.tm_mon + 1);
  in.PushData(local.tm_year + 1900);
}

// ( caddr -- caddr 0 | xt 1 | xt -1 ) looks up the text of the counted string at caddr
// (1 for an immediate word); a missing or 0 caddr pushes nothing.
void Find(Interpreter& in) {
  Cell caddr = in.PopData();
  if (caddr == 0) return;
  std::string name = in.memory.CString(static_cast<Cell>(static_cast<UCell>(caddr) + 4));
  if (Word* word = in.dictionary.FindWord(name)) {
    in.PushData(in.XtOf(*word));
    in.PushData(word->Immediate() ? 1 : -1);
    return;
  }
  in.PushData(caddr);
  in.PushData(0);
}

// ( -- flag ) name: withdraws the named vocabulary from the search order; 1 when it was
// the context, which passes to the front of the search order. "forth" stays.
void Release(Interpreter& in) {
  std::string name;
  Word* word = in.ReadToken(name) ? in.dictionary.FindWord(name) : nullptr;
  Dictionary& dictionary = in.dictionary;
  std::int32_t vocabulary = word ? dictionary.FindVocabulary(word->name) : -1;
  if (vocabulary < 0 || vocabulary == dictionary.root) {
    in.PushData(0);
    return;
  }
  dictionary.Withdraw(vocabulary);
  if (vocabulary != dictionary.context) {
    in.PushData(0);
    return;
  }
  dictionary.context = dictionary.SearchOrder().empty() ? dictionary.root : dictionary.SearchOrder().front();
  in.PushData(1);
}

}  // namespace forth
