// Console lines typed at a terminal, with line editing, a history of this session's lines
// and Tab completion of word names, through libedit's readline interface.
#pragma once

#include <locale.h>

#include "app/console.h"
#include "system/session.h"

namespace forth {

// One editor exists at a time: libedit's settings are process-wide.
class EditLineSource : public LineSource {
 public:
  // Tab completes the names the session's search order finds at that moment.
  explicit EditLineSource(const Session& names);
  ~EditLineSource() override;
  EditLineSource(const EditLineSource&) = delete;
  EditLineSource& operator=(const EditLineSource&) = delete;
  bool ReadLine(const char* prompt, std::string& line) override;

 private:
  // The terminal's character set for the editor only: the interpreter itself keeps the
  // "C" locale, so its classification of bytes never depends on the environment.
  locale_t locale_;
};

}  // namespace forth
