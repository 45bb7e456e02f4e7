// Standard output and plain line input.
#include "app/console.h"

#include <cstdio>

namespace forth {

void StdoutConsole::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void StdoutConsole::Flush() { std::fflush(stdout); }

bool PlainLineSource::ReadLine(std::string& line) {
  line.clear();
  int c;
  while ((c = std::getchar()) != EOF) {
    line += static_cast<char>(c);
    if (c == '\n') return true;
  }
  return !line.empty();
}

}  // namespace forth
