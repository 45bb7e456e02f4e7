// The start-up file and the console loop.
#include "app/console_loop.h"

#include <string>

#include "core/text_file.h"

namespace forth {

void RunStartupFile(Interpreter& interpreter, const char* path) {
  std::string text;
  if (!ReadTextFile(path, text, kStartupFileLimit)) return;
  interpreter.OpenOutput("console_put.txt");
  interpreter.InterpretText(text, nullptr);
}

void RunConsoleLoop(Interpreter& interpreter, Console& console, LineSource& lines) {
  const char* prompt = "";
  std::string line;
  while (lines.ReadLine(prompt, line)) {
    // A Ctrl-C while the line was typed has done its part: it dropped what was typed.
    interpreter.ClearInterrupt();
    bool empty = line == "\n" || line == "\r\n";
    if (!empty) interpreter.InterpretText(line, "STDIN");
    prompt = "";
    if (interpreter.input.prompt) {
      console.Write("\n");
      console.Flush();
      prompt = "Forth: ";
    }
  }
  console.Flush();
}

}  // namespace forth
