// The start-up file and the console loop.
#include "app/console_loop.h"

#include <sys/stat.h>

#include <string>

#include "core/text_file.h"

namespace forth {

namespace {

constexpr std::size_t kKeptLineRoom = 1u << 20;

// Whether the path names something that reads as a file: a directory opens but gives no
// text, so it counts as a file that cannot be opened.
bool ReadableAsFile(const char* path) {
  struct stat status;
  return stat(path, &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace

void RunStartupFile(Session& session, const char* path) {
  std::string text;
  if (!ReadableAsFile(path) || !ReadTextFile(path, text, kStartupFileLimit)) return;
  session.InterpretStartupText(text);
}

void RunConsoleLoop(Session& session, Host& console, LineSource& lines) {
  const char* prompt = "";
  std::string line;
  while (lines.ReadLine(prompt, line)) {
    // A Ctrl-C while the line was typed has done its part: it dropped what was typed.
    session.ClearInterrupt();
    session.InterpretLine(line);
    // The room of a very long line is given back rather than kept for the next.
    if (line.capacity() > kKeptLineRoom) std::string().swap(line);
    prompt = "";
    if (session.PromptWanted()) {
      console.Write("\n");
      prompt = "Forth: ";
    }
    // What a finished line wrote reaches its files before the next line is waited for,
    // so it survives the process being killed.
    session.Flush();
  }
  // The end of the input: the console moves off the last prompt, so whatever runs next in
  // the terminal starts on a line of its own.
  console.Write("\n");
  console.Flush();
}

}  // namespace forth
