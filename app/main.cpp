// Program entry: builds the interpreter, runs the start-up file named on the command
// line, then interprets the console a line at a time, prompting "Forth: " after each.
// The interpreter runs on a thread with a large stack, so deeply nested host calls
// (include, evaluate, methods) have room before they fault.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <string>

#include "app/console.h"
#include "core/forth_interpreter.h"
#include "core/text_file.h"

namespace {

constexpr std::size_t kStartupFileLimit = 50000;
constexpr std::size_t kInterpreterStack = 512u << 20;

struct Arguments {
  int argc;
  char** argv;
};

void RunConsole(int argc, char** argv) {
  forth::StdoutConsole console;
  forth::PlainLineSource lines;
  forth::ForthInterpreter interpreter;
  interpreter.SetConsole(&console);
  interpreter.SetConsoleMode(true);

  if (argc > 1) {
    std::string text;
    if (forth::ReadTextFile(argv[1], text, kStartupFileLimit)) {
      interpreter.OpenOutput("console_put.txt");
      interpreter.InterpretText(text, nullptr);
    }
  }

  std::string line;
  while (lines.ReadLine(line)) {
    bool empty = line == "\n" || line == "\r\n";
    if (!empty) interpreter.InterpretText(line, "STDIN");
    if (interpreter.input.prompt) {
      console.Write("\n");
      console.Flush();
      console.Write("Forth: ");
    }
  }
  console.Flush();
}

void* RunThread(void* arguments) {
  auto* args = static_cast<Arguments*>(arguments);
  RunConsole(args->argc, args->argv);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  Arguments args{argc, argv};
  pthread_attr_t attributes;
  pthread_t thread;
  if (pthread_attr_init(&attributes) == 0 && pthread_attr_setstacksize(&attributes, kInterpreterStack) == 0 &&
      pthread_create(&thread, &attributes, RunThread, &args) == 0) {
    pthread_join(thread, nullptr);
  } else {
    RunConsole(argc, argv);
  }
  std::fflush(nullptr);
  return 0;
}
