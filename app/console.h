// The real console: text goes to standard output, lines come from standard input, read
// plainly or (at a terminal, when built with libedit) with line editing and history.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/console.h"

namespace forth {

class StdoutConsole : public Console {
 public:
  void Write(std::string_view text) override;
  void Flush() override;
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
  explicit PlainLineSource(Console& console) : console_(console) {}
  bool ReadLine(const char* prompt, std::string& line) override;

 private:
  void ShowPrompt(const char* prompt);

  Console& console_;
  char buffer_[4096];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

// The line source for standard input: with line editing when standard input and output
// are a terminal and the program was built with libedit, plain otherwise.
std::unique_ptr<LineSource> OpenLineSource(Console& console);

}  // namespace forth
