// One run of a program on one engine, in a child process of its own: a crash of the
// interpreter ends the child, not the tool, and shows as the run's ending.
#pragma once

#include <string>
#include <vector>

#include "tests/differential/run_record.h"

namespace differ {

// The sanitizers slow the interpreter down several times.
#ifdef FORTH_SANITIZE
inline constexpr int kDefaultBudgetMs = 3000;
#else
inline constexpr int kDefaultBudgetMs = 1000;
#endif

struct RunLimits {
  // After this the running code is interrupted as Ctrl-C does it, and no more lines are read.
  int budget_ms = kDefaultBudgetMs;
  // How long after the budget the interrupt may take before the child is killed.
  int grace_ms = 5000;
};

// Runs the lines as console lines, one at a time as the console loop reads them, with
// FORTH_ENGINE set for the engine, in the directory work_dir (the child's standard error
// goes to a file there).
RunRecord RunOnEngine(Engine engine, const std::vector<std::string>& lines, const RunLimits& limits,
                      const std::string& work_dir);

}  // namespace differ
