// Greedy deletion: chunks of halving size, then single items, first of the lines and then
// of the tokens of each line, repeated until nothing more can go.
#include "tests/differential/shrinker.h"

#include <cctype>
#include <chrono>
#include <map>
#include <set>

namespace differ {

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string JoinTokens(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
  return text;
}

struct Shrinker {
  const StillDiverges& still_diverges;
  int tests_left;
  std::chrono::steady_clock::time_point deadline;
  std::set<std::string> tried;

  // Whether the candidate still diverges; each program is run once.
  bool Test(const std::vector<std::string>& candidate) {
    if (tests_left <= 0 || std::chrono::steady_clock::now() > deadline) tests_left = 0;
    if (tests_left <= 0) return false;
    if (!tried.insert(JoinLines(candidate)).second) return false;
    --tests_left;
    return still_diverges(candidate);
  }

  // Deletes what it can of items; whole tells the candidate program made from items.
  bool DeleteItems(std::vector<std::string>& items,
                   const std::function<std::vector<std::string>(const std::vector<std::string>&)>& whole) {
    bool changed = false;
    for (std::size_t chunk = items.size() / 2 + 1; chunk >= 1; chunk /= 2) {
      std::size_t start = 0;
      while (start < items.size()) {
        std::vector<std::string> candidate = items;
        std::size_t end = std::min(items.size(), start + chunk);
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                        candidate.begin() + static_cast<std::ptrdiff_t>(end));
        if (Test(whole(candidate))) {
          items = candidate;
          changed = true;
        } else {
          start += chunk;
        }
      }
      if (chunk == 1) break;
    }
    return changed;
  }
};

// The generator's names are letters, a number and maybe more letters (w12, cs3u): the
// numbers renumbered from 1 in order of first use, so that programs that differ only in
// their names read the same.
std::vector<std::string> Renumbered(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> numbers;
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    std::vector<std::string> tokens = SplitTokens(line);
    for (std::string& token : tokens) {
      std::size_t letters = 0;
      while (letters < token.size() && token[letters] >= 'a' && token[letters] <= 'z') ++letters;
      std::size_t digits = letters;
      while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
      std::size_t rest = digits;
      while (rest < token.size() && token[rest] >= 'a' && token[rest] <= 'z') ++rest;
      if (letters == 0 || digits == letters || rest != token.size()) continue;
      std::string number = token.substr(letters, digits - letters);
      auto found = numbers.find(number);
      if (found == numbers.end()) found = numbers.emplace(number, std::to_string(numbers.size() + 1)).first;
      token = token.substr(0, letters) + found->second + token.substr(digits);
    }
    result.push_back(JoinTokens(tokens));
  }
  return result;
}

}  // namespace

std::vector<std::string> SplitTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
    std::size_t start = k;
    while (k < line.size() && line[k] != ' ' && line[k] != '\t') ++k;
    if (k > start) tokens.push_back(line.substr(start, k - start));
  }
  return tokens;
}

std::vector<std::string> ShrinkProgram(std::vector<std::string> lines, const StillDiverges& still_diverges,
                                       int test_limit, double seconds_limit) {
  auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds_limit * 1000));
  Shrinker shrinker{still_diverges, test_limit, deadline, {}};
  shrinker.tried.insert(JoinLines(lines));
  bool changed = true;
  while (changed && shrinker.tests_left > 0) {
    changed = shrinker.DeleteItems(lines, [](const std::vector<std::string>& candidate) { return candidate; });
    for (std::size_t k = 0; k < lines.size(); ++k) {
      std::vector<std::string> tokens = SplitTokens(lines[k]);
      auto whole = [&lines, k](const std::vector<std::string>& candidate) {
        std::vector<std::string> program = lines;
        program[k] = JoinTokens(candidate);
        return program;
      };
      if (shrinker.DeleteItems(tokens, whole)) {
        lines[k] = JoinTokens(tokens);
        changed = true;
      }
    }
    // Lines left empty by the token pass.
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
      if (!SplitTokens(line).empty()) kept.push_back(line);
    }
    if (kept.size() != lines.size() && shrinker.Test(kept)) lines = kept;
  }
  std::vector<std::string> renumbered = Renumbered(lines);
  if (renumbered != lines && shrinker.Test(renumbered)) lines = renumbered;
  return lines;
}

}  // namespace differ
