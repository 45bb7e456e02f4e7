// The console session around the interpreter: the start-up file named on the command
// line, then console lines read and interpreted one at a time.
#pragma once

#include <cstddef>

#include "app/console.h"
#include "system/session.h"

namespace forth {

inline constexpr std::size_t kStartupFileLimit = 50000;

// Interprets the first kStartupFileLimit bytes of the file at path (read as text), with
// the output file switched to console_put.txt; a file that cannot be opened is skipped
// silently.
void RunStartupFile(Session& session, const char* path);

// Reads and interprets lines until the source ends. No prompt precedes the first line;
// after each line come a line break and, while the prompt is wanted, "Forth: ".
void RunConsoleLoop(Session& session, Host& console, LineSource& lines);

}  // namespace forth
