// Part by part comparison and its report.
#include "tests/differential/run_comparison.h"

#include <set>

namespace differ {

namespace {

// Finds where the records of two runs disagree and puts it into words. Compare yields one
// Difference for each part that disagrees, with a text for each side, and an empty list means
// agreement. Signature reduces that list to a short key that tells one kind of divergence from
// another, while Describe and DumpRecord write the text for people. Standard error appears in the
// dump but is never compared. The limit here only shortens the lines shown; the comparison itself
// uses the whole texts.
constexpr std::size_t kShownLine = 200;

// The piece after the last newline is kept even when it is empty: "a", newline gives "a" and "".
// Two texts that differ only in a final newline therefore still split into different lists.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Shown(const std::string& line) {
  if (line.size() <= kShownLine) return "\"" + line + "\"";
  return "\"" + line.substr(0, kShownLine) + "...\" (" + std::to_string(line.size()) + " characters)";
}

// The first line where two texts part, as each text has it.
void FirstDifference(const std::string& a, const std::string& b, std::string& a_side, std::string& b_side) {
  std::vector<std::string> a_lines = SplitLines(a);
  std::vector<std::string> b_lines = SplitLines(b);
  std::size_t k = 0;
  while (k < a_lines.size() && k < b_lines.size() && a_lines[k] == b_lines[k]) ++k;
  std::string where = "line " + std::to_string(k + 1) + ": ";
  a_side = where + (k < a_lines.size() ? Shown(a_lines[k]) : "(the text ends)") + ", " + std::to_string(a.size()) +
           " bytes in all";
  b_side = where + (k < b_lines.size() ? Shown(b_lines[k]) : "(the text ends)") + ", " + std::to_string(b.size()) +
           " bytes in all";
}

std::string Statuses(const RunRecord& record) {
  if (record.end_statuses.empty()) return "none";
  std::string text;
  for (int status : record.end_statuses) text += (text.empty() ? "" : " ") + std::to_string(status);
  return text;
}

}  // namespace

// The parts come in a fixed order: ending, statuses, console, then files sorted by name. Signature
// joins them as they come, so changing this order changes the signatures.
std::vector<Difference> Compare(const RunRecord& reference, const RunRecord& fast) {
  std::vector<Difference> differences;
  if (reference.ending != fast.ending || reference.code != fast.code) {
    differences.push_back({"ending", DescribeEnding(reference), DescribeEnding(fast)});
  }
  if (reference.end_statuses != fast.end_statuses) {
    differences.push_back({"exit status asked for", Statuses(reference), Statuses(fast)});
  }
  if (reference.console != fast.console) {
    Difference d{"console", "", ""};
    FirstDifference(reference.console, fast.console, d.reference, d.fast);
    differences.push_back(d);
  }
  std::set<std::string> names;
  for (const auto& [name, text] : reference.files) names.insert(name);
  for (const auto& [name, text] : fast.files) names.insert(name);
  for (const std::string& name : names) {
    // A file opened by one engine only is a difference even if nothing was written to it. The test
    // for a missing entry must come first, since the branch after it reads both.
    auto r = reference.files.find(name);
    auto f = fast.files.find(name);
    if (r == reference.files.end() || f == fast.files.end()) {
      differences.push_back({"file " + name, r == reference.files.end() ? "not opened" : "opened",
                             f == fast.files.end() ? "not opened" : "opened"});
    } else if (r->second != f->second) {
      Difference d{"file " + name, "", ""};
      FirstDifference(r->second, f->second, d.reference, d.fast);
      differences.push_back(d);
    }
  }
  return differences;
}

// When the endings differ, they alone make the key and the other parts are left out. Otherwise the
// key names the parts but not their contents, as in "parts: console;file out.txt;", so a shrunk
// program may print other values and still match. The condition has to stay the same as the one
// for endings in Compare.
std::string Signature(const RunRecord& reference, const RunRecord& fast, const std::vector<Difference>& differences) {
  if (reference.ending != fast.ending || reference.code != fast.code) {
    auto kind = [](const RunRecord& record) {
      return std::to_string(static_cast<int>(record.ending)) + "." + std::to_string(record.code);
    };
    return "ending: " + kind(reference) + " / " + kind(fast);
  }
  std::string parts;
  for (const Difference& d : differences) parts += d.part + ";";
  return "parts: " + parts;
}

std::string Describe(const std::vector<Difference>& differences) {
  std::string text;
  for (const Difference& d : differences) {
    text += "  " + d.part + ":\n    reference: " + d.reference + "\n    fast:      " + d.fast + "\n";
  }
  return text;
}

// The statuses asked for at program end are not part of the dump; they appear in the description
// of the differences when the engines disagree on them.
std::string DumpRecord(const RunRecord& record) {
  std::string text = "ending: " + DescribeEnding(record) + "\n";
  text += "---- console (" + std::to_string(record.console.size()) + " bytes)\n" + record.console + "\n";
  for (const auto& [name, contents] : record.files) {
    text += "---- file " + name + " (" + std::to_string(contents.size()) + " bytes)\n" + contents + "\n";
  }
  if (!record.error_output.empty()) text += "---- standard error\n" + record.error_output + "\n";
  return text;
}

}  // namespace differ
