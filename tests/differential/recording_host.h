// The host of a run in its child process, and the messages it sends the parent: the
// console text, each file opened and written and each end of the program asked for are
// kept as messages and written to the pipe at the start of every console line, so that
// a crash loses at most the output of the line that crashed.
#pragma once

#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include "core/host.h"
#include "tests/differential/run_record.h"

namespace differ {

class RecordingHost : public forth::Host {
 public:
  // budget_spent: set by the watchdog when the run's time budget ran out.
  RecordingHost(int pipe, const volatile std::sig_atomic_t& budget_spent) : pipe_(pipe), budget_spent_(budget_spent) {}
  void Write(std::string_view text) override;
  void Flush() override {}
  std::unique_ptr<forth::HostFile> OpenFile(const std::string& name) override;
  // As the program does: the record is sent and the process leaves at once.
  [[noreturn]] void EndProgram(int status) override;
  // Sends the last messages of a run that went to its end.
  void Finish();

  // Whether the output passed what a record keeps; from then on nothing more is kept.
  bool Overflowed() const { return overflowed_; }
  // Adds a message of one tag and its payload.
  void Add(char tag, std::string_view payload);
  // Writes the messages gathered so far to the pipe.
  void Send();

 private:
  int pipe_;
  std::string pending_;
  std::size_t total_ = 0;
  const volatile std::sig_atomic_t& budget_spent_;
  int files_ = 0;
  bool overflowed_ = false;
};

// Message tags.
inline constexpr char kConsoleMessage = 'c';
inline constexpr char kOpenMessage = 'o';  // payload: the file name; files are numbered in order
inline constexpr char kFileMessage = 'w';  // payload: 4 bytes of file number, the text
inline constexpr char kEndMessage = 'e';   // payload: 4 bytes of status
inline constexpr char kTimedOutMessage = 't';
inline constexpr char kOverflowMessage = 'x';
inline constexpr char kDoneMessage = 'd';

// Reads the messages into the record; true when the run's last message (done) came.
bool DecodeMessages(std::string_view bytes, RunRecord& record);

}  // namespace differ
