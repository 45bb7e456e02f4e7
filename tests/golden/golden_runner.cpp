// Runs the behaviour tests of one family: every <name>.fs under <golden>/<family> is fed
// as console input to the real interpreter in a fresh temporary directory, once with each
// execution engine (FORTH_ENGINE=reference, then FORTH_ENGINE unset: the fast engine). The
// files the reference run writes are compared byte for byte with the expected ones beside
// the source, and every file the fast run writes must equal the reference run's:
//   <name>.out     InterpOut.txt (always checked)
//   <name>.stdout  what the console showed
//   <name>.put     console_put.txt (with a start-up file)
//   <name>.trace   the trace file
// Optional inputs: <name>.args (command-line arguments, one per line), <name>.d/ (files
// copied into the directory first, also as <family>/<name>.d/) and <name>.limit (the run's
// address-space limit in bytes). <name>.rss holds the most resident memory a run may
// reach, in MB. The exit status must be 0 in both runs.
// With --sanitize (a sanitizer build of forth) a <name>.sanitize<suffix> file, where there
// is one, replaces the expected file of that suffix, and tests with a .limit are skipped:
// the sanitizer's shadow memory needs more address space than any such limit leaves.
// Usage: golden_runner <forth> <golden-dir> <family> [--rebaseline] [--sanitize] [name-filter]
// With --show <family> <name> in place of the family, the runner runs that one test on the
// reference engine a console line at a time and prints each line of the source with the
// output it wrote, marking where that output first leaves the expected file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 60;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

enum class Engine { kReference, kFast };

const char* EngineName(Engine engine) { return engine == Engine::kReference ? "reference engine" : "fast engine"; }

// In a forked child: becomes forth with the arguments.
[[noreturn]] void ExecForth(const std::string& forth, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(forth.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(forth.c_str(), argv.data());
  _exit(127);
}

// Runs forth in dir with stdin from input, the engine chosen through FORTH_ENGINE and its
// address space limited to limit bytes unless limit is 0; returns the wait status, or -1
// on a timeout, and the peak resident memory in KB.
int Run(const std::string& forth, const fs::path& dir, const fs::path& input, const std::vector<std::string>& args,
        Engine engine, rlim_t limit, long& peak_kb) {
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    struct rlimit address_space = {limit, limit};
    if (limit != 0 && setrlimit(RLIMIT_AS, &address_space) != 0) _exit(126);
    if (engine == Engine::kReference) {
      setenv("FORTH_ENGINE", "reference", 1);
    } else {
      unsetenv("FORTH_ENGINE");
    }
    int in = open(input.c_str(), O_RDONLY);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    ExecForth(forth, args);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  int status = 0;
  struct rusage usage = {};
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  peak_kb = usage.ru_maxrss;
  return status;
}

// The trace file is named after the second the run started: only its contents count.
std::string TraceText(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("InterpTrace", 0) == 0) return ReadFile(entry.path());
  }
  return "";
}

// Line number (from 1) of the first line where two texts differ, and that line of each.
struct LineDifference {
  std::size_t line = 1;
  std::string first;
  std::string second;
};

std::string LineAt(const std::string& text, std::size_t start) {
  std::size_t end = text.find('\n', start);
  if (start >= text.size()) return "(end of file)";
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

LineDifference FirstDifference(const std::string& first, const std::string& second) {
  LineDifference difference;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < first.size() && i < second.size() && first[i] == second[i]; ++i) {
    if (first[i] == '\n') {
      ++difference.line;
      line_start = i + 1;
    }
  }
  difference.first = LineAt(first, line_start);
  difference.second = LineAt(second, line_start);
  return difference;
}

