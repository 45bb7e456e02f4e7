// Parsing the command line.
#include "tests/differential/differ_options.h"

#include <cstdlib>
#include <iostream>

namespace differ {

void PrintUsage() {
  std::cerr << "usage: forth_differ [--seconds N] [--count N] [--seed S] [--jobs N] [--artifacts DIR]\n"
               "                    [--budget-ms N] [--keep-going] [--no-shrink] [--print] [--show-discarded]\n"
               "       forth_differ --replay FILE [--shrink] [--artifacts DIR] [--budget-ms N]\n";
}

// Options are stored as they are met, so a repeated option overwrites the earlier value, and after
// a false return the struct keeps what was read up to then.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    std::string option = argv[k];
    // Null for the last argument: an option that needs a value then fails its test, matches no
    // flag further down either, and ends in the return of false.
    const char* value = k + 1 < argc ? argv[k + 1] : nullptr;
    bool takes_value = true;
    if (option == "--seconds" && value) {
      options.seconds = std::atof(value);
    } else if (option == "--count" && value) {
      options.count = std::atoll(value);
    } else if (option == "--seed" && value) {
      options.seed = std::strtoull(value, nullptr, 10);
      options.seed_given = true;
    } else if (option == "--jobs" && value) {
      options.jobs = std::atoi(value);
    } else if (option == "--artifacts" && value) {
      options.artifacts = value;
    } else if (option == "--replay" && value) {
      options.replay = value;
    } else if (option == "--budget-ms" && value) {
      options.limits.budget_ms = std::atoi(value);
    } else {
      takes_value = false;
      if (option == "--shrink") {
        options.shrink = true;
      } else if (option == "--no-shrink") {
        options.no_shrink = true;
      } else if (option == "--keep-going") {
        options.keep_going = true;
      } else if (option == "--print") {
        options.print = true;
      } else if (option == "--show-discarded") {
        options.show_discarded = true;
      } else {
        return false;
      }
    }
    // Steps over the value just used, so that it is not read as an option.
    if (takes_value) ++k;
  }
  // Zero and negative numbers both count as no limit, so --seconds 0 without --count still gets 60
  // seconds.
  if (options.seconds <= 0 && options.count <= 0) options.seconds = 60;
  // A budget of 0 would disarm the child's interval timer instead of starting it.
  return options.limits.budget_ms > 0 && options.jobs >= 1;
}

}  // namespace differ
