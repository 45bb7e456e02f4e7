// The tracer's shared pieces. Every line of the trace file is written by the Interpreter's
// trace operations in core/tracer.cpp (declared in interpreter.h): the entry and exit
// lines of words, methods and class data, the debug line, other lines, and the stack tail
// that ends each of them.
#pragma once

#include <string>

#include "core/forward.h"
#include "core/stacks.h"

namespace forth {

// Which trace tail follows a trace line: the short one shows the data stack, the full
// one also the aux stack.
enum class TailKind { kShort, kFull };

// What an entry or exit line names: a word, a method, or a class data member that a
// reference resolves.
enum class Traced { kWord, kMethod, kClassData };

// Appends the top ten cells of stack (all of them when it holds fewer), the top first,
// each in decimal followed by a blank: the trace tail and `.s` show cells so.
void AppendTopCells(const Stack<Cell>& stack, std::string& text);

}  // namespace forth
