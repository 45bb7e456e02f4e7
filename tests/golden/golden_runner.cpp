// Runs the behaviour tests of one family: every <name>.fs under <golden>/<family> is fed
// as console input to the real interpreter in a fresh temporary directory, and the files
// it writes are compared byte for byte with the expected ones beside the source:
//   <name>.out     InterpOut.txt (always checked)
//   <name>.stdout  what the console showed
//   <name>.put     console_put.txt (with a start-up file)
//   <name>.trace   the trace file
// Optional inputs: <name>.args (command-line arguments, one per line), <name>.d/ (files
// copied into the directory first, also as <family>/<name>.d/) and <name>.limit (the run's
// address-space limit in bytes). <name>.rss holds the most resident memory the run may
// reach, in MB. The exit status must be 0.
// With --sanitize (a sanitizer build of forth) a <name>.sanitize<suffix> file, where there
// is one, replaces the expected file of that suffix, and tests with a .limit are skipped:
// the sanitizer's shadow memory needs more address space than any such limit leaves.
// Usage: golden_runner <forth> <golden-dir> <family> [--rebaseline] [--sanitize] [name-filter]
#include <fcntl.h>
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

// Runs forth in dir with stdin from input, its address space limited to limit bytes
// unless limit is 0; returns the wait status, or -1 on a timeout, and the peak resident
// memory in KB.
int Run(const std::string& forth, const fs::path& dir, const fs::path& input, const std::vector<std::string>& args,
        rlim_t limit, long& peak_kb) {
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    struct rlimit address_space = {limit, limit};
    if (limit != 0 && setrlimit(RLIMIT_AS, &address_space) != 0) _exit(126);
    int in = open(input.c_str(), O_RDONLY);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(forth.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(forth.c_str(), argv.data());
    _exit(127);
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

// Prints where the texts first differ and a unified diff.
void ShowDifference(const fs::path& expected, const std::string& actual, const fs::path& scratch) {
  std::string wanted = ReadFile(expected);
  std::size_t line = 1;
  for (std::size_t i = 0; i < wanted.size() && i < actual.size() && wanted[i] == actual[i]; ++i) {
    if (wanted[i] == '\n') ++line;
  }
  std::cout << "    first difference in line " << line << " of " << expected.filename().string() << "\n";
  fs::path actual_file = scratch / "actual.txt";
  WriteFile(actual_file, actual);
  std::string command = "diff -u '" + expected.string() + "' '" + actual_file.string() + "' | head -n 80";
  if (std::system(command.c_str()) != 0) std::cout << "    (diff is not available)\n";
}

std::string TraceText(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("InterpTrace", 0) == 0) return ReadFile(entry.path());
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: golden_runner <forth> <golden-dir> <family> [--rebaseline] [--sanitize] [name-filter]\n";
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
    char pattern[] = "/tmp/forth-golden-XXXXXX";
    fs::path dir = mkdtemp(pattern);
    fs::path fixtures = stem.string() + ".d";
    if (fs::is_directory(fixtures)) {
      // At the top, and at its path from the folder above the family, so a test may name
      // its files either way (the examples name them as from the repository's root).
      fs::copy(fixtures, dir, fs::copy_options::recursive);
      fs::path nested = dir / argv[3] / fixtures.filename();
      fs::create_directories(nested);
      fs::copy(fixtures, nested, fs::copy_options::recursive);
    }
    std::vector<std::string> args;
    if (fs::exists(stem.string() + ".args")) args = ReadLines(stem.string() + ".args");

    long peak_kb = 0;
    int status = Run(forth, dir, source, args, limit, peak_kb);
    long rss_mb = fs::exists(stem.string() + ".rss") ? std::stol(ReadFile(stem.string() + ".rss")) : 0;
    bool ok = true;
    if (status == -1) {
      std::cout << "FAIL " << name << ": timed out after " << kTimeoutSeconds << " s\n";
      ok = false;
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cout << "FAIL " << name << ": exit status " << status << "\n" << ReadFile(dir / "stdout.txt").substr(0, 2000);
      ok = false;
    } else if (rss_mb > 0 && peak_kb > rss_mb * 1024) {
      std::cout << "FAIL " << name << ": " << peak_kb / 1024 << " MB resident, more than " << rss_mb << " MB\n";
      ok = false;
    } else {
      struct Check {
        const char* suffix;
        std::string actual;
        bool always;
      };
      std::vector<Check> checks = {
          {".out", ReadFile(dir / "InterpOut.txt"), true},
          {".stdout", ReadFile(dir / "stdout.txt"), false},
          {".put", ReadFile(dir / "console_put.txt"), false},
          {".trace", TraceText(dir), false},
      };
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
          if (ok) std::cout << "FAIL " << name << "\n";
          ok = false;
          if (fs::exists(expected)) {
            ShowDifference(expected, check.actual, dir);
          } else {
            std::cout << "    missing " << expected.filename().string() << "\n";
          }
        }
      }
    }
    fs::remove_all(dir);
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
