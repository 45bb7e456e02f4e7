// The interpreter as a program runs it, and all that app/ and the fuzz target see of it:
// build it, attach a host, interpret the start-up text and console lines, interrupt it,
// and ask whether a prompt is wanted after a line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"

namespace forth {

class ForthInterpreter;

class Session {
 public:
  // The interpreter with the built-in word set, in console mode, without a host yet.
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Attaches the host, which must outlive the session: its output and trace files are
  // opened, and from now on everything is written through it.
  void AttachHost(Host& host);
  // Interprets the text of a start-up file with the output file switched to
  // console_put.txt, then flushes the files.
  void InterpretStartupText(std::string_view text);
  // Interprets one console line (a line holding only its line break does nothing).
  void InterpretLine(std::string_view line);
  // Whether a line break and the prompt follow each console line (console mode is on).
  bool PromptWanted() const;
  // Writes out the console and the files, so that what a finished line wrote survives
  // the process being killed.
  void Flush();
  // Asks the running code to stop, as Ctrl-C does; safe from a signal handler or another
  // thread. The request stands until it is cleared; true when there was one.
  void RequestInterrupt();
  bool ClearInterrupt();
  // The names the search order finds that start with prefix (what Tab completes).
  std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

 private:
  std::unique_ptr<ForthInterpreter> interpreter_;
};

}  // namespace forth
