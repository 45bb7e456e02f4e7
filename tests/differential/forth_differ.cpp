// forth_differ: a differential fuzzer of the two execution engines. It generates Forth
// programs from seeds, runs each on the reference engine and on the fast engine (each run
// in a child process of its own), and compares the console text, every file written and
// the exit status asked for. A divergent program is shrunk to a small one that still
// diverges the same way, written to the artifacts directory and printed; the exit status
// is then 1. Runs that ran out of their time budget on either engine are not compared.
// The README's section on fuzzing lists the options.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/differential/differ_options.h"
#include "tests/differential/fuzz_session.h"
#include "tests/differential/job_pool.h"

namespace {

// A fresh directory for the runs: the interpreter reads files from its current
// directory, and the children's standard error goes to files there.
bool MakeWorkDir(std::string& dir) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/forth_differ.XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  if (mkdtemp(path.data()) == nullptr) return false;
  dir = path.data();
  return true;
}

int Fuzz(const differ::Options& options, const std::string& work_dir) {
  std::cout << "forth_differ: seed " << options.seed;
  if (options.count > 0) std::cout << ", " << options.count << " programs";
  if (options.seconds > 0) std::cout << ", at most " << options.seconds << " s";
  std::cout << ", " << options.jobs << (options.jobs == 1 ? " job" : " jobs") << ", budget " << options.limits.budget_ms
            << " ms a run" << std::endl;
  auto start = std::chrono::steady_clock::now();
  differ::Totals totals;
  if (options.jobs == 1 || options.print) {
    differ::RunShare(options, work_dir, 0, 1, differ::stop_requested, totals);
  } else {
    differ::RunJobs(options, work_dir, totals);
  }
  if (options.print) return 0;
  differ::PrintTotals(totals, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return totals.divergences > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  differ::Options options;
  if (!differ::ParseOptions(argc, argv, options)) {
    differ::PrintUsage();
    return 2;
  }
  if (!options.seed_given) {
    options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000;
  }
  std::string work_dir;
  if (!MakeWorkDir(work_dir)) {
    std::perror("forth_differ: mkdtemp");
    return 2;
  }
  differ::StopOnSignals();
  int status = options.replay.empty() ? Fuzz(options, work_dir) : differ::Replay(options, work_dir);
  unlink((work_dir + "/stderr.txt").c_str());
  rmdir(work_dir.c_str());
  return status;
}
