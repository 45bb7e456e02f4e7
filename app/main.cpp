// Program entry: builds the interpreter, runs the start-up file named on the command
// line, then interprets the console a line at a time, prompting "Forth: " after each.
// The interpreter runs on a thread with a large stack, so deeply nested host calls
// (include, evaluate, methods) have room before they fault; that thread also takes
// Ctrl-C.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <optional>

#include "app/console.h"
#include "app/console_loop.h"
#include "app/interrupt.h"
#include "system/session.h"

namespace {

#ifdef FORTH_SANITIZE
// AddressSanitizer cannot follow a throw that unwinds a stack larger than 64 MB (its
// no-return handling skips such stacks and false reports follow), so the sanitizer build
// runs on 64 MB; the host-stack check reads the real bounds either way.
constexpr std::size_t kInterpreterStack = 64u << 20;
#else
constexpr std::size_t kInterpreterStack = 512u << 20;
#endif

struct Arguments {
  int argc;
  char** argv;
  int status = 0;
};

// What the program reserves at start, for the message when it cannot: the interpreter's
// address space and stacks, and the thread it runs on.
constexpr std::size_t kReservedMb = 1400 + (kInterpreterStack >> 20);

// 0, or 1 when the interpreter could not be built (too little address space).
int RunConsole(int argc, char** argv) {
  forth::ProgramHost host;
  std::optional<forth::Session> built;
  try {
    built.emplace();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "forth: %s; the interpreter needs about %zu MB of address space\n", failure.what(),
                 kReservedMb);
    return 1;
  }
  forth::Session& session = *built;
  session.AttachHost(host);
  forth::InterruptRoute interrupts(session);
  if (argc > 1) forth::RunStartupFile(session, argv[1]);
  auto lines = forth::OpenLineSource(host, session);
  forth::RunConsoleLoop(session, host, *lines);
  return 0;
}

void* RunThread(void* arguments) {
  auto* args = static_cast<Arguments*>(arguments);
  args->status = RunConsole(args->argc, args->argv);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe, and a file grown to the size limit, fail the write alone (it is
  // dropped, as on a full disk) instead of ending the program.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  forth::BlockInterrupts();
  Arguments args{argc, argv};
  pthread_attr_t attributes;
  pthread_t thread;
  if (pthread_attr_init(&attributes) == 0 && pthread_attr_setstacksize(&attributes, kInterpreterStack) == 0 &&
      pthread_create(&thread, &attributes, RunThread, &args) == 0) {
    pthread_join(thread, nullptr);
  } else {
    args.status = RunConsole(argc, argv);
  }
  std::fflush(nullptr);
  return args.status;
}
