// Reading a file as text the way the system always has: a carriage return before a line
// feed is dropped and a Ctrl-Z (byte 26) ends the text.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace forth {

// Reads at most limit characters of text from the file; false when it cannot be opened
// (errno tells why).
bool ReadTextFile(const std::string& path, std::string& text, std::size_t limit);
// Reads at most limit characters of text from an open file, from its current position.
void ReadText(std::FILE* file, std::string& text, std::size_t limit);

}  // namespace forth
