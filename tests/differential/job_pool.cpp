// The workers and the totals they send: a line of counts, then each shrunk divergent
// program as its length on a line and its text.
#include "tests/differential/job_pool.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <sstream>
#include <vector>

namespace differ {

// Splits a fuzzing session over forked processes and merges their results. RunJobs forks the
// workers, and each runs its share with totals of its own, then sends them as text through a pipe
// just before it exits. The parent polls the pipes, gathers the bytes of each worker, and decodes
// them once that pipe closes. This flag is the only stop mechanism: a signal handler sets it, and
// RunShare reads it between programs. StopOnSignals has to be called before RunJobs, because the
// workers inherit the handler through fork and the parent stops them with SIGTERM.
volatile std::sig_atomic_t stop_requested = 0;

namespace {

void OnStop(int) { stop_requested = 1; }

std::string EncodeTotals(const Totals& totals) {
  std::ostringstream out;
  out << totals.compared << ' ' << totals.discarded << ' ' << totals.not_stopped << ' ' << totals.divergences << ' '
      << totals.distinct.size() << '\n';
  // The length comes first because programs contain newlines themselves: the 4 bytes of "1 ." and
  // its newline are sent as a line holding 4, then those bytes.
  for (const std::string& program : totals.distinct) out << program.size() << '\n' << program;
  return out.str();
}

void AddEncodedTotals(const std::string& text, Totals& totals) {
  std::istringstream in(text);
  long long compared = 0, discarded = 0, not_stopped = 0, divergences = 0;
  std::size_t programs = 0;
  // A worker that died before sending leaves no header, and then nothing is added.
  if (!(in >> compared >> discarded >> not_stopped >> divergences >> programs)) return;
  totals.compared += compared;
  totals.discarded += discarded;
  totals.not_stopped += not_stopped;
  totals.divergences += divergences;
  for (std::size_t k = 0; k < programs; ++k) {
    std::size_t size = 0;
    if (!(in >> size)) return;
    // Skips the newline after the length; otherwise it would become the first byte of the program
    // and the last byte would be left in the stream.
    in.get();
    std::string program(size, '\0');
    in.read(program.data(), static_cast<std::streamsize>(size));
    totals.distinct.insert(program);
  }
}

void WriteAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    ssize_t n = write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

struct Worker {
  pid_t pid = -1;
  int pipe = -1;
  std::string received;
};

}  // namespace

void StopOnSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void RunJobs(const Options& options, const std::string& work_dir, Totals& totals) {
  std::vector<Worker> workers(static_cast<std::size_t>(options.jobs));
  for (int j = 0; j < options.jobs; ++j) {
    int fds[2];
    // The remaining workers keep pid and pipe at -1, which the loops below skip.
    if (pipe(fds) != 0) break;
    std::string dir = work_dir + "/job" + std::to_string(j);
    mkdir(dir.c_str(), 0755);
    // Text still buffered would be written again by the worker.
    std::cout.flush();
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      Totals share;
      RunShare(options, dir, j, options.jobs, stop_requested, share);
      std::cout.flush();
      WriteAll(fds[1], EncodeTotals(share));
      unlink((dir + "/stderr.txt").c_str());
      rmdir(dir.c_str());
      _exit(0);
    }
    // The parent must drop its copy of the write end, or read would never report the end of the
    // data. Doing it before the next fork also keeps later workers from inheriting it.
    close(fds[1]);
    workers[static_cast<std::size_t>(j)].pid = pid;
    workers[static_cast<std::size_t>(j)].pipe = fds[0];
  }
  std::size_t open = 0;
  for (const Worker& worker : workers) open += worker.pipe >= 0 ? 1 : 0;
  while (open > 0) {
    std::vector<pollfd> ready;
    for (const Worker& worker : workers) {
      if (worker.pipe >= 0) ready.push_back({worker.pipe, POLLIN, 0});
    }
    if (poll(ready.data(), ready.size(), -1) < 0) continue;
    for (Worker& worker : workers) {
      if (worker.pipe < 0) continue;
      // Asks again for this one pipe without waiting, so that the read below can't block on a
      // worker that has nothing to send while others are ready.
      pollfd probe = {worker.pipe, POLLIN, 0};
      if (poll(&probe, 1, 0) <= 0) continue;
      char buffer[65536];
      ssize_t n = read(worker.pipe, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        worker.received.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(worker.pipe);
      worker.pipe = -1;
      --open;
      long long divergences_before = totals.divergences;
      AddEncodedTotals(worker.received, totals);
      // The first divergence ends the run: the other workers stop after their program.
      if (!options.keep_going && totals.divergences > divergences_before) {
        for (const Worker& other : workers) {
          // The signal only sets the worker's stop flag. It still sends its totals, so the loop
          // goes on until every pipe is closed, and more than one divergence may be counted.
          if (other.pipe >= 0) kill(other.pid, SIGTERM);
        }
      }
    }
  }
  for (const Worker& worker : workers) {
    int status = 0;
    // Reaps each worker, and waits again when a signal interrupts the wait.
    while (worker.pid > 0 && waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

}  // namespace differ
