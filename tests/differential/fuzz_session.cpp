// Running programs on both engines, shrinking and reporting divergences.
#include "tests/differential/fuzz_session.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/differential/engine_run.h"
#include "tests/differential/program_generator.h"
#include "tests/differential/run_comparison.h"
#include "tests/differential/shrinker.h"

namespace differ {

namespace {

// Both runs of one program.
struct PairRun {
  RunRecord reference;
  RunRecord fast;
  bool discarded = false;
  std::vector<Difference> differences;
};

// Ends each line with a newline, the last one included. The resulting text is both the key in
// Totals::distinct and the input of the directory hash, so equal line lists are seen as the same
// program.
std::string ProgramText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Runs the reference engine first and the fast one only when the first stayed within its budget.
// Differences are filled in only when neither run was discarded, so callers must look at discarded
// before they read an empty list as agreement.
PairRun RunBoth(const std::vector<std::string>& lines, const Options& options, const std::string& work_dir) {
  PairRun run;
  run.reference = RunOnEngine(Engine::kReference, lines, options.limits, work_dir);
  // A run cut by its budget depends on timing: the other engine need not run.
  if (Discarded(run.reference)) {
    run.discarded = true;
    return run;
  }
  run.fast = RunOnEngine(Engine::kFast, lines, options.limits, work_dir);
  run.discarded = Discarded(run.fast);
  if (!run.discarded) run.differences = Compare(run.reference, run.fast);
  return run;
}

// Each run counts as either discarded or compared, so the sum of the two is the number of programs
// run. not_stopped is a subset of discarded and must not be added to that sum.
void CountRun(const PairRun& run, Totals& totals) {
  if (run.discarded) {
    ++totals.discarded;
    if (run.reference.ending == Ending::kNotStopped || run.fast.ending == Ending::kNotStopped) ++totals.not_stopped;
  } else {
    ++totals.compared;
  }
}

// ok tells only whether the file could be opened; an empty file gives no lines and ok stays true.
// getline drops the newlines, which ProgramText puts back.
std::vector<std::string> ReadProgram(const std::string& path, bool& ok) {
  std::ifstream file(path, std::ios::binary);
  ok = static_cast<bool>(file);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// Shrinks a divergent program, keeping the kind of its divergence.
std::vector<std::string> Shrink(const std::vector<std::string>& lines, const PairRun& found, const Options& options,
                                const std::string& work_dir) {
  std::string signature = Signature(found.reference, found.fast, found.differences);
  // A candidate counts only if both engines finish it and it diverges with the signature of the
  // original. Without the signature test the shrinking could drift to some other divergence and
  // lose the one that was found.
  StillDiverges still_diverges = [&](const std::vector<std::string>& candidate) {
    PairRun run = RunBoth(candidate, options, work_dir);
    if (run.discarded || run.differences.empty()) return false;
    return Signature(run.reference, run.fast, run.differences) == signature;
  };
  return ShrinkProgram(lines, still_diverges, 3000, 60);
}

// The directory of a divergence's artifacts, named after its shrunk program, so that
// workers finding the same divergence keep and report it once.
std::string ArtifactDir(const Options& options, const std::string& program) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The bytes are taken as unsigned char because a negative char would be sign-extended and flip
  // the high bits of the hash. The product wraps modulo 2^64, as unsigned arithmetic does.
  for (unsigned char c : program) hash = (hash ^ c) * 1099511628211ull;
  // The name takes 11 characters for the prefix, 16 hex digits and the terminating zero, 28 bytes
  // in all.
  char name[32];
  std::snprintf(name, sizeof name, "divergence-%016llx", static_cast<unsigned long long>(hash));
  return options.artifacts + "/" + name;
}

// Writes the artifacts of a divergence into dir and prints it.
void Report(const std::string& name, const std::string& dir, const std::vector<std::string>& original,
            const std::vector<std::string>& minimal, const PairRun& run) {
  WriteText(dir + "/original.fs", ProgramText(original));
  WriteText(dir + "/program.fs", ProgramText(minimal));
  WriteText(dir + "/reference.txt", DumpRecord(run.reference));
  WriteText(dir + "/fast.txt", DumpRecord(run.fast));
  WriteText(dir + "/difference.txt", Describe(run.differences));
  WriteText(dir + "/seed.txt", name + "\n");
  std::cout << "==== divergence " << name << " (" << original.size() << " lines shrunk to " << minimal.size()
            << "), kept in " << dir << "\n"
            << ProgramText(minimal) << "---- reference engine " << DescribeEnding(run.reference) << "\n"
            << "---- fast engine " << DescribeEnding(run.fast) << "\n"
            << Describe(run.differences);
  if (!run.fast.error_output.empty()) {
    // Only the console copy is cut to 1500 bytes; the whole text is in fast.txt, since DumpRecord
    // includes it.
    std::cout << "---- fast engine's standard error (first lines)\n" << run.fast.error_output.substr(0, 1500) << "\n";
  }
  if (!run.reference.error_output.empty()) {
    std::cout << "---- reference engine's standard error (first lines)\n"
              << run.reference.error_output.substr(0, 1500) << "\n";
  }
  std::cout.flush();
}

// Shrinks (when asked), reports and counts a divergent program; true when it is new.
bool HandleDivergence(const std::string& name, const std::vector<std::string>& lines, const PairRun& run,
                      const Options& options, const std::string& work_dir, Totals& totals, bool shrink) {
  // Counted before duplicates are recognized: three programs that shrink to the same text give
  // three divergences and one distinct program.
  ++totals.divergences;
  std::vector<std::string> minimal = shrink ? Shrink(lines, run, options, work_dir) : lines;
  std::string program = ProgramText(minimal);
  std::string dir = ArtifactDir(options, program);
  mkdir(options.artifacts.c_str(), 0755);
  bool fresh = totals.distinct.insert(program).second;
  // The set catches repeats within this process, and mkdir those across workers: creating a
  // directory is atomic, so only one process succeeds for a given name. A directory left by an
  // earlier session makes it fail too. The insertion comes first so that the program reaches the
  // totals even when another worker keeps the artifacts.
  if (!fresh || mkdir(dir.c_str(), 0755) != 0) {
    std::cout << "(divergence " << name << " shrinks to the one kept in " << dir << ")" << std::endl;
    return false;
  }
  // Shrinking returns only lines, so the minimal program is run once more for the records to
  // report. If that run is discarded or shows no difference, the run that revealed the divergence
  // is reported instead.
  PairRun shown = RunBoth(minimal, options, work_dir);
  if (shown.discarded || shown.differences.empty()) shown = run;
  Report(name, dir, lines, minimal, shown);
  return true;
}

}  // namespace

// Shares with the same stride and different first values never overlap: with stride 4, first 1
// takes k = 1, 5, 9 and first 2 takes 2, 6, 10. stop and the limits are looked at only between
// programs, so a program under way, its shrinking included, is completed.
void RunShare(const Options& options, const std::string& work_dir, long long first, long long stride,
              const volatile std::sig_atomic_t& stop, Totals& totals) {
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  double next_progress = 30;
  for (long long k = first; !stop; k += stride) {
    // A count of 0 or less sets no limit. With count 10, first 1 and stride 4, the share runs 1, 5
    // and 9 and ends at 13.
    if (options.count > 0 && k >= options.count) break;
    if (options.seconds > 0 && elapsed() >= options.seconds) break;
    // The program depends on this sum alone, so a divergence named seed-105 comes back as k = 0 of
    // a session whose seed is 105.
    std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
    std::vector<std::string> lines = GenerateProgram(seed);
    // Printing only lists the programs and runs neither engine. The seed line starts with a
    // backslash, Forth's line comment, so the output can still be read as Forth source.
    if (options.print) {
      std::cout << "\\ seed " << seed << "\n" << ProgramText(lines);
      continue;
    }
    PairRun run = RunBoth(lines, options, work_dir);
    CountRun(run, totals);
    if (run.discarded && options.show_discarded) {
      std::cout << "discarded seed " << seed << ": reference " << DescribeEnding(run.reference)
                << (Discarded(run.reference) ? "" : ", fast " + DescribeEnding(run.fast)) << std::endl;
    }
    if (!run.discarded && !run.differences.empty()) {
      HandleDivergence("seed-" + std::to_string(seed), lines, run, options, work_dir, totals, !options.no_shrink);
      // Tested whatever HandleDivergence returned: a divergence that is already known ends the
      // share as well.
      if (!options.keep_going) break;
    }
    // Only the share that starts at 0 reports progress, so that several workers don't each print
    // it. It scales its own count by the stride: 500 programs with stride 4 are shown as 2000.
    if (first == 0 && elapsed() >= next_progress) {
      std::cout << "... " << (totals.compared + totals.discarded) * stride << " programs in about "
                << static_cast<int>(elapsed()) << " s" << std::endl;
      // The step is added to the planned time, not to the current one. If a long shrinking delays
      // the check to 100 s, lines follow at that program and the next two as the mark goes 30, 60,
      // 90, 120.
      next_progress += 30;
    }
  }
}

// The rate uses the unrounded time, and a time of 0 is replaced by 1 to avoid dividing by zero:
// 900 programs in 45 s give 20 a second.
void PrintTotals(const Totals& totals, double seconds) {
  long long programs = totals.compared + totals.discarded;
  std::cout << "forth_differ: " << programs << " programs in " << static_cast<int>(seconds) << " s ("
            << static_cast<int>(static_cast<double>(programs) / (seconds > 0 ? seconds : 1))
            << " a second): " << totals.compared << " compared, " << totals.discarded
            << " discarded (out of budget on an engine";
  if (totals.not_stopped > 0) std::cout << "; " << totals.not_stopped << " not stopped by the interrupt";
  std::cout << "), " << totals.divergences << " divergent (" << totals.distinct.size() << " distinct after shrinking)"
            << std::endl;
}

// Returns 2 when the file can't be read, 1 when the engines differ, and 0 when they agree or when
// a budget cut the run and nothing was compared.
int Replay(const Options& options, const std::string& work_dir) {
  bool ok = false;
  std::vector<std::string> lines = ReadProgram(options.replay, ok);
  if (!ok) {
    std::cerr << "forth_differ: cannot read " << options.replay << "\n";
    return 2;
  }
  PairRun run = RunBoth(lines, options, work_dir);
  std::cout << "reference engine " << DescribeEnding(run.reference) << "\n";
  if (run.discarded) {
    std::cout << (Discarded(run.reference) ? "" : "fast engine " + DescribeEnding(run.fast) + "\n")
              << "the run was cut by its budget: not compared\n";
    return 0;
  }
  std::cout << "fast engine " << DescribeEnding(run.fast) << "\n";
  if (run.differences.empty()) {
    std::cout << "no difference\n";
    return 0;
  }
  std::cout << Describe(run.differences);
  if (!run.fast.error_output.empty()) std::cout << "---- fast engine's standard error\n" << run.fast.error_output;
  if (!run.reference.error_output.empty()) {
    std::cout << "---- reference engine's standard error\n" << run.reference.error_output;
  }
  if (options.shrink) {
    // These totals are discarded afterwards. As their set starts empty, only an existing artifact
    // directory can make the program count as known here.
    Totals totals;
    // Keeps what follows the last slash, so runs/a.fs gives a.fs. Without a slash, npos + 1 wraps
    // to 0 and the whole name is kept.
    std::string name = options.replay.substr(options.replay.find_last_of('/') + 1);
    HandleDivergence("replay-" + name, lines, run, options, work_dir, totals, true);
  }
  return 1;
}

}  // namespace differ
