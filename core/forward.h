// Forward declarations and the basic value types shared by every part of the interpreter.
// Headers include this instead of each other where a name is all they need.
#pragma once

#include <cstdint>

namespace forth {

// One cell of the data and aux stacks: a signed 32-bit integer.
using Cell = std::int32_t;
using UCell = std::uint32_t;
// A double cell: low cell pushed first, high cell on top.
using DCell = std::int64_t;
using UDCell = std::uint64_t;

class Interpreter;
class Dictionary;
class InputStack;
class InputBuffer;
class ErrorReporter;
class Memory;
class BlockRegistry;
class Handles;
class Host;
struct Word;
struct Element;
struct ReturnRecord;
struct DataDescription;
enum class RunMode : std::uint8_t;

// Every built-in word is a handler taking the interpreter and nothing else.
using Handler = void (*)(Interpreter&);

}  // namespace forth
