// Comparing the runs of the two engines part by part: the ending, the exit statuses, the
// console text and each file, byte for byte.
#pragma once

#include <string>
#include <vector>

#include "tests/differential/run_record.h"

namespace differ {

// One part that differs, with where and how: for texts the first line that differs.
struct Difference {
  std::string part;
  std::string reference;
  std::string fast;
};

std::vector<Difference> Compare(const RunRecord& reference, const RunRecord& fast);

// The kind of a divergence, which shrinking keeps: both endings when they differ, else
// the parts that differ.
std::string Signature(const RunRecord& reference, const RunRecord& fast, const std::vector<Difference>& differences);

std::string Describe(const std::vector<Difference>& differences);

// A whole run as text, for the artifacts: ending, statuses, console, every file.
std::string DumpRecord(const RunRecord& record);

}  // namespace differ
