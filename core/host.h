// The world outside the interpreter as it sees it: the console it writes to, the files it
// writes (the output file and the trace file) and the end of the program. The program's
// own host (standard output, files in the current directory, the process's exit) lives in
// app/; tests and embedders use MemoryHost, and nothing reaches the file system.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace forth {

// A file the interpreter writes, opened for it by its host.
class HostFile {
 public:
  virtual ~HostFile() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void Flush() = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  // The console.
  virtual void Write(std::string_view text) = 0;
  virtual void Flush() = 0;
  // Opens the named file empty for writing; nullptr when it cannot be opened, and what
  // would go there is dropped.
  virtual std::unique_ptr<HostFile> OpenFile(const std::string& name) = 0;
  // Ends the program with the status; the interpreter has flushed its files. A host that
  // lets the program go on returns, and the interpreter carries on as if nothing had ended.
  virtual void EndProgram(int status) = 0;
};

// A host that keeps everything in memory: the console text, the text of each file by name,
// and the status the program last asked to end with. The program goes on after an end.
// It must outlive the interpreters attached to it.
class MemoryHost : public Host {
 public:
  void Write(std::string_view text) override { console_.append(text); }
  void Flush() override {}
  std::unique_ptr<HostFile> OpenFile(const std::string& name) override;
  void EndProgram(int status) override { end_status_ = status; }

  const std::string& ConsoleText() const { return console_; }
  void ClearConsole() { console_.clear(); }
  // The text written to the file of that name; empty when it was never opened.
  std::string FileText(const std::string& name) const;
  std::optional<int> EndStatus() const { return end_status_; }

 private:
  std::string console_;
  std::map<std::string, std::string> files_;
  std::optional<int> end_status_;
};

}  // namespace forth
