// The child: a session with the recording host and a watchdog timer, fed the lines; the
// parent: reading the child's messages until it ends, and killing it past the grace time.
#include "tests/differential/engine_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "app/console.h"
#include "app/console_loop.h"
#include "system/session.h"
#include "tests/differential/recording_host.h"

namespace differ {

namespace {

// The child's session, for the timer's signal handler.
std::atomic<forth::Session*> running_session{nullptr};
volatile std::sig_atomic_t budget_spent = 0;

// The budget ran out: interrupt, and again every few milliseconds (the console loop
// clears a request when it reads a line).
void OnAlarm(int) {
  budget_spent = 1;
  if (forth::Session* session = running_session.load()) session->RequestInterrupt();
}

void SetTimer(int first_ms, int repeat_ms) {
  itimerval timer = {};
  timer.it_value.tv_sec = first_ms / 1000;
  timer.it_value.tv_usec = (first_ms % 1000) * 1000;
  timer.it_interval.tv_sec = repeat_ms / 1000;
  timer.it_interval.tv_usec = (repeat_ms % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// The program's lines; none after the budget ran out or the output overflowed. Before each line what the one before it
// wrote goes to the parent.
class ProgramLines : public forth::LineSource {
 public:
  ProgramLines(const std::vector<std::string>& lines, RecordingHost& host) : lines_(lines), host_(host) {}
  bool ReadLine(const char* prompt, std::string& line) override {
    // As the console shows it: the prompt comes before the end of the input too.
    host_.Write(prompt);
    host_.Send();
    if (next_ >= lines_.size() || host_.Overflowed() || budget_spent) return false;
    line = lines_[next_++] + "\n";
    return true;
  }

 private:
  const std::vector<std::string>& lines_;
  RecordingHost& host_;
  std::size_t next_ = 0;
};

// The host stack of the interpreter's thread, as app/main.cpp gives it: how deep host
// calls nest before the host-stack check reports them depends on it.
#ifdef FORTH_SANITIZE
constexpr std::size_t kInterpreterStack = 64u << 20;
#else
constexpr std::size_t kInterpreterStack = 512u << 20;
#endif

struct ChildRun {
  const std::vector<std::string>* lines;
  const RunLimits* limits;
  int pipe;
};

void* RunSession(void* argument) {
  const ChildRun& run = *static_cast<ChildRun*>(argument);
  RecordingHost host(run.pipe, budget_spent);
  {
    forth::Session session;
    session.AttachHost(host);
    running_session.store(&session);
    SetTimer(run.limits->budget_ms, 10);
    ProgramLines source(*run.lines, host);
    forth::RunConsoleLoop(session, host, source);
    SetTimer(0, 0);
    running_session.store(nullptr);
  }
  host.Finish();
  return nullptr;
}

[[noreturn]] void RunChild(Engine engine, const std::vector<std::string>& lines, const RunLimits& limits, int pipe) {
  if (engine == Engine::kReference) {
    setenv("FORTH_ENGINE", "reference", 1);
  } else {
    unsetenv("FORTH_ENGINE");
  }
  struct sigaction action = {};
  action.sa_handler = OnAlarm;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &action, nullptr);
  ChildRun run{&lines, &limits, pipe};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kInterpreterStack);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, RunSession, &run) != 0) _exit(126);
  pthread_join(thread, nullptr);
  _exit(0);
}

std::string ReadAll(int fd, std::size_t limit) {
  std::string text;
  char buffer[4096];
  lseek(fd, 0, SEEK_SET);
  while (text.size() < limit) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

RunRecord RunOnEngine(Engine engine, const std::vector<std::string>& lines, const RunLimits& limits,
                      const std::string& work_dir) {
  RunRecord record;
  int fds[2];
  if (pipe(fds) != 0) {
    record.ending = Ending::kExited;
    record.code = -1;
    return record;
  }
  std::string error_path = work_dir + "/stderr.txt";
  int error_fd = open(error_path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (error_fd >= 0) dup2(error_fd, 2);
    if (chdir(work_dir.c_str()) != 0) _exit(127);
    RunChild(engine, lines, limits, fds[1]);
  }
  close(fds[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.budget_ms + limits.grace_ms);
  bool killed = false;
  std::string bytes;
  char buffer[65536];
  while (pid > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 && !killed) {
      kill(pid, SIGKILL);
      killed = true;
    }
    pollfd ready = {fds[0], POLLIN, 0};
    int events = poll(&ready, 1, killed ? -1 : static_cast<int>(left.count()) + 1);
    if (events == 0 || (events < 0 && errno == EINTR)) continue;
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  bool done = DecodeMessages(bytes, record);
  if (error_fd >= 0) {
    record.error_output = ReadAll(error_fd, 8192);
    close(error_fd);
  }
  if (pid < 0) {
    record.ending = Ending::kExited;
    record.code = -1;
  } else if (killed) {
    record.ending = Ending::kNotStopped;
  } else if (WIFSIGNALED(status)) {
    record.ending = Ending::kSignal;
    record.code = WTERMSIG(status);
  } else if (!done || WEXITSTATUS(status) != 0) {
    record.ending = Ending::kExited;
    record.code = WEXITSTATUS(status);
  }
  return record;
}

}  // namespace differ
