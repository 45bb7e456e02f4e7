// Console lines typed at a terminal, with line editing and a history of this session's
// lines, through libedit's readline interface.
#pragma once

#include <locale.h>

#include "app/console.h"

namespace forth {

class EditLineSource : public LineSource {
 public:
  EditLineSource();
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
