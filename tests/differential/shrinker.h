// Shrinking a divergent program: lines deleted, then tokens, greedily, as long as the
// program still diverges the same way.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace differ {

using StillDiverges = std::function<bool(const std::vector<std::string>& lines)>;

// The smallest program found; at most test_limit candidates are tried, for at most
// seconds_limit seconds.
std::vector<std::string> ShrinkProgram(std::vector<std::string> lines, const StillDiverges& still_diverges,
                                       int test_limit, double seconds_limit);

std::vector<std::string> SplitTokens(const std::string& line);

}  // namespace differ
