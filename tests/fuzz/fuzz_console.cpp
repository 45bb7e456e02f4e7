// Fuzz target: arbitrary bytes as the start-up file and the console lines of a fresh
// interpreter, run through the program's own start-up and console loop. The bytes before
// the first NUL (when there is one) are the start-up file, the rest are console lines.
//
// Each input has a time budget; when it runs out the running code is interrupted the way
// Ctrl-C does it and no more lines are read, so a program's own endless loop is no hang.
// The process must outlive every input: the host here lets the program go on when `bye`
// or a second return-stack underflow asks to end it, and drops what is written.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "app/console.h"
#include "app/console_loop.h"
#include "core/host.h"
#include "system/session.h"

namespace {

constexpr std::chrono::milliseconds kBudget{100};
constexpr std::chrono::milliseconds kRepeat{10};

// Files that drop what is written: the trace and output code still runs in full.
class NullFile : public forth::HostFile {
 public:
  void Write(std::string_view) override {}
  void Flush() override {}
};

class NullHost : public forth::Host {
 public:
  void Write(std::string_view) override {}
  void Flush() override {}
  std::unique_ptr<forth::HostFile> OpenFile(const std::string&) override { return std::make_unique<NullFile>(); }
  void EndProgram(int) override {}
};

// Interrupts the session of the running input once its budget has run out, and again
// every few milliseconds after that (the console loop clears a request when it reads a
// line). One thread serves every input.
class Watchdog {
 public:
  Watchdog() {
    std::thread([this] { Watch(); }).detach();
  }
  void Arm(forth::Session& session) {
    std::lock_guard<std::mutex> lock(mutex_);
    target_ = &session;
    deadline_ = std::chrono::steady_clock::now() + kBudget;
    expired_ = false;
    changed_.notify_one();
  }
  // After this the watchdog no longer touches the session.
  void Disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    target_ = nullptr;
  }
  bool Expired() const { return expired_; }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (target_ == nullptr) {
        changed_.wait(lock);
      } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && target_ != nullptr &&
                 std::chrono::steady_clock::now() >= deadline_) {
        expired_ = true;
        target_->RequestInterrupt();
        deadline_ += kRepeat;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  forth::Session* target_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  std::atomic<bool> expired_{false};
};

// Arms the watchdog for one input.
class Budget {
 public:
  Budget(Watchdog& watchdog, forth::Session& session) : watchdog_(watchdog) { watchdog_.Arm(session); }
  ~Budget() { watchdog_.Disarm(); }
  Budget(const Budget&) = delete;
  Budget& operator=(const Budget&) = delete;

 private:
  Watchdog& watchdog_;
};

// The console lines of the input, until the budget runs out.
class BytesLineSource : public forth::LineSource {
 public:
  BytesLineSource(std::string_view text, const Watchdog& watchdog) : rest_(text), watchdog_(watchdog) {}
  bool ReadLine(const char*, std::string& line) override {
    if (rest_.empty() || watchdog_.Expired()) return false;
    std::size_t end = rest_.find('\n');
    end = end == std::string_view::npos ? rest_.size() : end + 1;
    line.assign(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view rest_;
  const Watchdog& watchdog_;
};

void WriteFile(const char* path, std::string_view text) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NullHost host;
  forth::Session session;
  session.AttachHost(host);
  // Never destroyed: its thread lives as long as the process.
  static Watchdog& watchdog = *new Watchdog;
  Budget budget(watchdog, session);

  std::size_t startup_end = bytes.find('\0');
  if (startup_end != std::string_view::npos) {
    WriteFile("startup.fs", bytes.substr(0, startup_end));
    forth::RunStartupFile(session, "startup.fs");
    bytes.remove_prefix(startup_end + 1);
  }
  BytesLineSource lines(bytes, watchdog);
  forth::RunConsoleLoop(session, host, lines);
  return 0;
}