// Prints where the texts first differ and a unified diff.
void ShowDifference(const fs::path& expected, const std::string& actual, const fs::path& scratch) {
  std::cout << "    first difference in line " << FirstDifference(ReadFile(expected), actual).line << " of "
            << expected.filename().string() << "\n";
  fs::path actual_file = scratch / "actual.txt";
  WriteFile(actual_file, actual);
  std::string command = "diff -u '" + expected.string() + "' '" + actual_file.string() + "' | head -n 80";
  if (std::system(command.c_str()) != 0) std::cout << "    (diff is not available)\n";
}

// What one run left behind: its status and the files the tests compare.
struct RunResult {
  int status = 0;
  long peak_kb = 0;
  std::string output;   // InterpOut.txt
  std::string console;  // stdout.txt
  std::string put;      // console_put.txt
  std::string trace;    // InterpTrace<seconds>.txt
};

// A fresh temporary directory holding the test's files (<name>.d/), if it has any.
fs::path FreshDirectory(const fs::path& stem, const std::string& family) {
  char pattern[] = "/tmp/forth-golden-XXXXXX";
  fs::path dir = mkdtemp(pattern);
  fs::path fixtures = stem.string() + ".d";
  if (fs::is_directory(fixtures)) {
    // At the top, and at its path from the folder above the family, so a test may name
    // its files either way (the examples name them as from the repository's root).
    fs::copy(fixtures, dir, fs::copy_options::recursive);
    fs::path nested = dir / family / fixtures.filename();
    fs::create_directories(nested);
    fs::copy(fixtures, nested, fs::copy_options::recursive);
  }
  return dir;
}

RunResult RunInFreshDirectory(const std::string& forth, const fs::path& source, const fs::path& stem,
                              const std::string& family, const std::vector<std::string>& args, Engine engine,
                              rlim_t limit) {
  fs::path dir = FreshDirectory(stem, family);
  RunResult result;
  result.status = Run(forth, dir, source, args, engine, limit, result.peak_kb);
  result.output = ReadFile(dir / "InterpOut.txt");
  result.console = ReadFile(dir / "stdout.txt");
  result.put = ReadFile(dir / "console_put.txt");
  result.trace = TraceText(dir);
  fs::remove_all(dir);
  return result;
}

// Reports a run that timed out, did not exit with status 0 or took more resident memory
// than rss_mb (unless 0); returns whether it did exit well.
bool ExitedWell(const RunResult& run, const std::string& name, Engine engine, long rss_mb) {
  if (run.status != -1 && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 && rss_mb > 0 &&
      run.peak_kb > rss_mb * 1024) {
    std::cout << "FAIL " << name << " (" << EngineName(engine) << "): " << run.peak_kb / 1024
              << " MB resident, more than " << rss_mb << " MB\n";
    return false;
  }
  if (run.status == -1) {
    std::cout << "FAIL " << name << " (" << EngineName(engine) << "): timed out after " << kTimeoutSeconds << " s\n";
    return false;
  }
  if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
    std::cout << "FAIL " << name << " (" << EngineName(engine) << "): exit status " << run.status << "\n"
              << run.console.substr(0, 2000);
    return false;
  }
  return true;
}

// Compares every file of the fast run with the reference run's; returns whether all agree.
bool EnginesAgree(const RunResult& reference, const RunResult& fast, const std::string& name) {
  struct Pair {
    const char* file;
    const std::string& reference;
    const std::string& fast;
  };
  const Pair pairs[] = {
      {"InterpOut.txt", reference.output, fast.output},
      {"console output", reference.console, fast.console},
      {"console_put.txt", reference.put, fast.put},
      {"trace file", reference.trace, fast.trace},
  };
  bool agree = true;
  for (const Pair& pair : pairs) {
    if (pair.reference == pair.fast) continue;
    LineDifference difference = FirstDifference(pair.reference, pair.fast);
    std::cout << "FAIL " << name << ": the fast engine's " << pair.file << " differs from the reference engine's"
              << " in line " << difference.line << "\n"
              << "    reference: " << difference.first << "\n"
              << "    fast:      " << difference.second << "\n";
    agree = false;
  }
  return agree;
}

