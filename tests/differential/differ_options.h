// The command line of forth_differ.
#pragma once

#include <cstdint>
#include <string>

#include "tests/differential/engine_run.h"

namespace differ {

struct Options {
  double seconds = 0;   // 0: no time limit
  long long count = 0;  // 0: no count limit (one of the two is set)
  std::uint64_t seed = 0;
  bool seed_given = false;
  int jobs = 1;
  std::string artifacts = "differential-artifacts";
  std::string replay;
  bool shrink = false;  // with replay
  bool no_shrink = false;
  bool keep_going = false;
  bool print = false;
  bool show_discarded = false;
  RunLimits limits;
};

// False on an unknown option or a missing value.
bool ParseOptions(int argc, char** argv, Options& options);
void PrintUsage();

}  // namespace differ
