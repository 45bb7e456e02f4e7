// Text-mode file reading.
#include "core/text_file.h"

namespace forth {

namespace {

// Opens a file by path and filters its bytes into a string, replacing what the string held.
constexpr int kCtrlZ = 26;  // ends the text

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::size_t limit) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  ReadText(file, text, limit);
  std::fclose(file);
  return true;
}

void ReadText(std::FILE* file, std::string& text, std::size_t limit) {
  text.clear();
  int c;
  // The limit counts characters kept, so a CR LF pair uses one.
  while (text.size() < limit && (c = std::fgetc(file)) != EOF) {
    if (c == kCtrlZ) break;
    if (c == '\r') {
      int next = std::fgetc(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        // Put back to be examined itself: CR CR LF yields CR, LF.
        std::ungetc(next, file);
      }
    }
    text += static_cast<char>(c);
  }
}

}  // namespace forth
