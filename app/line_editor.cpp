// Line editing through libedit. The prompt is handed to the editor, which shows it
// exactly where the plain console would write it, so the screen looks the same.
#include "app/line_editor.h"

#include <editline/readline.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/interrupt.h"

namespace forth {

namespace {

constexpr int kHistoryLines = 1000;

// What Tab completes: the session of the living editor, and the names that match the
// word being completed, handed to the editor one at a time.
struct Completion {
  const Session* session = nullptr;
  std::vector<std::string> names;
  std::size_t next = 0;
};
Completion completion;

char* NextName(const char* prefix, int state) {
  if (state == 0) {
    completion.names = completion.session->NamesStartingWith(prefix);
    completion.next = 0;
  }
  if (completion.next == completion.names.size()) return nullptr;
  return strdup(completion.names[completion.next++].c_str());
}

char** CompleteName(const char* prefix, int, int) {
  // Only word names: no file names when none matches.
  rl_attempted_completion_over = 1;
  return rl_completion_matches(prefix, NextName);
}

// The editor's locale for this thread while it lives. The editor learns the character
// set when it is set up, so that happens under the same locale.
class EditorLocale {
 public:
  explicit EditorLocale(locale_t locale) : previous_(locale ? uselocale(locale) : nullptr) {}
  ~EditorLocale() {
    if (previous_) uselocale(previous_);
  }
  EditorLocale(const EditorLocale&) = delete;
  EditorLocale& operator=(const EditorLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

EditLineSource::EditLineSource(const Session& names) : locale_(newlocale(LC_CTYPE_MASK, "", nullptr)) {
  EditorLocale editing(locale_);
  // Signals stay with the program: Ctrl-C must interrupt the read, not be re-raised.
  rl_catch_signals = 0;
  // Tab completes the word before the cursor; a word is anything between blanks.
  completion.session = &names;
  rl_attempted_completion_function = CompleteName;
  rl_basic_word_break_characters = " \t\n";
  rl_readline_name = "forth";
  rl_initialize();
  using_history();
  stifle_history(kHistoryLines);
}

EditLineSource::~EditLineSource() {
  clear_history();
  completion = Completion{};
  if (locale_) freelocale(locale_);
}

bool EditLineSource::ReadLine(const char* prompt, std::string& line) {
  std::fflush(stdout);
  for (;;) {
    unsigned interrupts = InterruptCount();
    char* text;
    {
      EditorLocale editing(locale_);
      rl_resize_terminal();
      text = readline(prompt);
    }
    if (text) {
      line = text;
      if (!line.empty()) add_history(text);
      std::free(text);
      line += '\n';
      return true;
    }
    if (InterruptCount() == interrupts) return false;
    // Ctrl-C: the editor gave up the line, which stays on the screen. The terminal's own
    // echo is off while the editor runs, so the "^C" it shows on a plain console is
    // written here.
    termios modes;
    if (tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ECHOCTL)) std::fputs("^C", stdout);
    std::fputs("\n", stdout);
  }
}

}  // namespace forth
