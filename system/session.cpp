// The session: the few operations a program needs, passed to the interpreter.
#include "system/session.h"

#include "system/forth_interpreter.h"

namespace forth {

Session::Session() : interpreter_(std::make_unique<ForthInterpreter>()) { interpreter_->SetConsoleMode(true); }

Session::~Session() = default;

void Session::AttachHost(Host& host) { interpreter_->AttachHost(host); }

void Session::InterpretStartupText(std::string_view text) {
  interpreter_->OpenOutput("console_put.txt");
  interpreter_->InterpretText(text, nullptr);
  interpreter_->FlushFiles();
}

void Session::InterpretLine(std::string_view line) {
  if (line == "\n" || line == "\r\n") return;
  interpreter_->InterpretText(line, "STDIN");
}

bool Session::PromptWanted() const { return interpreter_->input.prompt; }

void Session::Flush() { interpreter_->FlushFiles(); }

void Session::RequestInterrupt() { interpreter_->RequestInterrupt(); }

bool Session::ClearInterrupt() { return interpreter_->ClearInterrupt(); }

std::vector<std::string> Session::NamesStartingWith(std::string_view prefix) const {
  return interpreter_->dictionary.NamesStartingWith(prefix);
}

}  // namespace forth
