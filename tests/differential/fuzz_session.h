// The fuzzing itself: programs generated from seeds and run on both engines, divergences
// shrunk, reported and kept as artifacts; and the replay of one file.
#pragma once

#include <csignal>
#include <set>
#include <string>

#include "tests/differential/differ_options.h"

namespace differ {

struct Totals {
  long long compared = 0;
  long long discarded = 0;    // cut by the budget on an engine (not stopped ones included)
  long long not_stopped = 0;  // not stopped by the interrupt either, and killed
  long long divergences = 0;
  std::set<std::string> distinct;  // the shrunk divergent programs
};

// Runs the programs k = first, first + stride, ... (seed + k) while the options' count
// and time allow and stop is not set; a divergence ends the share unless keep_going.
void RunShare(const Options& options, const std::string& work_dir, long long first, long long stride,
              const volatile std::sig_atomic_t& stop, Totals& totals);

void PrintTotals(const Totals& totals, double seconds);

// Runs one file on both engines and shows how they differ: 0 when they agree.
int Replay(const Options& options, const std::string& work_dir);

}  // namespace differ
