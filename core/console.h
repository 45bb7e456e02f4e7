// The console as the interpreter sees it: somewhere to write text. The real console
// (terminal or pipe) lives in app/; tests substitute a string console.
#pragma once

#include <string>
#include <string_view>

namespace forth {

class Console {
 public:
  virtual ~Console() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void Flush() = 0;
};

// A console that keeps everything written to it, for tests and embedding.
class StringConsole : public Console {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  void Flush() override {}
  const std::string& Text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace forth
