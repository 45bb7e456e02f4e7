// Source files and evaluation. `include` and `evaluate` hand their text to the outer
// interpreter as a nested input buffer; the older input resumes once the text is
// exhausted. Nesting is bounded by the input stack and the host-stack check of the inner
// interpreter, both of which fault cleanly.
#include "words/library/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/handler_toolkit.h"
#include "core/text_file.h"

namespace forth::words {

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
  Cell block = AllocateZeroedBlock(in, n + 1);
  char* bytes = in.memory.Bytes(block, n + 1);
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

}  // namespace forth::words
