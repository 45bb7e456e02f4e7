// The real console: text goes to standard output, lines come from standard input.
#pragma once

#include <string>

#include "core/console.h"

namespace forth {

class StdoutConsole : public Console {
 public:
  void Write(std::string_view text) override;
  void Flush() override;
};

// Where console lines come from.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line with its line feed (the last line of the input may lack one); false
  // at the end of the input.
  virtual bool ReadLine(std::string& line) = 0;
};

// Lines read plainly from standard input (a pipe, a file or a terminal).
class PlainLineSource : public LineSource {
 public:
  bool ReadLine(std::string& line) override;
};

}  // namespace forth
