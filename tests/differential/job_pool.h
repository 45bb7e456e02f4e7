// Fuzzing in several worker processes at once: worker j takes the programs j, j + jobs,
// j + 2 jobs, ... and sends its totals back when it is done.
#pragma once

#include <string>

#include "tests/differential/differ_options.h"
#include "tests/differential/fuzz_session.h"

namespace differ {

// Runs options.jobs workers, each in a directory of its own under work_dir, and adds up
// their totals. Without keep_going the first divergence stops the others.
void RunJobs(const Options& options, const std::string& work_dir, Totals& totals);

// Set by SIGINT and SIGTERM: the fuzzing stops after the program that is running.
extern volatile std::sig_atomic_t stop_requested;
void StopOnSignals();

}  // namespace differ
