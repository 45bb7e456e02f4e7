// Fuzz target: arbitrary bytes as the start-up file and the console lines of a fresh
// interpreter, run through the program's own start-up and console loop. The bytes before
// the first NUL (when there is one) are the start-up file, the rest are console lines.
//
// Each input has a time budget; when it runs out the running code is interrupted the way
// Ctrl-C does it and no more lines are read, so a program's own endless loop is no hang.
// The process must outlive every input: here `bye` does nothing, and the count of
// return-stack underflows starts so low that the second one never comes.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "app/console.h"
#include "app/console_loop.h"
#include "core/forth_interpreter.h"

namespace {

constexpr std::chrono::milliseconds kBudget{100};
constexpr std::chrono::milliseconds kRepeat{10};

class NullConsole : public forth::Console {
 public:
  void Write(std::string_view) override {}
  void Flush() override {}
};

// Interrupts the interpreter of the running input once its budget has run out, and again
// every few milliseconds after that (the console loop clears a request when it reads a
// line). One thread serves every input.
class Watchdog {
 public:
  Watchdog() { std::thread([this] { Watch(); }).detach(); }
  void Arm(forth::Interpreter& interpreter) {
    std::lock_guard<std::mutex> lock(mutex_);
    target_ = &interpreter;
    deadline_ = std::chrono::steady_clock::now() + kBudget;
    expired_ = false;
    changed_.notify_one();
  }
  // After this the watchdog no longer touches the interpreter.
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
  forth::Interpreter* target_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  std::atomic<bool> expired_{false};
};

// Arms the watchdog for one input.
class Budget {
 public:
  Budget(Watchdog& watchdog, forth::Interpreter& interpreter) : watchdog_(watchdog) { watchdog_.Arm(interpreter); }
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

void Nothing(forth::Interpreter&) {}

void KeepProcessAlive(forth::Interpreter& interpreter) {
  forth::Word* bye = interpreter.dictionary.FindWord("bye");
  bye->primitive = Nothing;
  bye->elements[0].handler = Nothing;
  interpreter.underflow_count = std::numeric_limits<int>::min();
}

void WriteFile(const char* path, std::string_view text) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NullConsole console;
  forth::ForthInterpreter interpreter;
  interpreter.SetConsole(&console);
  interpreter.SetConsoleMode(true);
  KeepProcessAlive(interpreter);
  // Never destroyed: its thread lives as long as the process.
  static Watchdog& watchdog = *new Watchdog;
  Budget budget(watchdog, interpreter);

  std::size_t startup_end = bytes.find('\0');
  if (startup_end != std::string_view::npos) {
    WriteFile("startup.fs", bytes.substr(0, startup_end));
    forth::RunStartupFile(interpreter, "startup.fs");
    bytes.remove_prefix(startup_end + 1);
  }
  BytesLineSource lines(bytes, watchdog);
  forth::RunConsoleLoop(interpreter, console, lines);
  return 0;
}
