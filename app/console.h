// The program's own host and its console: text goes to standard output, the output and
// trace files are files in the current directory, the end of the program is the process's
// exit; lines come from standard input, read plainly or (at a terminal, when built with
// libedit) with line editing and history.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/config.h"
#include "core/host.h"
#include "system/session.h"

namespace forth {

// The most of one console line that is kept. A longer line could never be copied into the
// address space: the rest of it is read and dropped, and the line is reported as too long.
inline constexpr std::size_t kConsoleLineLimit = kAddressSpaceSize;

class ProgramHost : public Host {
 public:
  void Write(std::string_view text) override;
  void Flush() override;
  // The file in the current directory, truncated.
  std::unique_ptr<HostFile> OpenFile(const std::string& name) override;
  // Writes out every stream and leaves the process at once, with no tear-down.
  [[noreturn]] void EndProgram(int status) override;
};

// Where console lines come from. Ctrl-C while a line is being typed drops what was typed:
// the source moves to a new line, shows the prompt again and reads the line anew.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // Shows the prompt and reads the next line with its line feed (the last line of the
  // input may lack one); false at the end of the input.
  virtual bool ReadLine(const char* prompt, std::string& line) = 0;
};

// Lines read plainly from standard input (a pipe, a file or a terminal).
class PlainLineSource : public LineSource {
 public:
  explicit PlainLineSource(Host& console) : console_(console) {}
  bool ReadLine(const char* prompt, std::string& line) override;

 private:
  void ShowPrompt(const char* prompt);

  Host& console_;
  char buffer_[4096];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

// The line source for standard input: with line editing (and Tab completing the names
// the session's search order finds) when standard input and output are a terminal and
// the program was built with libedit, plain otherwise.
std::unique_ptr<LineSource> OpenLineSource(Host& console, const Session& names);

}  // namespace forth