// Starts forth in dir on the reference engine, its standard input and output pipes.
pid_t StartFeeding(const std::string& forth, const fs::path& dir, const std::vector<std::string>& args, int& to_forth,
                   int& from_forth) {
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("FORTH_ENGINE", "reference", 1);
    dup2(input[0], 0);
    dup2(output[1], 1);
    dup2(output[1], 2);
    close(input[0]);
    close(input[1]);
    close(output[0]);
    close(output[1]);
    ExecForth(forth, args);
  }
  close(input[0]);
  close(output[1]);
  to_forth = input[1];
  from_forth = output[0];
  return child;
}

// Reads forth's console until the prompt after the line just sent shows (a line is done),
// the console ends or the deadline passes; false unless the prompt came.
bool AwaitPrompt(int from_forth, std::string& console, std::size_t& seen,
                 std::chrono::steady_clock::time_point deadline) {
  static const std::string kPrompt = "\nForth: ";
  for (;;) {
    std::size_t at = console.find(kPrompt, seen);
    if (at != std::string::npos) {
      seen = at + kPrompt.size();
      return true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    struct pollfd ready = {from_forth, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t count = read(from_forth, buffer, sizeof buffer);
    if (count <= 0) return false;
    console.append(buffer, static_cast<std::size_t>(count));
  }
}

// The lines of text, each without its line feed.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Prints what one test wrote, line by line of its source: the source line, then the
// output file's text the line added. The output file is flushed after every console
// line, so what it holds once the next prompt shows is all the line wrote.
int ShowTest(const std::string& forth, const fs::path& golden_dir, const std::string& family, const std::string& name) {
  fs::path stem = golden_dir / family / name;
  fs::path source = stem.string() + ".fs";
  if (!fs::exists(source)) {
    std::cerr << "golden_runner: no test " << source.string() << "\n";
    return 2;
  }
  std::vector<std::string> args;
  if (fs::exists(stem.string() + ".args")) args = ReadLines(stem.string() + ".args");
  // With a start-up file the console lines write to console_put.txt.
  const char* output_name = args.empty() ? "InterpOut.txt" : "console_put.txt";
  fs::path expected_file = stem.string() + (args.empty() ? ".out" : ".put");
  std::string expected = ReadFile(expected_file);

  fs::path dir = FreshDirectory(stem, family);
  if (!args.empty()) {
    std::printf("----- start-up file %s: its output shows with line 1\n", args[0].c_str());
  }
  // A program that ends early must not end the runner with it.
  signal(SIGPIPE, SIG_IGN);
  int to_forth = -1;
  int from_forth = -1;
  pid_t child = StartFeeding(forth, dir, args, to_forth, from_forth);
  if (child < 0) {
    std::cerr << "golden_runner: cannot start " << forth << "\n";
    return 2;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  std::string console;
  std::size_t seen = 0;
  std::size_t shown = 0;  // bytes of the output file shown so far
  bool diverged = false;
  std::vector<std::string> lines = SplitLines(ReadFile(source));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i] + "\n";
    bool sent = write(to_forth, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    bool done = sent && AwaitPrompt(from_forth, console, seen, deadline);
    std::string output = ReadFile(dir / output_name);
    std::string added = output.size() > shown ? output.substr(shown) : "";
    std::printf("%5zu> %s\n", i + 1, lines[i].c_str());
    for (const std::string& text : SplitLines(added)) std::printf("      %s\n", text.c_str());
    if (!diverged && expected.compare(shown, added.size(), added) != 0) {
      diverged = true;
      std::printf("----- %s differs from here; it expects:\n", expected_file.filename().c_str());
      std::string wanted = shown < expected.size() ? expected.substr(shown, added.size() + 200) : "(end of file)";
      for (const std::string& text : SplitLines(wanted)) std::printf("      %s\n", text.c_str());
      std::printf("-----\n");
    }
    shown = output.size();
    if (!done) {
      std::printf("----- the program ended or stopped answering after line %zu\n", i + 1);
      break;
    }
  }
  close(to_forth);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(from_forth);
  fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[3]) == "--show") {
    return ShowTest(fs::absolute(argv[1]).string(), fs::absolute(argv[2]), argv[4], argv[5]);
  }
  if (argc < 4) {
    std::cerr << "usage: golden_runner <forth> <golden-dir> <family> [--rebaseline] [--sanitize] [name-filter]\n"
              << "       golden_runner <forth> <golden-dir> --show <family> <name>\n";
    return 2;
  }
  std::string forth = fs::absolute(argv[1]).string();
  fs::path family_dir = fs::absolute(fs::path(argv[2]) / argv[3]);
  bool rebaseline = false;
  bool sanitize = false;
  std::string filter;
  for (int i = 4; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--rebaseline") {
      rebaseline = true;
    } else if (arg == "--sanitize") {
      sanitize = true;
    } else {
      filter = arg;
    }
  }

  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(family_dir)) {
    if (entry.path().extension() == ".fs" && entry.path().stem().string().find(filter) != std::string::npos) {
      sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());

  int passed = 0;
  int failed = 0;
  int skipped = 0;
  for (const fs::path& source : sources) {
    fs::path stem = source;
    stem.replace_extension();
    std::string name = std::string(argv[3]) + "/" + source.stem().string();
    rlim_t limit = 0;
    if (fs::exists(stem.string() + ".limit")) {
      if (sanitize) {
        std::cout << "SKIP " << name << ": a memory limit does not work with the sanitizer\n";
        ++skipped;
        continue;
      }
      limit = std::stoull(ReadFile(stem.string() + ".limit"));
    }
    std::vector<std::string> args;
    if (fs::exists(stem.string() + ".args")) args = ReadLines(stem.string() + ".args");
    long rss_mb = fs::exists(stem.string() + ".rss") ? std::stol(ReadFile(stem.string() + ".rss")) : 0;

    RunResult reference = RunInFreshDirectory(forth, source, stem, argv[3], args, Engine::kReference, limit);
    RunResult fast = RunInFreshDirectory(forth, source, stem, argv[3], args, Engine::kFast, limit);
    bool ok = ExitedWell(reference, name, Engine::kReference, rss_mb);
    ok = ExitedWell(fast, name, Engine::kFast, rss_mb) && ok;
    if (ok) {
      struct Check {
        const char* suffix;
        const std::string& actual;
        bool always;
      };
      const Check checks[] = {
          {".out", reference.output, true},
          {".stdout", reference.console, false},
          {".put", reference.put, false},
          {".trace", reference.trace, false},
      };
      char pattern[] = "/tmp/forth-golden-diff-XXXXXX";
      fs::path scratch = mkdtemp(pattern);
      for (const Check& check : checks) {
        fs::path expected = stem.string() + check.suffix;
        fs::path variant = stem.string() + ".sanitize" + check.suffix;
        if (sanitize && fs::exists(variant)) expected = variant;
        if (!check.always && !fs::exists(expected)) continue;
        if (rebaseline) {
          WriteFile(expected, check.actual);
          continue;
        }
        if (!fs::exists(expected) || ReadFile(expected) != check.actual) {
          if (ok) std::cout << "FAIL " << name << " (reference engine)\n";
          ok = false;
          if (fs::exists(expected)) {
            ShowDifference(expected, check.actual, scratch);
          } else {
            std::cout << "    missing " << expected.filename().string() << "\n";
          }
        }
      }
      fs::remove_all(scratch);
      ok = EnginesAgree(reference, fast, name) && ok;
    }
    if (ok) {
      ++passed;
    } else {
      ++failed;
    }
  }
  std::cout << argv[3] << ": " << passed << " passed, " << failed << " failed";
  if (skipped > 0) std::cout << ", " << skipped << " skipped";
  std::cout << "\n";
  return failed == 0 && passed > 0 ? 0 : 1;
}
