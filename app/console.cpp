// The program's host and plain line input.
#include "app/console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef FORTH_LINE_EDITING
#include "app/line_editor.h"
#endif

namespace forth {

namespace {

// Output goes through stdio, both to stdout and to files whose handle each StdioFile owns and
// closes. Console input bypasses stdio: PlainLineSource refills its own buffer with read(2) and
// cuts lines from it, keeping the bytes after a line feed for the next ReadLine. OpenLineSource
// gives the editing reader only when it is built in and both standard streams are terminals.
class StdioFile : public HostFile {
 public:
  explicit StdioFile(std::FILE* file) : file_(file) {}
  ~StdioFile() override { std::fclose(file_); }
  StdioFile(const StdioFile&) = delete;
  StdioFile& operator=(const StdioFile&) = delete;
  void Write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), file_); }
  void Flush() override { std::fflush(file_); }

 private:
  std::FILE* file_;
};

}  // namespace

void ProgramHost::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ProgramHost::Flush() { std::fflush(stdout); }

std::unique_ptr<HostFile> ProgramHost::OpenFile(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "w");
  return file ? std::make_unique<StdioFile>(file) : nullptr;
}

void ProgramHost::EndProgram(int status) {
  // _Exit drops text still buffered by stdio and runs no destructors, so open StdioFiles must be
  // flushed here too.
  std::fflush(nullptr);
  std::_Exit(status);
}

void PlainLineSource::ShowPrompt(const char* prompt) {
  console_.Write(prompt);
  console_.Flush();
}

// Reads with read(2) rather than stdio so that Ctrl-C (EINTR) reaches this loop.
bool PlainLineSource::ReadLine(const char* prompt, std::string& line) {
  ShowPrompt(prompt);
  line.clear();
  for (;;) {
    if (next_ == end_) {
      ssize_t count = read(STDIN_FILENO, buffer_, sizeof buffer_);
      if (count < 0 && errno == EINTR) {
        line.clear();
        console_.Write("\n");
        ShowPrompt(prompt);
        continue;
      }
      // End of input and other read errors end alike: an unfinished last line is still delivered
      // first.
      if (count <= 0) return !line.empty();
      next_ = 0;
      end_ = static_cast<std::size_t>(count);
    }
    const void* newline = std::memchr(buffer_ + next_, '\n', end_ - next_);
    // One past the line feed: with "ab\ncd" buffered from 0, stop is 3 and "cd" stays for the next
    // call.
    std::size_t stop = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_) + 1 : end_;
    // Bytes past the limit are still consumed, so the next call starts on a fresh line.
    if (line.size() < kConsoleLineLimit)
      line.append(buffer_ + next_, std::min(stop - next_, kConsoleLineLimit - line.size()));
    next_ = stop;
    if (newline) return true;
  }
}

std::unique_ptr<LineSource> OpenLineSource(Host& console, [[maybe_unused]] const Session& names) {
#ifdef FORTH_LINE_EDITING
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<EditLineSource>(names);
#endif
  return std::make_unique<PlainLineSource>(console);
}

}  // namespace forth
