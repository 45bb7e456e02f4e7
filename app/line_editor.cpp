// Line editing through libedit. The prompt is handed to the editor, which shows it
// exactly where the plain console would write it, so the screen looks the same.
#include "app/line_editor.h"

#include <editline/readline.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/interrupt.h"

namespace forth {

namespace {

constexpr int kHistoryLines = 1000;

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

EditLineSource::EditLineSource() : locale_(newlocale(LC_CTYPE_MASK, "", nullptr)) {
  EditorLocale editing(locale_);
  // Signals stay with the program: Ctrl-C must interrupt the read, not be re-raised.
  rl_catch_signals = 0;
  // A tab is typed as a tab, as on the plain console.
  rl_inhibit_completion = 1;
  rl_readline_name = "forth";
  rl_initialize();
  using_history();
  stifle_history(kHistoryLines);
}

EditLineSource::~EditLineSource() {
  clear_history();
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
